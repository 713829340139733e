// The continuous recharge's window: the accumulated-day reward at the top, the kept-day reward at the side, and each
// activity day's gem tasks. Every claim goes through the activity system, and every go button to the recharge centre.

#include "character/preview/AnimationCouple.h"
#include "character/preview/UIPlayer.h"
#include "commons/activity/HubTempClose.h"
#include "commons/function/FunctionOpen.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity_keeprecharge.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/player/ui/CouplePreview.h"
#include "features/vip/ClientRecharge.h"
#include "features/vip/KeepRecharge.h"
#include "features/vip/VipEvents.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

namespace {

// Showing the window fills its three areas from KeepChargeView and the recharge module's
// ActivityKeepRechargeData, and starts loading a couple model. Claim buttons only send a request;
// the answer comes back as an event bound in Listen, whose handler runs an area's Init or the task
// cells' RefInfo again, so what is drawn follows the shared record. Day cells and task cells are
// built by routines over several frames. Hiding the window destroys the task cells and the
// couple's character, while the day cells stay in a pool for the next showing.
constexpr const char* kShort = "D6447D";
// Both codes fill the {0} of texts such as 累计[{0}]{1}[-]/{2}天, where the bracketed code colours
// what follows up to [-].
constexpr const char* kReached = "0BD5B6";

void GoToCharge() {
    FunctionOpen::Instance().OpenFunction("hud_charge");
}

/// The first item of a reward, in an item cell made once under `root`.
void ShowFirstItem(Handle<GoodsItemCtrl>& cell, Node& root, const std::vector<ItemInfo>& items) {
    // The handle belongs to the caller, so the item cell is made on the first call and filled
    // again on later ones; a refresh does not stack a second cell under `root`.
    if (!cell) cell = GoodsItemCtrl::Create(root);
    // An empty list hides the cell, so the item of an earlier reward does not stay on show. The
    // next line switches the node on again for a list that has items.
    if (items.empty()) return cell->Hide();
    cell->GetNode().SetActive(true);
    cell->Show(items.front(), true, {}, EGoodItemIconType::Square);
}

}  // namespace

/// The kept-day reward, or with no such reward a summary of the accumulated days.
class ContinuousRechargeArea final : public Component {
    REFLECTED(ContinuousRechargeArea, Component)

public:
    // Runs at each showing, after a kept-day claim and after a recharge order's answer. Without a
    // main config it changes nothing.
    void Init();

private:
    void OnClickPreview();

    // After a full Init at most one of mGoRecharge, mGetRecharge and mReceivedTag is on.
    Bound<Node> mDisplayRewardBtn, mGoRecharge, mGetRecharge, mReceivedTag;
    Bound<Label> mTargetDisLabel, mCurDisLabel;
    FIELDS(mDisplayRewardBtn, mGoRecharge, mGetRecharge, mReceivedTag, mTargetDisLabel, mCurDisLabel)
};

/// The first accumulated-day reward not taken yet.
class CumulativeRechargeArea final : public Component {
    REFLECTED(CumulativeRechargeArea, Component)

public:
    void Init();

private:
    // Fills the item, the text and the two buttons for one reward. It leaves mAllReceived alone:
    // Init sets that, since only Init knows whether an untaken reward is left.
    void SetInfo(const CumulativeInfo& info);

    Bound<Label> mCumulativeDis;
    Bound<Node> mBtnGoCharge, mBtnGetReward, mReward, mAllReceived;
    FIELDS(mCumulativeDis, mBtnGoCharge, mBtnGetReward, mReward, mAllReceived)

    Handle<GoodsItemCtrl> m_item;
};

// One task's row: its first reward item, the progress text, and a claim button, go button or
// received tag by state. It holds a copy of the task's info, which RefInfo renews from the
// dictionary.
class ChargeTaskCell final : public Component {
    REFLECTED(ChargeTaskCell, Component)

public:
    void SetConst(const DailyChargeTaskInfo& info, EChargeTaskType type);
    void RefInfo();
    uint32_t TaskId() const;

private:
    Bound<Node> mReward, mBtnGetReward, mBtnGoCharge, mReceivedTag;
    Bound<Label> mCumulativeDis;
    FIELDS(mReward, mBtnGetReward, mBtnGoCharge, mReceivedTag, mCumulativeDis)

