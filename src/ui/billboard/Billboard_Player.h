/// A player's plate: title, name and club. The name takes turns with the player's family relation, if one is shown.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "ui/billboard/Billboard.h"

namespace Common {
class EffectCtrl;
struct ModelShowInfo;
struct RoomPlayerInfo;
}  // namespace Common

namespace Engine {
class Camera;
class SkinnedMeshRenderer;
}

namespace Modules::UI {

class UI_Kinfolk_Icon;

class Billboard_Player final : public Billboard {
    REFLECTED(Billboard_Player, Billboard)

    /// Each of these starts again from the name, at full alpha.
    void Show(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> target, Handle<Node> lookAt);
    void Show(const ModelShowInfo& info, Handle<Node> target, Handle<Node> lookAt);
    void ChangeTarget(Handle<Node> bone, const Vec3& offset);
    void Hide() override;
    /// Lowers the plate, where `camera` shows its top above the screen's line `ceiling` (in pixels from the bottom),
    /// until the top stands just under the line. A plate wholly above the screen or behind the camera stays.
    void KeepUnder(const Camera& camera, float ceiling);
    /// The pixels round where that view draws the player's head, within the bounds of what her head bone moves; none
    /// without one, or while it is drawn nowhere. The player's own plate keeps clear of those farther off.
    std::optional<Rect> HeadRect(const View& view);

    uint32_t RoleID = 0;

private:
    void OnUpdate() override;

    void ClearKinfolk();
    void PrepareKinfolk();
    void ShowTitle();
    /// Lifts the title and name by a line where the club's line shows under them.
    void StandOverClubLine(bool hasClub);
    /// Gives the turn to the name, or to the relation with its icon.
    void BeginTurn(bool showName);

    /// Holds the title, the name and the club's line.
    Bound<Node> lines;
    Bound<Label> lbl_Name;
    Bound<Label> labDanceClubName;
    Bound<EffectCtrl> obj_Title;
    Bound<Node> kinfolkRoot;
    /// The seconds for which a text stays, and then fades.
    uint32_t showTime = 10;
    uint32_t changeSpeed = 2;
    FIELDS(RoleID, lines, lbl_Name, labDanceClubName, obj_Title, kinfolkRoot, showTime, changeSpeed)

    std::shared_ptr<RoomPlayerInfo> playerInfo;
    float time = 0;
    bool isShowName = true;
    /// A worn title stands over the name and is the plate's top.
    bool hasTitle = false;
    bool isSetKinfolk = false;
    std::string kinfolkStr;
    Handle<UI_Kinfolk_Icon> kinfolkIcon;
    /// The head bone that it follows, or that lies under what it follows, and the model that holds the skins, found
    /// once for each.
    Handle<const Node> m_headOf;
    Handle<const Node> m_head;
    Handle<const Node> m_model;
    /// The model's skins that were enabled on nodes switched on, as `SkinnedMeshRenderer::Changes` stood then.
    std::vector<Handle<const SkinnedMeshRenderer>> m_skins;
    std::optional<uint64_t> m_skinsFoundAt;
};

}  // namespace Modules::UI
