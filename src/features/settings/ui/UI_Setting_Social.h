/// The settings' social tab: who may reach the player.
#pragma once

#include "ui/widgets/UICheckBox.h"

namespace Modules::UI {

class UI_Setting_Social final : public Component {
    REFLECTED(UI_Setting_Social, Component)

    void Show();

private:
    void OnCreate() override;

    Bound<UICheckBox> friendApply;
    Bound<UICheckBox> StrangerPrivateChat;
    Bound<UICheckBox> StrangerRoomApply;
    Bound<UICheckBox> FriendRoomApply;
    Bound<UICheckBox> KinfolkApply;
    FIELDS(friendApply, StrangerPrivateChat, StrangerRoomApply, FriendRoomApply, KinfolkApply)
};

}  // namespace Modules::UI