    DailyChargeTaskInfo mInfo;
    // Comes from the day's config and not from the task's info, so it is kept here for the
    // refreshes that follow SetConst.
    EChargeTaskType mType = EChargeTaskType::eCharge;
    Handle<GoodsItemCtrl> m_item;
};

// One day's heading with its task rows. The day cell itself is reused through the task area's
// pool, but its rows are destroyed and built anew by each Init.
class DayCellCtr final : public Component {
    REFLECTED(DayCellCtr, Component)

public:
    void Init(uint32_t day);
    void RefTaskCell(uint32_t taskId);
    void RefAllTaskCell();
    void Hide();

private:
    Routine CreatTaskCell();

    Bound<Node> mTagOn, mTagOff, mTaskCellRoot, mDemoTaskCell;
    Bound<Label> mDayLabel, mDayDis;
    FIELDS(mTagOn, mTagOff, mTaskCellRoot, mDemoTaskCell, mDayLabel, mDayDis)

    uint32_t mCurDay = 0;
    std::vector<Handle<ChargeTaskCell>> m_cells;
};

// Owns the pool of day cells, fills one for each activity day, and passes refreshes on to those in
// use.
class ContinuousRechargeTaskArea final : public Component {
    REFLECTED(ContinuousRechargeTaskArea, Component)

public:
    void CreatCell();
    void Hide();
    void RefDayCell(uint32_t taskId);
    void RefAllTaskCell();

private:
    Routine CreatDayCell();

    Bound<Node> mDailyCellRoot, mDayCtrl;
    FIELDS(mDailyCellRoot, mDayCtrl)

    /// Kept across showings; only those in use are shown.
    std::vector<Handle<DayCellCtr>> m_pool;
    // The first m_inUse entries of m_pool are the shown ones. The count grows by one with each day
    // that CreatDayCell fills, so a refresh in the middle of the build reaches just the cells
    // filled so far.
    size_t m_inUse = 0;
};

class UI_ActivityContinuousRechargeWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityContinuousRechargeWnd, UIPanelBase)

public:
    void OnReadShow() override;
    void OnHideWnd() override;
    /// Shows or hides the couple, while the activity centre moves the window aside for another page.
    void TempClose(bool isOpen);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void RefTop(const Event::GetAccumDayRewardResEventArgs& event);
    void RefTaskArea(const Event::GetKeepChargeTaskRewardResEventArgs& event);
    void RefKeepArea();
    void RefRight();
    /// The couple in the activity's show outfits.
    void ShowModelTx();
    void OnCoupleLoaded();
    void DestroyCouple();

    Bound<ContinuousRechargeTaskArea> mTaskArea;
    Bound<CumulativeRechargeArea> mCumulativeRechargeArea;
    Bound<ContinuousRechargeArea> mContinuousRechargeArea;
    Bound<TextureCtrl> mShowImage;
    Bound<EffectCtrl> mRewardEffect;
    Bound<UICharacterTextureCtrl> characterCtrl;
    FIELDS(mTaskArea, mCumulativeRechargeArea, mContinuousRechargeArea, mShowImage, mRewardEffect, characterCtrl)

    Handle<AnimationCouple> m_animCp;
    // Null until the couple has loaded and again after DestroyCouple; TempClose reads it to tell
    // whether there is a model to show.
    Handle<UIPlayer> uiPlayerCpModel;
};

REFLECT(ContinuousRechargeArea);
REFLECT(CumulativeRechargeArea);
REFLECT(ChargeTaskCell);
REFLECT(DayCellCtr);
REFLECT(ContinuousRechargeTaskArea);
WINDOW(UI_ActivityContinuousRechargeWnd, ui_activity_continuous_recharge);

namespace {

// The callback receives the base panel type, so the cast picks out this window's class and passes
// over anything else.
const HubTempClose kTempClose =
    HubTempClose::On(UIFlag::ui_activity_continuous_recharge, [](UIPanelBase& wnd, bool isOpen) {
        if (auto* window = dynamic_cast<UI_ActivityContinuousRechargeWnd*>(&wnd)) window->TempClose(isOpen);
    });

}  // namespace

// ---- The window

void UI_ActivityContinuousRechargeWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    const KeepChargeInfo* main = KeepChargeView::MainConfig();
    // Without a main config the area stays on. For eNone it goes off here, and
    // ContinuousRechargeArea::Init switches it on again when it draws the summary of accumulated
    // days.
    mContinuousRechargeArea->GetNode().SetActive(!main || main->KeepType != ERightKeepType::eNone);
}

void UI_ActivityContinuousRechargeWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::Listen, on);
    // The event type of this and the next binding follows from the handler's parameter.
    // RefKeepArea and RefRight take no parameter, so their bindings name the event themselves.
    on.Event(Bind(this, &UI_ActivityContinuousRechargeWnd::RefTop));
    on.Event(Bind(this, &UI_ActivityContinuousRechargeWnd::RefTaskArea));
    on.Event<Event::GetKeepDayRewardResEventArgs>(Bind(this, &UI_ActivityContinuousRechargeWnd::RefKeepArea));
    on.Event<Event::ChargeOrderResEventArgs>(Bind(this, &UI_ActivityContinuousRechargeWnd::RefRight));
}

void UI_ActivityContinuousRechargeWnd::OnReadShow() {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // Only starts the routine: the day cells appear over the next frames, and the areas below are
    // filled without waiting for them.
    mTaskArea->CreatCell();
    mCumulativeRechargeArea->Init();
    mContinuousRechargeArea->Init();
    mRewardEffect->Show("leichong_gh", EffectAssetBundleHelp::Subfolder_UI_Icon, false, true);
    // Added at the first showing and kept for later ones. It has to exist before ShowModelTx,
    // which dereferences it.
    if (!m_animCp) m_animCp = GetNode().AddComponent<AnimationCouple>();
    ShowModelTx();
}

void UI_ActivityContinuousRechargeWnd::ShowModelTx() {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::ShowModelTx);
    const KeepChargeInfo* main = KeepChargeView::MainConfig();
    if (!main || !main->mCurConfig) return;
    const auto card = TryParse<uint32_t>(main->mCurConfig->f_AnimID);
    // The card is stored as text: "12" gives 12, while text that is no number is logged and no
    // couple is loaded.
    if (!card)
        return Log::Error("UI_ActivityContinuousRechargeWnd, the couple's card '{}' is no number",
                          main->mCurConfig->f_AnimID);
    // The view stays off while the couple loads; OnCoupleLoaded switches it on once there is a
    // character to show.
    characterCtrl->GetNode().SetActive(false);
    CouplePreview::Show(*m_animCp, {main->BoyShow(), main->GrilShow(), *card},
                        Bind(this, &UI_ActivityContinuousRechargeWnd::OnCoupleLoaded));
}

void UI_ActivityContinuousRechargeWnd::OnCoupleLoaded() {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::OnCoupleLoaded);
    // Loading can end after the window was hidden. The character that arrives late is then
    // destroyed, as no further OnHideWnd would come to remove it.
    if (!GetNode().IsActiveInWorld() || !m_animCp) return DestroyCouple();
    uiPlayerCpModel = m_animCp->OwnerCharacter();
    // With no character the view stays off, as ShowModelTx left it.
    if (!uiPlayerCpModel) return;
    characterCtrl->GetNode().SetActive(true);
    characterCtrl->ShowPreview(*uiPlayerCpModel);
}

// Removes the character but keeps the AnimationCouple component for the next showing. The view's
// target and the handle are both reset, so neither goes on pointing at the destroyed character.
void UI_ActivityContinuousRechargeWnd::DestroyCouple() {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::DestroyCouple);
    if (m_animCp) m_animCp->DestroyUICharacter();
    characterCtrl->set_TargetPlayer(nullptr);
    uiPlayerCpModel = nullptr;
}

void UI_ActivityContinuousRechargeWnd::TempClose(bool isOpen) {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::TempClose, isOpen);
    // Coming back before the couple has loaded leaves the view off, so no empty view appears;
    // OnCoupleLoaded then switches it on itself.
    characterCtrl->GetNode().SetActive(isOpen && uiPlayerCpModel);
}

void UI_ActivityContinuousRechargeWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    mShowImage->Clear();
    mTaskArea->Hide();
    mRewardEffect->Clear();
    DestroyCouple();
}

