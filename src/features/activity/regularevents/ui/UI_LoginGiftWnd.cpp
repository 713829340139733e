// The login gift's window: the gift's items, the time until it can be taken, and the take button. The main screen's
// icon opens it while the gift is not taken.

#include "commons/hud/HUDFunctions.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Metronome.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventEvents.h"
#include "features/activity/regularevents/RegularEvents.h"
#include "features/activity/ui/ActivityRewardCells.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

// Two things run side by side here. The countdown is local: OnReadShow takes the time left once,
// and m_second then lowers it beat by beat until the window hides. The button's state is never
// derived from that count; SetState asks LoginGiftView anew on awake, on show, when the count runs
// out and after the gift arrives.
class UI_LoginGiftWnd final : public UIPanelBase {
    REFLECTED(UI_LoginGiftWnd, UIPanelBase)

public:
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnUpdate() override;
    void SetState();
    void OnClickTake();
    void GetLoginGift();
    void Tick();
    Routine CreatCell();

    Bound<Label> mDesc, mCountDown, mBtnTakeLabel;
    Bound<Node> mGrid, mBtnTake;
    FIELDS(mDesc, mCountDown, mBtnTakeLabel, mGrid, mBtnTake)

    int32_t mCurLeftTime = 0;
    // Started by OnReadShow, drained in OnUpdate, and stopped by hiding or by the beat that finds
    // no time left.
    Metronome m_second;
    // Emptied on hide and again before CreatCell fills it, so a reopened window does not keep the
    // cells of the last showing.
    ActivityRewardCells m_cells;
};

WINDOW(UI_LoginGiftWnd, ui_login_gift);

namespace {

// These functions read the state when they are called, so nothing has to be updated when the gift
// changes. While the activity is open, NoEnough gives the icon without a hint, NoReceived the icon
// with a hint, and HasReceived no icon.
const HUDEntry kEntry = HUDEntry::Of(
    HUDIconEnum::hud_login_gift, {.open = [] { UIManager::ShowUISync(FlagOf<UI_LoginGiftWnd>()); },
                                  .isActivityOpen =
                                      [] {
                                          const auto& activity = Clients().CActivity();
                                          return activity.IsTargetAcitivtyOpen(EActivityType::eNewPlayerLoginGift) &&
                                                 LoginGiftView::CurType() != ErewardType::HasReceived;
                                      },
                                  .secondsLeft = [] { return LoginGiftView::LeftTime(); },
                                  .hint = [] { return LoginGiftView::CurType() == ErewardType::NoReceived; }});

constexpr const char* kNoTime = "00:00:00";

}  // namespace

