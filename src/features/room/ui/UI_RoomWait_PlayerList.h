/// The seats of a waiting room: the taken ones first, and an invitation button on each of the others.
#pragma once

#include "engine/scene/Component.h"
#include "features/room/RoomEvents.h"

namespace Engine {
class Label;
class Sprite;
class Toggle;
}  // namespace Engine

namespace Modules::UI {

class UI_AvatarIcon;

class UI_Cell_RoomWait_Player final : public Component {
    REFLECTED(UI_Cell_RoomWait_Player, Component)

    /// Shows whoever sits at `pos` now.
    void Show();

    int16_t pos = 0;
    /// Null on an empty seat.
    std::shared_ptr<RoomPlayerInfo> RoomPlayer;

private:
    void OnCreate() override;
    void OnClickIcon(uint32_t roleID);

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblName, lblLevel;
    Bound<Sprite> spSex;
    Bound<Toggle> toggleReady;
    Bound<Node> houseOwnerObj, infoRoot, btnInvite;
    FIELDS(pos, avatarIcon, lblName, lblLevel, spSex, toggleReady, houseOwnerObj, infoRoot, btnInvite)
};

class UI_RoomWait_PlayerList final : public Component {
    REFLECTED(UI_RoomWait_PlayerList, Component)

    void Refresh();

private:
    void OnCreate() override;

    std::vector<Handle<UI_Cell_RoomWait_Player>> playerArray;
    FIELDS(playerArray)
};

}  // namespace Modules::UI