void UI_ActivityContinuousRechargeWnd::RefTop(const Event::GetAccumDayRewardResEventArgs& event) {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::RefTop, event);
    const auto* rewards = KeepChargeView::CumulativeInfoDic();
    // Day 0, or a day the dictionary lacks, opens no reward window; the check also keeps at() from
    // being asked for a missing key. The area is drawn again in either case, and after a claim it
    // moves on to the next untaken reward.
    if (event.Day != 0 && rewards && rewards->contains(event.Day))
        UI_ItemRewardWnd::CreateWnd(rewards->at(event.Day).RewardsList);
    mCumulativeRechargeArea->Init();
}

void UI_ActivityContinuousRechargeWnd::RefTaskArea(const Event::GetKeepChargeTaskRewardResEventArgs& event) {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::RefTaskArea, event);
    // Id 0 stands for no single task: all the rows in use are refreshed and no reward window
    // opens.
    if (event.TaskID == 0) return mTaskArea->RefAllTaskCell();
    const auto* tasks = KeepChargeView::DailyChargeTaskInfoDic();
    if (tasks && tasks->contains(event.TaskID)) UI_ItemRewardWnd::CreateWnd(tasks->at(event.TaskID).RewardsList);
    // The refresh does not depend on the lookup above. Day cells that do not hold the task ignore
    // the call.
    mTaskArea->RefDayCell(event.TaskID);
}

void UI_ActivityContinuousRechargeWnd::RefKeepArea() {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::RefKeepArea);
    mContinuousRechargeArea->Init();
    // The main config holds a single kept-day reward, so the items come from there and nothing is
    // needed from the event.
    if (const KeepChargeInfo* main = KeepChargeView::MainConfig()) UI_ItemRewardWnd::CreateWnd(main->RewardsList);
}

// An answered recharge order can change the kept-day state, so that area is drawn again, without a
// reward window.
void UI_ActivityContinuousRechargeWnd::RefRight() {
    PATCHABLE(UI_ActivityContinuousRechargeWnd::RefRight);
    mContinuousRechargeArea->Init();
}

// ---- The kept-day area

void ContinuousRechargeArea::Init() {
    PATCHABLE(ContinuousRechargeArea::Init);
    const KeepChargeInfo* main = KeepChargeView::MainConfig();
    if (!main) return;
    WhenClicked(mDisplayRewardBtn, Bind(this, &ContinuousRechargeArea::OnClickPreview));
    const EChargeState state = main->CurState();
    const auto& record = Clients().CRecharge().ActivityKeepRechargeData;
    // These three lines give the default by state. The switch below then overrides them for the
    // kinds that differ, so it has to come after them.
    mGetRecharge->SetActive(state == EChargeState::eHaveReward);
    mGoRecharge->SetActive(state == EChargeState::eNotGet);
    mReceivedTag->SetActive(state == EChargeState::eHasGot);
    WhenClicked(mGetRecharge, Bind(this, [] { Clients().CRecharge().SendGetKeepDayReward(); }));
    WhenClicked(mGoRecharge, Bind(this, [] { GoToCharge(); }));
    using Utility::Text::FormatLocalized;
    switch (main->KeepType) {
        case ERightKeepType::eCost:
            // Spending has no way to go to: its go button is not offered.
            mGoRecharge->SetActive(false);
            mTargetDisLabel->SetText(FormatLocalized("连续消费[FFE00F]{0}[-]天可领取稀有奖励", main->KeepDays));
            mCurDisLabel->SetText(FormatLocalized("已连续消费[FFE00F]{0}[-]天", main->CurKeepDays()));
            break;
        case ERightKeepType::eCharge:
            // With KeepDays 7 and CurKeepDays() 3 the two labels read 连续充值[FFE00F]7[-]天可领取稀有奖励 and
            // 已连续充值[FFE00F]3[-]天.
            mTargetDisLabel->SetText(FormatLocalized("连续充值[FFE00F]{0}[-]天可领取稀有奖励", main->KeepDays));
            mCurDisLabel->SetText(FormatLocalized("已连续充值[FFE00F]{0}[-]天", main->CurKeepDays()));
            // While the record's m_bKeepDayAct is set, the go button is withheld although the
            // reward is not reached yet.
            if (state == EChargeState::eNotGet && record.m_bKeepDayAct) mGoRecharge->SetActive(false);
            break;
        // The summary has no reward of its own to claim, so whatever the state, the go button
        // alone stays on.
        case ERightKeepType::eNone: {
            GetNode().SetActive(true);
            mGetRecharge->SetActive(false);
            mGoRecharge->SetActive(true);
            mReceivedTag->SetActive(false);
            const auto* rewards = KeepChargeView::CumulativeInfoDic();
            // The last entry's key serves as the total: entries for 3, 7 and 14 days, in that
            // order, give 14. A missing or empty dictionary gives 0; the emptiness check must come
            // first, as std::prev on an empty range is undefined.
            const uint32_t last = rewards && !rewards->empty() ? std::prev(rewards->end())->first : 0;
            mTargetDisLabel->SetText(FormatLocalized("累计充值[FFE00F]{0}[-]天可领取全部奖励", last));
            mCurDisLabel->SetText(FormatLocalized("已累计充值[FFE00F]{0}[-]天", record.m_nAccumDays));
            break;
        }
    }
}

