/// A drawer that lists the players of the room. Choosing one opens the player menu.
#pragma once

#include <memory>

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class PositionTween;
class Sprite;
}  // namespace Engine

namespace Common {
struct RoomPlayerInfo;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::UI {

class HUDPlayerList;
class UI_AvatarIcon;

class UI_Cell_PlayerList final : public Component {
    REFLECTED(UI_Cell_PlayerList, Component)

    void ShowUI(HUDPlayerList& owner, std::shared_ptr<RoomPlayerInfo> player, bool isSelected);
    void HideUI();
    std::shared_ptr<RoomPlayerInfo> PlayerInfo() const;

private:
    void OnCreate() override;
    void OnCellPlayerClick();

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> labName;
    Bound<Sprite> spriteSex, spriteSelected;
    FIELDS(avatarIcon, labName, spriteSex, spriteSelected)

    Handle<HUDPlayerList> m_owner;
    std::shared_ptr<RoomPlayerInfo> m_player;
};

class HUDPlayerList final : public Component {
    REFLECTED(HUDPlayerList, Component)

    /// For a drawer that its layout does not place.
    void Init(Vec3 position, bool showNpcToggle);
    void OnCellClick(UI_Cell_PlayerList& cell);

private:
    void OnCreate() override;

    void RefreshPlayerList(bool reset);
    void OnInitializeItem(Node& cell, int wrapIndex, int firstIndex, int lastIndex);
    void ScenePlayerChange();
    void OnHideInteractive();
    void OnShrinkClick();
    void OnCloseClick();
    void InfoState();

    Bound<Node> btnShrink, btnClose;
    /// What the drawer holds; off while the drawer is shut.
    Bound<Node> sheet;
    Bound<PositionTween> twPosInfo;
    Handle<Node> npcToggle;
    Bound<UIWrapContentHelper> uiWrapContent;
    Bound<Node> cellPlayer;
    FIELDS(btnShrink, btnClose, sheet, twPosInfo, npcToggle, uiWrapContent, cellPlayer)

    std::vector<Handle<UI_Cell_PlayerList>> cellList;
    std::vector<std::shared_ptr<RoomPlayerInfo>> listPlayer;
    bool isShow = false;
    /// 0 for nobody.
    uint32_t selectRoleId = 0;
};

}  // namespace Modules::UI
