/*
 * Asks for a room's password and sends the request to enter with it. Prepare stores the room's ID
 * and type in a service, outside any window, so it can run before CreateWnd shows the prompt.
 * OnClickConfirm reads that target only at the click, so the latest Prepare decides which room is
 * entered.
 */
#include "features/room/ui/UI_EnterRoomPwd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/room/ClientRoom.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// What outlives the prompt.
struct PromptTarget {
    uint32_t roomID = 0;
    ERoomType roomType = ERoomType::ERoomType_Common;
};

PromptTarget& Target() {
    return Service<PromptTarget>();
}

}  // namespace

WINDOW(UI_EnterRoomPwd, ui_room_pwd);

void UI_EnterRoomPwd::CreateWnd() {
    PATCHABLE_STATIC(UI_EnterRoomPwd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_EnterRoomPwd>());
}

void UI_EnterRoomPwd::Prepare(uint32_t roomID, ERoomType roomType) {
    PATCHABLE_STATIC(UI_EnterRoomPwd::Prepare, roomID, roomType);
    // Replaces ID and type together, so the two belong to the same room.
    Target() = {roomID, roomType};
}

uint32_t UI_EnterRoomPwd::RoomID() {
    PATCHABLE_STATIC(UI_EnterRoomPwd::RoomID);
    return Target().roomID;
}

ERoomType UI_EnterRoomPwd::RoomType() {
    PATCHABLE_STATIC(UI_EnterRoomPwd::RoomType);
    return Target().roomType;
}

void UI_EnterRoomPwd::InitWndOnAwake() {
    PATCHABLE(UI_EnterRoomPwd::InitWndOnAwake);
    WhenClicked(btnConfirm, Bind(this, &UI_EnterRoomPwd::OnClickConfirm));
    WhenClicked(btnCancel, Bind(this, &UI_EnterRoomPwd::OnClickCancel));
    WhenClicked(btnCloseMask, Bind(this, &UI_EnterRoomPwd::Close));
}

void UI_EnterRoomPwd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_EnterRoomPwd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Drops what was typed at an earlier showing, perhaps for another room.
    inputPassword->SetText("");
}

void UI_EnterRoomPwd::OnClickConfirm() {
    PATCHABLE(UI_EnterRoomPwd::OnClickConfirm);
    // An empty password only brings a tip, and the prompt stays open.
    if (inputPassword->Text().empty()) return UIMessageMgr::ShowMessageTips(Localize("您暂未输入任何密码"));
    Clients().CRoom().SendMsgEnterRoom(Target().roomType, Target().roomID, inputPassword->Text());
    Close();
}

void UI_EnterRoomPwd::OnClickCancel() {
    PATCHABLE(UI_EnterRoomPwd::OnClickCancel);
    // Cancelling forgets the room, so RoomID() gives 0 afterwards. Closing by the mask or
    // confirming leaves the target in place.
    Target().roomID = 0;
    Close();
}

}  // namespace Modules::UI