void ContinuousRechargeArea::OnClickPreview() {
    PATCHABLE(ContinuousRechargeArea::OnClickPreview);
    const KeepChargeInfo* main = KeepChargeView::MainConfig();
    // Without a config or with an empty reward list the click does nothing, so no empty preview
    // opens.
    if (main && !main->RewardsList.empty()) UI_RewardPreviewWnd::CreateWnd({.rewardList = main->RewardsList});
}

// ---- The accumulated-day area

void CumulativeRechargeArea::Init() {
    PATCHABLE(CumulativeRechargeArea::Init);
    auto* rewards = KeepChargeView::CumulativeInfoDic();
    if (!rewards || rewards->empty()) return;
    // Stops at the first entry not taken, whether it can be claimed or is still to be reached.
    // With entries for 3, 7 and 14 days and only the first taken, the 7-day reward is shown.
    for (const auto& [days, info] : *rewards) {
        if (info.State() == EChargeState::eHasGot) continue;
        mAllReceived->SetActive(false);
        return SetInfo(info);
    }
    // Everything is taken: the last reward stays on display with the all-received mark. The
    // buttons are switched off after SetInfo, because SetInfo sets them too.
    SetInfo(std::prev(rewards->end())->second);
    mBtnGoCharge->SetActive(false);
    mBtnGetReward->SetActive(false);
    mAllReceived->SetActive(true);
}

void CumulativeRechargeArea::SetInfo(const CumulativeInfo& info) {
    PATCHABLE(CumulativeRechargeArea::SetInfo, info);
    const KeepChargeInfo* main = KeepChargeView::MainConfig();
    if (!main) return;
    ShowFirstItem(m_item, *mReward, info.RewardsList);
    const EChargeState state = info.State();
    const auto& record = Clients().CRecharge().ActivityKeepRechargeData;
    mBtnGetReward->SetActive(state == EChargeState::eHaveReward);
    // The day is copied into the handler, so a later click does not rely on `info`, a reference
    // that ends with this call. The answer arrives in RefTop.
    WhenClicked(mBtnGetReward,
                Bind(this, [days = info.CumulativeDays] { Clients().CRecharge().SendGetAccumDayReward(days); }));
    // Stays null for a kind that the switch does not handle; the text is then left as it was.
    const char* format = nullptr;
    switch (main->CumulativeType) {
        case ETopTargetType::eCost:
            // Spending has no page to be sent to, so this kind gets no go button in any state.
            mBtnGoCharge->SetActive(false);
            format = "累计[{0}]{1}[-]/{2}天，每日消耗{3}钻石后可额外领取";
            break;
        case ETopTargetType::eCharge:
            // Offered only while the reward is not reached and the record's m_bAccumDayAct is not
            // set.
            mBtnGoCharge->SetActive(state == EChargeState::eNotGet && !record.m_bAccumDayAct);
            WhenClicked(mBtnGoCharge, Bind(this, [] { GoToCharge(); }));
            format = "累计[{0}]{1}[-]/{2}天，每日充值{3}钻石后可额外领取";
            break;
    }
    if (!format) return;
    // CurHoldDay() picks the colour and m_nAccumDays is the number printed. With both at 2,
    // CumulativeDays 5 and a daily cost of 60, the recharge text reads
    // 累计[D6447D]2[-]/5天，每日充值60钻石后可额外领取.
    mCumulativeDis->SetText(
        Utility::Text::FormatLocalized(format, info.CurHoldDay() < info.CumulativeDays ? kShort : kReached,
                                       record.m_nAccumDays, info.CumulativeDays, main->CumulativeDailyCost));
}

