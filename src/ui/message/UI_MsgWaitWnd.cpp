/*
 * Counts raises against lowers and keeps the wait root active while any raise is outstanding.
 * `ShowHandle` turns each wait event into one raise, one lower or a full reset, and `OnUpdate`
 * drives two clocks: the delay before the spinner appears and the time left until the wait is
 * given up. The empty mask is a plain switch outside the count.
 */
#include "ui/message/UI_MsgWaitWnd.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Listener.h"
#include "net/Awaited.h"
#include "net/ClientConnent.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {
namespace {

constexpr float kSecondsBeforeSpinner = 1.0f;

// Requests raise and lower the mask through the network layer, which ends their waits, also after the game has ended.
const bool kRequestsWait = (Network::UseWaitMask({
                                .raise = [] { UIMessageMgr::ShowMsgWait(true); },
                                .lower =
                                    [] {
                                        if (AppInterface::EventModule) UIMessageMgr::ShowMsgWait(false);
                                    },
                            }),
                            true);

}  // namespace

REFLECT(UI_MsgWaitWnd);

void UI_MsgWaitWnd::OnCreate() {
    PATCHABLE(UI_MsgWaitWnd::OnCreate);
    m_ObjRoot->SetActive(false);
    m_EmptyMask->SetActive(false);
    m_BoxEmpty->SetActive(false);
    WhenClicked(m_BoxEmpty, Bind(this, [this] { onClickEmptyMask(); }));
    Events().Subscribe(Bind(this, &UI_MsgWaitWnd::ShowHandle));
    Events().Subscribe(Bind(this, &UI_MsgWaitWnd::ShowEmptyMask));
}

bool UI_MsgWaitWnd::Showing() const {
    PATCHABLE(UI_MsgWaitWnd::Showing);
    return m_ObjRoot->IsActiveSelf() || m_EmptyMask->IsActiveSelf() || m_BoxEmpty->IsActiveSelf();
}

void UI_MsgWaitWnd::ShowHandle(const ShowMessageWaitEventArgs& event) {
    PATCHABLE(UI_MsgWaitWnd::ShowHandle, event);
    if (event.IsShow) return ShowOne();
    if (event.HideImmediate) return HideImmediateHandle();
    HideOne();
}

void UI_MsgWaitWnd::ShowEmptyMask(const ShowEmptyMaskEventArgs& event) {
    PATCHABLE(UI_MsgWaitWnd::ShowEmptyMask, event);
    m_EmptyMask->SetActive(event.IsShow);
}

void UI_MsgWaitWnd::ShowOne() {
    PATCHABLE(UI_MsgWaitWnd::ShowOne);
    // Only the first raise hides the spinner, so a further one leaves a spinner that is already
    // turning in view.
    if (m_Count == 0) {
        spRoot->SetActive(false);
        m_ObjRoot->SetActive(true);
    }
    // The spinner's delay restarts, but `m_timer` does not: with raises at 0 and 0.8 seconds the
    // spinner appears just after 1.8, while the break still counts from the first.
    beginTime = 0;
    ++m_Count;
}

void UI_MsgWaitWnd::HideOne() {
    PATCHABLE(UI_MsgWaitWnd::HideOne);
    // A lower without a raise brings the count to -1; the reset returns it to 0, so the next raise
    // still counts as the first.
    if (--m_Count <= 0) HideImmediateHandle();
}

void UI_MsgWaitWnd::HideImmediateHandle() {
    PATCHABLE(UI_MsgWaitWnd::HideImmediateHandle);
    m_Count = 0;
    // The time is refilled only here, so overlapping requests that never let the count reach 0
    // share one allowance.
    m_timer = AutoBreakTime;
    m_ObjRoot->SetActive(false);
}

void UI_MsgWaitWnd::OnUpdate() {
    PATCHABLE(UI_MsgWaitWnd::OnUpdate);
    if (m_Count == 0) return;

    if (!spRoot->IsActiveSelf()) {
        beginTime += Time::Delta();
        spRoot->SetActive(beginTime > kSecondsBeforeSpinner);
    }
    m_timer -= Time::Delta();
    if (m_timer >= 0) return;
    // The reset zeroes the count, so the next update returns early instead of asking for the
    // disconnect box again.
    HideImmediateHandle();
    Clients().CConnent().ShowDisconnectMsgBox();
}

}  // namespace Modules::UI
