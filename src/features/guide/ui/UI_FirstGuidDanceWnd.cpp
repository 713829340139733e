/*
 * Puts one question to the player and turns the answer into guide progress. Both buttons pass
 * through the same mIsSelect flag, which each showing clears, so one showing takes one answer.
 * Accepting starts the guide dance and moves the guide state on; declining marks the dance guide
 * finished and reports the current step instead. Either answer sends its own analytics number and
 * closes the window.
 */
#include "features/guide/ui/UI_FirstGuidDanceWnd.h"

#include "commons/guide/GuideEvents.h"
#include "commons/guide/GuideState.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerGuide.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "dance/IDanceModule.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr uint32_t kEnteredDanceGuide = 901;
constexpr uint32_t kDeclinedDanceGuide = 902;

}  // namespace

WINDOW(UI_FirstGuidDanceWnd, ui_first_guid_dance);

void UI_FirstGuidDanceWnd::CreatUI() {
    PATCHABLE_STATIC(UI_FirstGuidDanceWnd::CreatUI);
    UIManager::ShowUISync(FlagOf<UI_FirstGuidDanceWnd>());
}

void UI_FirstGuidDanceWnd::InitWndOnAwake() {
    PATCHABLE(UI_FirstGuidDanceWnd::InitWndOnAwake);
    WhenClicked(EnterDanceGuid, Bind(this, &UI_FirstGuidDanceWnd::OnClickEnter));
    WhenClicked(CloseDanceGuid, Bind(this, &UI_FirstGuidDanceWnd::OnClickDecline));
}

void UI_FirstGuidDanceWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_FirstGuidDanceWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Without this, a window shown again after an answer would ignore both buttons.
    mIsSelect = false;
}

void UI_FirstGuidDanceWnd::Listen(Listening& on) {
    PATCHABLE(UI_FirstGuidDanceWnd::Listen, on);
    // Closing this way records no choice: neither the player's guide flags nor the guide state
    // change.
    on.Event<ImOldPlayerEventClick>(Bind(this, &UI_FirstGuidDanceWnd::Close));
}

void UI_FirstGuidDanceWnd::OnClickEnter() {
    PATCHABLE(UI_FirstGuidDanceWnd::OnClickEnter);
    // The exchange returns the old value: false on the first touch, which goes on, and true on a
    // later touch of either button.
    if (std::exchange(mIsSelect, true)) return;
    Clients().CPlayer().Guide().IsEnterGuideDance = true;
    Dances().StartGuideDance_VOS();
    GuideState::Instance().MoveNext();
    AnalyticsManager::Instance().Send_Guide(kEnteredDanceGuide);
    Close();
}

void UI_FirstGuidDanceWnd::OnClickDecline() {
    PATCHABLE(UI_FirstGuidDanceWnd::OnClickDecline);
    if (std::exchange(mIsSelect, true)) return;
    AnalyticsManager::Instance().Send_Guide(kDeclinedDanceGuide);
    Client::ClientPlayerGuide& guide = Clients().CPlayer().Guide();
    guide.FinishDanceGuide = true;
    const GuideState& state = GuideState::Instance();
    // With no current step the report still goes out, signed eEnding.
    const EGuideStepSignType sign = state.CurStepInfo ? state.CurStepInfo->SignType : EGuideStepSignType::eEnding;
    guide.SendGuideSyncGuideInfo(state.CurMainGuideID, sign, ESkipGuideType::eNormal);
    Close();
}

}  // namespace Modules::UI