// ---- The task area and its day cells

void ContinuousRechargeTaskArea::CreatCell() {
    PATCHABLE(ContinuousRechargeTaskArea::CreatCell);
    StartRoutine(CreatDayCell());
}

// Builds one day per frame, which spreads the cost of the copies. Days are counted from 1 to the
// dictionary's size, so the keys are expected to run without gaps; DayCellCtr::Init logs a day
// that is missing.
Routine ContinuousRechargeTaskArea::CreatDayCell() {
    PATCHABLE_ROUTINE(ContinuousRechargeTaskArea::CreatDayCell);
    const auto* days = KeepChargeView::ChargeTaskDic();
    const size_t count = days ? days->size() : 0;
    m_inUse = 0;
    for (uint32_t day = 1; day <= count; ++day) {
        // A new cell is copied only when the pool has run out: with two pooled cells and three
        // days, days 1 and 2 reuse them and day 3 adds one. Day n therefore sits at index n - 1.
        if (m_inUse == m_pool.size())
            m_pool.push_back(Instantiate(*mDayCtrl, *mDailyCellRoot).GetComponent<DayCellCtr>());
        const Handle<DayCellCtr> cell = m_pool[m_inUse++];
        cell->GetNode().SetActive(true);
        cell->GetNode().SetName(std::to_string(day));
        cell->Init(day);
        co_await EndOfFrame();
    }
    // Laid out once, after the last day cell is in place.
    if (const auto grid = mDailyCellRoot->GetComponent<Grid>()) grid->Reposition();
}

void ContinuousRechargeTaskArea::Hide() {
    PATCHABLE(ContinuousRechargeTaskArea::Hide);
    // Walks the whole pool and not just the part in use. With m_inUse back at 0, refreshes that
    // arrive while the window is hidden reach no cell.
    for (const Handle<DayCellCtr>& cell : m_pool) {
        cell->Hide();
        cell->GetNode().SetActive(false);
    }
    m_inUse = 0;
}

void ContinuousRechargeTaskArea::RefDayCell(uint32_t taskId) {
    PATCHABLE(ContinuousRechargeTaskArea::RefDayCell, taskId);
    for (size_t i = 0; i < m_inUse; ++i) m_pool[i]->RefTaskCell(taskId);
}

void ContinuousRechargeTaskArea::RefAllTaskCell() {
    PATCHABLE(ContinuousRechargeTaskArea::RefAllTaskCell);
    for (size_t i = 0; i < m_inUse; ++i) m_pool[i]->RefAllTaskCell();
}

void DayCellCtr::Init(uint32_t day) {
    PATCHABLE(DayCellCtr::Init, day);
    // Set before the routine starts, because CreatTaskCell takes the day from this field.
    mCurDay = day;
    // A pooled cell may still hold the rows of an earlier filling; without this they would stay
    // beside the new ones.
    Hide();
    const auto* days = KeepChargeView::ChargeTaskDic();
    if (!days || !days->contains(day)) return Log::Warning("DayCellCtr, the continuous recharge has no day {}", day);
    const bool today = days->at(day).DayTaskGroupState == EDayTaskGroupState::eOnTime;
    mTagOn->SetActive(today);
    mTagOff->SetActive(!today);
    using Utility::Text::FormatLocalized;
    // For day 3 this label reads [FFFFFF]第3天 when it is the current day and [4789BC]第3天 otherwise;
    // mDayLabel gets the bare number in the same colour.
    mDayDis->SetText(FormatLocalized(today ? "[FFFFFF]第{0}天" : "[4789BC]第{0}天", day));
    mDayLabel->SetText(Utility::Text::Format(today ? "[FFFFFF]{0}" : "[4789BC]{0}", day));
    StartRoutine(CreatTaskCell());
}

