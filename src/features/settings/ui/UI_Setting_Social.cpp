/*
 * Ties five check boxes to two stores and applies each change at once. Friend applications and
 * kinfolk invitations are player switches held by the player's client module, while the other
 * three go to SettingManager. OnCreate sets up the writing direction and Show the reading one, so
 * a box must use the same store and key in both.
 */
#include "features/settings/ui/UI_Setting_Social.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerSwitches.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"

namespace Modules::UI {

REFLECT(UI_Setting_Social);

void UI_Setting_Social::OnCreate() {
    PATCHABLE(UI_Setting_Social::OnCreate);
    using enum EPlayerSwitch;
    friendApply->onChange = [](UICheckBox& box) {
        Clients().CPlayer().Switches().SetPlayerSwitch(EPlayerSwitch_FriendApply, box.value());
    };
    KinfolkApply->onChange = [](UICheckBox& box) {
        Clients().CPlayer().Switches().SetPlayerSwitch(EPlayerSwitch_KinfolkInvite, box.value());
    };
    // This box and the two below pass a tick on as a refusal, without inverting it. The two above
    // pass a tick on as an open switch.
    StrangerPrivateChat->onChange = [](UICheckBox& box) {
        SettingManager::Instance().set_IsRefuseStrangerPrivateChat(box.value());
    };
    StrangerRoomApply->onChange = [](UICheckBox& box) {
        SettingManager::Instance().set_IsRefuseStrangerRoomApply(box.value());
    };
    FriendRoomApply->onChange = [](UICheckBox& box) {
        SettingManager::Instance().set_IsRefuseFriendRoomApply(box.value());
    };
}

void UI_Setting_Social::Show() {
    PATCHABLE(UI_Setting_Social::Show);
    const SettingManager& settings = SettingManager::Instance();
    // Read anew each time the tab is shown, so changes made elsewhere since then appear.
    friendApply->Set(Clients().CPlayer().Switches().IsOpenPlayerSwitch(EPlayerSwitch::EPlayerSwitch_FriendApply),
                     false);
    KinfolkApply->Set(Clients().CPlayer().Switches().IsOpenPlayerSwitch(EPlayerSwitch::EPlayerSwitch_KinfolkInvite),
                      false);
    StrangerPrivateChat->Set(settings.IsRefuseStrangerPrivateChat(), false);
    StrangerRoomApply->Set(settings.IsRefuseStrangerRoomApply(), false);
    FriendRoomApply->Set(settings.IsRefuseFriendRoomApply(), false);
}

}  // namespace Modules::UI
