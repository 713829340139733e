// The daily sign-in's window: one cell for each day of the cycle, of which only the next day not taken can be taken,
// and only once a day; and the time left of the activity.

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Text.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventEvents.h"
#include "features/activity/regularevents/RegularEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

namespace {

constexpr std::string_view kDayPictures = "Activity/";
// Dims the two labels of a taken day, whose sprites are tinted black instead.
const Color kGrey(0.5f, 0.5f, 0.5f, 1.f);

void Tint(const Bound<Sprite>& sprite, bool dark) {
    sprite->SetColor(dark ? Color::kBlack : Color::kWhite);
}

}  // namespace

/// One day of the cycle.
class DaliySigninCell final : public Component {
    REFLECTED(DaliySigninCell, Component)

public:
    // Keeps its own copy of the day, from which ChangeState and the click later work out the state
    // without being given the data again.
    void SetRrwardInfo(const RewardInfo& info);
    void ChangeState();
    void Clear();

private:
    void OnClickReceive();

    Bound<Sprite> mBg;
    Bound<Node> mItemRoot, mBtnReceive, mTakenTag;
    Bound<TextureCtrl> mDayPic;
    Bound<Label> mDayLabel, mBtnLabel;
    FIELDS(mBg, mItemRoot, mBtnReceive, mTakenTag, mDayPic, mDayLabel, mBtnLabel)

    RewardInfo mInfo;
    // Made on first use and kept when the cell goes back to the pool; Clear only hides it.
    Handle<GoodsItemCtrl> m_item;
};

// OnReadShow fills one cell per day into the slots under mDailyCellRootList and starts the
// countdown. Sign-in answers and pushes of all activity data then only redraw states, as each cell
// works out its own from the player's record. With two days taken and no sign-in today, cells 1
// and 2 show as received, cell 3 can be taken and the rest show no button.
class UI_ActivityDailySigninWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityDailySigninWnd, UIPanelBase)

public:
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void Init();
    Routine CreatReward();
    void InitCountDown();
    void SetCountDownAct(int32_t seconds);
    void SingInSuccess(const Event::ActivityDailySigninEventArgs& event);
    void RefDailySign();
    void RefRewardList();

    Bound<Node> mDailyCellRootList, mCell, btnHelp;
    Bound<Label> mCountDown;
    Bound<ActivitySimpleCountDownCtr> CountDownCtr;
    FIELDS(mDailyCellRootList, mCell, btnHelp, mCountDown, CountDownCtr)

    std::vector<Handle<DaliySigninCell>> m_pool;
    // The first m_inUse entries of m_pool are on display and the others wait for reuse, so it
    // never exceeds the pool's size.
    size_t m_inUse = 0;
    int32_t mLeftTime = 0;
};

REFLECT(DaliySigninCell);
WINDOW(UI_ActivityDailySigninWnd, ui_activity_daily_signin);

void UI_ActivityDailySigninWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityDailySigninWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // The template stays hidden; CreatReward activates each copy after filling it.
    mCell->SetActive(false);
}

void UI_ActivityDailySigninWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityDailySigninWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivityDailySigninWnd::SingInSuccess));
    // The event type is spelled out because RefDailySign takes no parameter from which it could be
    // deduced.
    on.Event<Event::AllActivityDataPushEventArgs>(Bind(this, &UI_ActivityDailySigninWnd::RefDailySign));
}

void UI_ActivityDailySigninWnd::OnReadShow() {
    PATCHABLE(UI_ActivityDailySigninWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    Init();
    InitCountDown();
}

void UI_ActivityDailySigninWnd::Init() {
    PATCHABLE(UI_ActivityDailySigninWnd::Init);
    // The help button is optional in this window, so it is tested before it is bound.
    if (btnHelp) WhenClicked(btnHelp, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::DailySignIn); }));
    if (DailySignInView::CurDailyInfo()) StartRoutine(CreatReward());
}