Routine DayCellCtr::CreatTaskCell() {
    PATCHABLE_ROUTINE(DayCellCtr::CreatTaskCell);
    auto* days = KeepChargeView::ChargeTaskDic();
    auto* tasks = KeepChargeView::DailyChargeTaskInfoDic();
    if (!days || !tasks || !days->contains(mCurDay)) co_return;
    // The contains check above makes sure that this lookup finds an existing entry and does not
    // add one.
    ChargeTaskConfig& config = (*days)[mCurDay];
    for (const uint32_t id : config.TaskIndexList()) {
        Node& copy = Instantiate(*mDemoTaskCell, *mTaskCellRoot);
        copy.SetName(std::to_string(id));
        const Handle<ChargeTaskCell> cell = copy.GetComponent<ChargeTaskCell>();
        // The row is filled before it is switched on, so a template kept inactive does not show
        // its own texts first.
        cell->SetConst(tasks->at(id), config.DayTaskType);
        copy.SetActive(true);
        m_cells.push_back(cell);
        // Repeated for each row, since rows arrive one per frame and each should take its place at
        // once.
        if (const auto grid = mTaskCellRoot->GetComponent<Grid>()) grid->Reposition();
        co_await NextFrame();
    }
}

void DayCellCtr::RefTaskCell(uint32_t taskId) {
    PATCHABLE(DayCellCtr::RefTaskCell, taskId);
    // A day without the task is left alone, and a day that has it refreshes all its rows. If day 2
    // holds tasks 21 and 22, id 22 redraws both, and the other days do nothing.
    if (std::ranges::none_of(m_cells, [taskId](const auto& cell) { return cell->TaskId() == taskId; })) return;
    for (const Handle<ChargeTaskCell>& cell : m_cells) cell->RefInfo();
}

void DayCellCtr::RefAllTaskCell() {
    PATCHABLE(DayCellCtr::RefAllTaskCell);
    for (const Handle<ChargeTaskCell>& cell : m_cells) cell->RefInfo();
}

void DayCellCtr::Hide() {
    PATCHABLE(DayCellCtr::Hide);
    for (const Handle<ChargeTaskCell>& cell : m_cells) cell->GetNode().Destroy();
    // The handles go together with their nodes, so no later refresh or id search touches a
    // destroyed row.
    m_cells.clear();
}

// ---- A gem task

void ChargeTaskCell::SetConst(const DailyChargeTaskInfo& info, EChargeTaskType type) {
    PATCHABLE(ChargeTaskCell::SetConst, info, type);
    mInfo = info;
    mType = type;
    RefInfo();
}

uint32_t ChargeTaskCell::TaskId() const {
    PATCHABLE(ChargeTaskCell::TaskId);
    return mInfo.TaskId;
}

// Draws the whole row from the current state, both at the first filling and after claims. If the
// dictionary no longer has the task, the last copy is drawn.
void ChargeTaskCell::RefInfo() {
    PATCHABLE(ChargeTaskCell::RefInfo);
    // The record may have changed since the cell was filled, so the task is looked up again.
    if (const auto* tasks = KeepChargeView::DailyChargeTaskInfoDic(); tasks && tasks->contains(mInfo.TaskId))
        mInfo = tasks->at(mInfo.TaskId);
    ShowFirstItem(m_item, *mReward, mInfo.RewardsList);
    const EChargeState state = mInfo.State();
    // A reward already taken keeps the reached colour; only an unreached target gets kShort.
    const char* colour = state == EChargeState::eNotGet ? kShort : kReached;
    const char* format =
        mType == EChargeTaskType::eCost ? "累计消耗[{0}]{1}[-]/{2}钻石可领取" : "累计充值[{0}]{1}[-]/{2}钻石可领取";
    // A recharge task with 120 of 300 gems reads 累计充值[D6447D]120[-]/300钻石可领取.
    mCumulativeDis->SetText(Utility::Text::FormatLocalized(format, colour, mInfo.HasChargedValue(), mInfo.TargetCount));
    // An unreached spending task shows neither button nor tag, only its progress.
    mBtnGoCharge->SetActive(mType == EChargeTaskType::eCharge && state == EChargeState::eNotGet);
    mBtnGetReward->SetActive(state == EChargeState::eHaveReward);
    mReceivedTag->SetActive(state == EChargeState::eHasGot);
    // The id is copied, so the click sends the task that was drawn here. The answer comes back
    // through the window's RefTaskArea.
    WhenClicked(mBtnGetReward, Bind(this, [id = mInfo.TaskId] { Clients().CRecharge().SendGetDetailDayReward(id); }));
    WhenClicked(mBtnGoCharge, Bind(this, [] { GoToCharge(); }));
}

}  // namespace Modules::UI
