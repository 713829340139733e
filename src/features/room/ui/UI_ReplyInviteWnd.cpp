/*
 * Shows a room invitation for 15 seconds and, when it is accepted, sends an enter request with the
 * room type, id and password that came with it. The OK button, the other button and the countdown
 * each close the window, and hiding it stops the countdown.
 */
#include "features/room/ui/UI_ReplyInviteWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/base/Log.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/room/ClientRoom.h"

namespace Modules::UI {
namespace {

constexpr double kSecondsToAnswer = 15;

}  // namespace

WINDOW(UI_ReplyInviteWnd, ui_reply_invite);

void UI_ReplyInviteWnd::InitWndOnAwake() {
    PATCHABLE(UI_ReplyInviteWnd::InitWndOnAwake);
    WhenClicked(btnCannel, Bind(this, &UI_ReplyInviteWnd::Close));
    WhenClicked(btnOK, Bind(this, &UI_ReplyInviteWnd::OnClickGo));
}

void UI_ReplyInviteWnd::OnShow(const RoomInviterInfo* invitation) {
    PATCHABLE(UI_ReplyInviteWnd::OnShow, invitation);
    if (!invitation) {
        Log::Error("The invitation window was opened without an invitation");
        return Close();
    }
    // Copied into the window because OnClickGo needs the room and password long after this call
    // has returned.
    info = *invitation;
    lblContent->SetText(Utility::Text::FormatLocalized("玩家{0}邀请您到{1}号房间！是否前往？",
                                                       Literal(info.m_strRoleName), info.m_nRoomID));
    m_timer = CallAfter(kSecondsToAnswer, Bind(this, &UI_ReplyInviteWnd::ColdDownOver));
}

void UI_ReplyInviteWnd::OnHideWnd() {
    PATCHABLE(UI_ReplyInviteWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Stopped on every hide, so that the countdown of an answered invitation cannot close the next
    // one.
    m_timer.Stop();
}

void UI_ReplyInviteWnd::OnClickGo() {
    PATCHABLE(UI_ReplyInviteWnd::OnClickGo);
    Close();
    Clients().CRoom().SendMsgEnterRoom(info.m_nRoomType, info.m_nRoomID, info.m_strPassword);
}

void UI_ReplyInviteWnd::ColdDownOver() {
    PATCHABLE(UI_ReplyInviteWnd::ColdDownOver);
    Close();
}

}  // namespace Modules::UI
