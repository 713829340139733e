/// The audience of a party room, in the chat window's audience tab: one row for each player beyond the seats, with
/// a kick button for the host and a take-a-seat button for the host, or for the guest on their own row.
#pragma once

#include "engine/scene/Component.h"
#include "scene/RoomPlayerInfo.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine
namespace Engine {
class Grid;
}
class UITemplateAssetBundleItem;
namespace Modules::Event {
struct ScenePlayerChangeEventArgs;
}

namespace Modules::UI {

class UI_AvatarIcon;
class UI_VipLevel;

class UI_Cell_Audience final : public Component {
    REFLECTED(UI_Cell_Audience, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnKickPlayer(uint32_t roleID) = 0;
        virtual void OnUpMic(uint32_t roleID) = 0;
    };

    void Show(const std::shared_ptr<RoomPlayerInfo>& player, bool isHost, uint32_t selfRoleID, IHandler* handler);
    void Hide();

    /// 0 while the row is hidden.
    uint32_t RoleID = 0;

private:
    /// From the head picture to the room player menu.
    static constexpr Vec3 kMenuOffset{80, 0, 0};

    void OnCreate() override;
    void OnClickAvatar();

    /// The panel that owns the row, which outlives it.
    IHandler* viewHandler = nullptr;
    std::shared_ptr<RoomPlayerInfo> playerInfo;
    Handle<UI_VipLevel> vipTag;

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Node> vipRoot, btnKick, btnUpMic;
    Bound<Label> lblName;
    Bound<Sprite> spSex;
    FIELDS(RoleID, avatarIcon, vipRoot, btnKick, btnUpMic, lblName, spSex)
};

class UI_AudiencePanel final : public Component, public UI_Cell_Audience::IHandler {
    REFLECTED(UI_AudiencePanel, Component)

    ~UI_AudiencePanel() override;

    void Init();
    /// Prepares the panel once, and fills it from the room's players; it does so each time its tab shows.
    void Show();
    /// Makes hidden rows until there are that many.
    void AddCell(size_t count);

    void OnKickPlayer(uint32_t roleID) override;
    void OnUpMic(uint32_t roleID) override;

    size_t ShownCount() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Refill();
    void OnScenePlayerChange(const Event::ScenePlayerChangeEventArgs& event);

    std::vector<Handle<UI_Cell_Audience>> showList;
    Owned<UITemplateAssetBundleItem> cellAsset;
    bool isHost = false;
    uint32_t selfRoleID = 0;
    bool isInit = false;
    /// In a party room.
    bool isParty = false;

    Bound<Grid> gridCell;
    FIELDS(isHost, selfRoleID, isInit, isParty, gridCell)
};

}  // namespace Modules::UI
