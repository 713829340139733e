/*
 * Shows the current room's name and password for editing and sends both through CRoom() when
 * either was changed. The window keeps no copy of the old values: OnShowWnd and OnClickOK each
 * read the room data afresh, so the comparison is with the room as it is at the click. The mask
 * closes the window without sending.
 */
#include "features/room/ui/UI_ChangeRoomInfoWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_sensitive.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/room/ClientRoom.h"
#include "features/room/ui/RoomLooks.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_ChangeRoomInfoWnd, ui_change_room_info);

void UI_ChangeRoomInfoWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_ChangeRoomInfoWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_ChangeRoomInfoWnd>());
}

void UI_ChangeRoomInfoWnd::InitWndOnAwake() {
    PATCHABLE(UI_ChangeRoomInfoWnd::InitWndOnAwake);
    WhenClicked(btnOK, Bind(this, &UI_ChangeRoomInfoWnd::OnClickOK));
    WhenClicked(btnMask, Bind(this, &UI_ChangeRoomInfoWnd::Close));
}

void UI_ChangeRoomInfoWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ChangeRoomInfoWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const Client::ClientRoomData& room = Clients().CRoom().CurrRoomData();
    inputName->SetText(RoomLooks::ShownRoomName(room.RoomName()));
    inputPwd->SetText(room.RoomPwd());
}

void UI_ChangeRoomInfoWnd::OnClickOK() {
    PATCHABLE(UI_ChangeRoomInfoWnd::OnClickOK);
    const Client::ClientRoomData& room = Clients().CRoom().CurrRoomData();
    // The name is compared in its shown form because that is what OnShowWnd put into the input.
    // Against the raw name, an untouched input could count as a change.
    if (inputName->Text() != RoomLooks::ShownRoomName(room.RoomName()) || inputPwd->Text() != room.RoomPwd()) {
        // Markup goes first, or it could hide a word from the filter.
        std::string name = RoomLooks::PlainRoomName(inputName->Text());
        std::string word;
        Config_t_sensitive::Instance()->IsContainSensitiveWords(name, word);
        // Both values go out together, even if only one of them was edited.
        Clients().CRoom().SendMsgChangeRoomInfo(RoomLooks::RoomNameToSend(name), inputPwd->Text());
    }
    Close();
}

}  // namespace Modules::UI