Routine UI_ActivityDailySigninWnd::CreatReward() {
    PATCHABLE_ROUTINE(UI_ActivityDailySigninWnd::CreatReward);
    // The routine holds its own copy of the cycle, so the loop can go on across frames even if the
    // player's record or the table view changes meanwhile.
    const std::optional<DailySignInfo> info = DailySignInView::CurDailyInfo();
    if (!info) co_return;
    m_inUse = 0;
    for (const auto& [position, day] : info->RewardInfoDic) {
        // Positions count from 0, so seven slots take positions 0 to 6. Position 7 would have no
        // parent node; it is logged and the loop ends there.
        if (position >= static_cast<uint32_t>(mDailyCellRootList->ChildCount())) {
            Log::Warning("UI_ActivityDailySigninWnd CreatReward, no slot for day {}", day.day);
            break;
        }
        // A new cell is made only when every pooled one is in use. After a first show of seven
        // days, a second show of seven takes the same cells from the start and creates none.
        if (m_inUse == m_pool.size())
            m_pool.push_back(Instantiate(*mCell, *mDailyCellRootList).GetComponent<DaliySigninCell>());
        // The count goes up in the same frame in which the cell is filled, so a refresh or a hide
        // between two frames already includes it.
        const Handle<DaliySigninCell> cell = m_pool[m_inUse++];
        // A pooled cell may have sat in another slot, so it is moved under its own one. The local
        // position is reset afterwards because it is relative to the new parent.
        cell->GetNode().SetParent(Handle<Node>(mDailyCellRootList->Child(static_cast<int>(position))));
        cell->GetNode().SetLocalPosition({});
        cell->GetNode().SetName("cell");
        cell->SetRrwardInfo(day);
        cell->GetNode().SetActive(true);
        co_await EndOfFrame();
    }
}

void UI_ActivityDailySigninWnd::InitCountDown() {
    PATCHABLE(UI_ActivityDailySigninWnd::InitCountDown);
    // Read afresh at every show, as the value counted down during an earlier one is out of date.
    mLeftTime = Clients().CActivity().GetActivityLeftTime(EActivityType::eDailySignIn);
    mCountDown->SetText(CustomTime::GetTimeFormat(mLeftTime));
    // Paired with the Remove in OnHideWnd, which must name the same object and method.
    CountDownCtr->CountDownEvent.Add(Bind(this, &UI_ActivityDailySigninWnd::SetCountDownAct));
    CountDownCtr->Init();
}

void UI_ActivityDailySigninWnd::SetCountDownAct(int32_t seconds) {
    PATCHABLE(UI_ActivityDailySigninWnd::SetCountDownAct, seconds);
    // Once the time is used up, further beats leave both the number and the label unchanged.
    if (mLeftTime <= 0) return;
    mLeftTime -= seconds;
    mCountDown->SetText(CustomTime::GetTimeFormat(mLeftTime));
}

void UI_ActivityDailySigninWnd::SingInSuccess(const Event::ActivityDailySigninEventArgs& event) {
    PATCHABLE(UI_ActivityDailySigninWnd::SingInSuccess, event);
    // Comes before the checks below, so the cells are redrawn even when no reward can be shown.
    RefRewardList();
    const std::optional<DailySignInfo> info = DailySignInView::CurDailyInfo();
    // CurSignDay counts from 1 and the map from 0, so day 3 is found at position 2. Day 0 has no
    // position and is ruled out before the subtraction.
    if (!info || event.CurSignDay == 0 || !info->RewardInfoDic.contains(event.CurSignDay - 1)) return;
    UI_ItemRewardWnd::CreateWnd({info->RewardInfoDic.at(event.CurSignDay - 1).Reward});
}

void UI_ActivityDailySigninWnd::RefDailySign() {
    PATCHABLE(UI_ActivityDailySigninWnd::RefDailySign);
    RefRewardList();
}