void UI_LoginGiftWnd::InitWndOnAwake() {
    PATCHABLE(UI_LoginGiftWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(mBtnTake, Bind(this, &UI_LoginGiftWnd::OnClickTake));
    const auto* infos = Clients().CActivity().ActivityInfoDic();
    // The dictionary may be null. The default iterator only gives found a value in that case; the
    // next line tests infos first and so never compares it.
    const auto found = infos ? infos->find(EActivityType::eNewPlayerLoginGift) : decltype(infos->end()){};
    if (infos && found != infos->end()) {
        // Only the piece before the first '_' is the description: "a_b" shows "a". An empty first
        // piece leaves the label's own text in place.
        const std::vector<std::string_view> texts = Split(found->second.config->f_str_list(), '_');
        if (!texts.empty() && !texts.front().empty()) mDesc->SetText(std::string(texts.front()));
    }
    SetState();
}

void UI_LoginGiftWnd::Listen(Listening& on) {
    PATCHABLE(UI_LoginGiftWnd::Listen, on);
    on.Event<Event::GetLoginGiftRewardResEventArgs>(Bind(this, &UI_LoginGiftWnd::GetLoginGift));
}

void UI_LoginGiftWnd::OnReadShow() {
    PATCHABLE(UI_LoginGiftWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    SetState();
    mCurLeftTime = LoginGiftView::LeftTime();
    // The time left shows at once, not only from the first second on.
    mCountDown->SetText(mCurLeftTime < 1 ? std::string(kNoTime) : CustomTime::GetTimeFormat(mCurLeftTime));
    m_second.Start(1, 1);
    // The cells appear over several frames, while the countdown and the button are already set.
    StartRoutine(CreatCell());
}

void UI_LoginGiftWnd::OnHideWnd() {
    PATCHABLE(UI_LoginGiftWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    m_second.Stop();
    m_cells.Clear();
}

// Runs Tick once for each beat the metronome hands out, so a slow frame that covers several beats
// takes off as many seconds.
void UI_LoginGiftWnd::OnUpdate() {
    PATCHABLE(UI_LoginGiftWnd::OnUpdate);
    while (m_second.Tick()) Tick();
}

// With 2 seconds left, the first beat shows 1; the second shows 0 and calls SetState; the third
// finds nothing left, stops the metronome and asks for the state once more. That last call matters
// when the view did not yet count the gift as due on the beat before. A window opened with no time
// left goes straight to the stopping branch.
void UI_LoginGiftWnd::Tick() {
    PATCHABLE(UI_LoginGiftWnd::Tick);
    if (mCurLeftTime < 1) {
        mCountDown->SetText(kNoTime);
        m_second.Stop();
        // The gift has become due while the window shows.
        return SetState();
    }
    --mCurLeftTime;
    mCountDown->SetText(CustomTime::GetTimeFormat(mCurLeftTime));
    if (mCurLeftTime < 1) SetState();
}

// Adds one cell per frame to spread the cost: 4 items take 4 frames. The list is held by value, so
// it stays the same across the waits, and the grid is laid out once, after the last cell has had
// its frame.
Routine UI_LoginGiftWnd::CreatCell() {
    PATCHABLE_ROUTINE(UI_LoginGiftWnd::CreatCell);
    const std::vector<ItemInfo> items = LoginGiftView::RewardList();
    m_cells.Clear();
    for (size_t i = 0; i < items.size(); ++i) {
        m_cells.ShowAt(i, *mGrid, items[i]);
        co_await EndOfFrame();
    }
    ActivityRewardCells::Relay(*mGrid);
}

void UI_LoginGiftWnd::SetState() {
    PATCHABLE(UI_LoginGiftWnd::SetState);
    const ErewardType state = LoginGiftView::CurType();
    // A gift already taken keeps its button, darkened and with the other label; only the wait
    // hides it.
    mBtnTake->SetActive(state != ErewardType::NoEnough);
    // The wait is told only while there is one: a gift that can be taken is not "ready in 00:00:00".
    mCountDown->GetNode().Parent()->SetActive(state == ErewardType::NoEnough);
    const bool taken = state == ErewardType::HasReceived;
    if (const auto sprite = mBtnTake->GetComponent<Sprite>()) sprite->SetColor(taken ? Color::kBlack : Color::kWhite);
    mBtnTakeLabel->SetColor(Color::kWhite);
    mBtnTakeLabel->SetText(Localized(taken ? "[4d4037]已领取[-]" : "[4d4037]领取[-]"));
}

// The button also shows for a taken gift, so a click has to be judged again here; only NoReceived
// sends a request.
void UI_LoginGiftWnd::OnClickTake() {
    PATCHABLE(UI_LoginGiftWnd::OnClickTake);
    switch (LoginGiftView::CurType()) {
        case ErewardType::NoEnough: return Log::Info("时间未到");
        case ErewardType::HasReceived: return Log::Info("已经领取");
        case ErewardType::NoReceived: Log::Info("去领取"); return Clients().CActivity().SendGetLoginGiftReward();
    }
}

// The event's contents are not used: the goods shown are the same list that CreatCell puts in the
// grid, and the state is read anew.
void UI_LoginGiftWnd::GetLoginGift() {
    PATCHABLE(UI_LoginGiftWnd::GetLoginGift);
    UI_ItemRewardWnd::CreateWnd(LoginGiftView::RewardList());
    SetState();
}

}  // namespace Modules::UI