void UI_ActivityDailySigninWnd::RefRewardList() {
    PATCHABLE(UI_ActivityDailySigninWnd::RefRewardList);
    // Idle pool cells are left out, since they still hold the day of an earlier show. Cells that
    // CreatReward has yet to fill work out their state at that point.
    for (size_t i = 0; i < m_inUse; ++i) m_pool[i]->ChangeState();
}

void UI_ActivityDailySigninWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityDailySigninWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    CountDownCtr->StopCountDown();
    CountDownCtr->CountDownEvent.Remove(Bind(this, &UI_ActivityDailySigninWnd::SetCountDownAct));
    // Cells are emptied and switched off but stay in the pool for the next show. The count is
    // reset only after this loop, which needs it to know which cells to release.
    for (size_t i = 0; i < m_inUse; ++i) {
        m_pool[i]->Clear();
        m_pool[i]->GetNode().SetActive(false);
    }
    m_inUse = 0;
}

// ---- A day

void DaliySigninCell::SetRrwardInfo(const RewardInfo& info) {
    PATCHABLE(DaliySigninCell::SetRrwardInfo, info);
    // Copied because info belongs to the routine that is filling the cells and is gone once that
    // ends.
    mInfo = info;
    if (!m_item) m_item = GoodsItemCtrl::Create(*mItemRoot);
    if (m_item) {
        // Needed for a reused cell, whose item control was hidden by Clear.
        m_item->GetNode().SetActive(true);
        m_item->Show(info.Reward, true, {}, EGoodItemIconType::Square);
    }
    mDayPic->Show(std::to_string(info.day), kDayPictures);
    mDayLabel->SetText(Utility::Text::FormatLocalized("第{0}天", info.day));
    WhenClicked(mBtnReceive, Bind(this, &DaliySigninCell::OnClickReceive));
    // Runs last, so the tints and the item's display state are applied to the content that was
    // just set.
    ChangeState();
}

void DaliySigninCell::ChangeState() {
    PATCHABLE(DaliySigninCell::ChangeState);
    // Each state sets every part, since a cell is reused for another day and another state.
    const EDailyRewardState state = mInfo.CurState();
    const bool received = state == EDailyRewardState::Received;
    Tint(mBg, received);
    if (const auto button = mBtnReceive->GetComponent<Sprite>())
        button->SetColor(received ? Color::kBlack : Color::kWhite);
    // The item control is missing if its creation failed; the rest of the cell is still drawn.
    if (m_item) m_item->ActiveDisPlay(!received);
    if (const auto picture = mDayPic->GetNode().GetComponent<Widget>())
        picture->SetColor(received ? Color::kBlack : Color::kWhite);
    mTakenTag->SetActive(received);
    // A received day keeps its button, darkened and relabelled; only a day that cannot be taken
    // yet loses it.
    mBtnReceive->SetActive(state != EDailyRewardState::NotEnough);
    mDayLabel->SetColor(received ? kGrey : Color::kWhite);
    mBtnLabel->SetColor(received ? kGrey : Color::kWhite);
    mBtnLabel->SetText(Localized(received ? "已领取" : "领取"));
}

void DaliySigninCell::OnClickReceive() {
    PATCHABLE(DaliySigninCell::OnClickReceive);
    // The state is worked out again at the click, as it may have changed since the cell was drawn.
    // That is how the NotEnough case can be reached although its button is hidden on redraw; a
    // received day does nothing.
    switch (mInfo.CurState()) {
        case EDailyRewardState::CanReceive: return Clients().CActivity().SendActivitySevenSignIn(mInfo.day);
        case EDailyRewardState::NotEnough: return UIMessageMgr::ShowMessageTips(Localized("无法领取"));
        case EDailyRewardState::Received: return;
    }
}

void DaliySigninCell::Clear() {
    PATCHABLE(DaliySigninCell::Clear);
    // The picture is let go here and loaded again by SetRrwardInfo, because the cell may next
    // stand for another day.
    mDayPic->Clear();
    if (m_item) m_item->Hide();
}

}  // namespace Modules::UI
