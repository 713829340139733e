// The continuous sign-in's window: a cell for each day of the activity. Today is signed in for free; a day that has
// passed without a sign-in can be made up at its price, after the player has agreed to pay.

#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_keep_signin.h"
#include "data/tables/Config_t_item.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventEvents.h"
#include "features/activity/regularevents/RegularEvents.h"
#include "ui/message/MessageEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

namespace {

constexpr std::string_view kPictures = "Activity/";

// Null when there is no list of open activities yet or when this activity is not in it; callers
// must test the result before reading the row.
const Item_t_activity* OpenRow() {
    const auto* infos = Clients().CActivity().ActivityInfoDic();
    if (!infos) return nullptr;
    const auto found = infos->find(EActivityType::eContinuousCheckIn);
    return found == infos->end() ? nullptr : found->second.config;
}

}  // namespace

/// One day of the activity.
class CheckInCell final : public Component {
    REFLECTED(CheckInCell, Component)

public:
    // Serves both the first fill and each later refresh, so it sets every state-dependent part
    // instead of only switching things on.
    void Init(const SignInfo& info);
    void RefCell();

private:
    void OnClickReSign();

    Bound<Node> mItemRoot, mMask, mBtnGet, mBtnReSign, mCurrent, mReceived;
    Bound<Label> mDayLabel;
    Bound<Sprite> mBg;
    FIELDS(mItemRoot, mMask, mBtnGet, mBtnReSign, mCurrent, mReceived, mDayLabel, mBg)

    uint32_t mCellDay = 0;
    // Created at the first Init and kept, so a refresh shows the reward in the same control
    // instead of adding another.
    Handle<GoodsItemCtrl> m_item;
};

// OnShowWnd reads the time left, then OnReadShow starts the cells and the countdown. Cells hold
// only a day number and fetch their data from KeepSignView, whose map may be replaced while the
// window is open. Both kinds of sign-in are sent from a cell, and their result comes back through
// OnSignInRewardGet, which redraws the cells.
class UI_ActivityContinuousCheckInWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityContinuousCheckInWnd, UIPanelBase)

public:
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void InitWndOnStart() override;
    void Listen(Listening& on) override;
    Routine CreatCell();
    void InitCountDown();
    void CountDown(int32_t seconds);
    void OnSignInRewardGet(const Event::KeepSignInGetRewardResEventArgs& event);

    Bound<Node> mGrid, mCell;
    Bound<Label> mDesc, mCountDown;
    Bound<TextureCtrl> mPicture;
    Bound<ActivitySimpleCountDownCtr> CountDownCtr;
    FIELDS(mGrid, mCell, mDesc, mCountDown, mPicture, CountDownCtr)

    std::vector<Handle<CheckInCell>> m_cells;
    // Seconds left, read once per show and then counted down here by the beats of CountDownCtr.
    int32_t mLeftTime = 0;
};

REFLECT(CheckInCell);
WINDOW(UI_ActivityContinuousCheckInWnd, ui_activity_continuous_checkIn);

void UI_ActivityContinuousCheckInWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityContinuousCheckInWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // mCell is the template that CreatCell copies; it stays hidden and each copy is switched on by
    // itself.
    mCell->SetActive(false);
}

void UI_ActivityContinuousCheckInWnd::InitWndOnStart() {
    PATCHABLE(UI_ActivityContinuousCheckInWnd::InitWndOnStart);
    UIPanelBase::InitWndOnStart();
    // Without a row or with an empty text the label keeps what it already shows.
    if (const Item_t_activity* row = OpenRow(); row && !row->f_str_list().empty()) mDesc->SetText(row->f_str_list());
}

void UI_ActivityContinuousCheckInWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityContinuousCheckInWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivityContinuousCheckInWnd::OnSignInRewardGet));
}

void UI_ActivityContinuousCheckInWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivityContinuousCheckInWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Read here because InitCountDown, called from OnReadShow, already needs the value.
    mLeftTime = Clients().CActivity().GetActivityLeftTime(EActivityType::eContinuousCheckIn);
}

void UI_ActivityContinuousCheckInWnd::OnReadShow() {
    PATCHABLE(UI_ActivityContinuousCheckInWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    StartRoutine(CreatCell());
    InitCountDown();
    const Item_t_activity* row = OpenRow();
    // The picture's node is switched both ways, so a row that names no picture leaves no empty or
    // earlier one on display.
    mPicture->GetNode().SetActive(row && !row->f_Pic.empty());
    if (row && !row->f_Pic.empty()) mPicture->Show(row->f_Pic, kPictures);
    Clients().CActivity().ClearCostRpNum();
}

Routine UI_ActivityContinuousCheckInWnd::CreatCell() {
    PATCHABLE_ROUTINE(UI_ActivityContinuousCheckInWnd::CreatCell);
    const auto* days = KeepSignView::SignInfoDic();
    if (!days) co_return;
    // The view may be rebuilt by a list of open activities meanwhile, so each day is looked up by its number.
    std::vector<uint32_t> numbers;
    for (const auto& [day, info] : *days) numbers.push_back(day);
    for (const uint32_t day : numbers) {
        // Fetched anew after each wait, since a pointer taken in an earlier frame may refer to a
        // map that is gone. If days 1 to 3 were noted and the new map holds only 1 and 2, day 3 is
        // skipped and the routine goes on.
        const auto* now = KeepSignView::SignInfoDic();
        if (!now || !now->contains(day)) continue;
        Node& copy = Instantiate(*mCell, *mGrid);
        copy.SetName(std::to_string(day));
        const Handle<CheckInCell> cell = copy.GetComponent<CheckInCell>();
        // The copy is filled while still hidden, so the template's own content is not seen.
        cell->Init(now->at(day));
        copy.SetActive(true);
        m_cells.push_back(cell);
        // Repeated for each cell, so those already present are in place while the others are still
        // to come.
        if (const auto grid = mGrid->GetComponent<Grid>()) grid->Reposition();
        co_await EndOfFrame();
    }
}

void UI_ActivityContinuousCheckInWnd::InitCountDown() {
    PATCHABLE(UI_ActivityContinuousCheckInWnd::InitCountDown);
    // The time left shows at once, not only from the first beat on.
    if (mLeftTime > 0) mCountDown->SetText(CustomTime::GetTimeFormat(mLeftTime));
    // Each show adds the handler and OnHideWnd removes it; the two have to stay paired, or the
    // handler would remain registered on a hidden window. It is added before Init so that it is in
    // place when the beats begin.
    CountDownCtr->CountDownEvent.Add(Bind(this, &UI_ActivityContinuousCheckInWnd::CountDown));
    CountDownCtr->Init();
}

void UI_ActivityContinuousCheckInWnd::CountDown(int32_t seconds) {
    PATCHABLE(UI_ActivityContinuousCheckInWnd::CountDown, seconds);
    // With 2 seconds left and beats of 1, the label goes to 1 and then 0; later beats return here
    // and leave the text alone.
    if (mLeftTime <= 0) return;
    mLeftTime -= seconds;
    mCountDown->SetText(CustomTime::GetTimeFormat(mLeftTime));
}

void UI_ActivityContinuousCheckInWnd::OnSignInRewardGet(const Event::KeepSignInGetRewardResEventArgs& event) {
    PATCHABLE(UI_ActivityContinuousCheckInWnd::OnSignInRewardGet, event);
    const auto* days = KeepSignView::SignInfoDic();
    // The day may be missing from the current map, or its reward may not read; then no reward
    // window opens, but the cells are still refreshed.
    if (days && days->contains(event.Day)) {
        if (const auto reward = days->at(event.Day).Reward()) UI_ItemRewardWnd::CreateWnd({*reward});
    }
    // Runs over the cells built so far. If CreatCell is still at work, the later ones read the new
    // state when they are made.
    for (const Handle<CheckInCell>& cell : m_cells) cell->RefCell();
}

void UI_ActivityContinuousCheckInWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityContinuousCheckInWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    CountDownCtr->StopCountDown();
    // The handler is found by an equal binding, so object and method must match those given to
    // Add.
    CountDownCtr->CountDownEvent.Remove(Bind(this, &UI_ActivityContinuousCheckInWnd::CountDown));
    // Cells are destroyed and not pooled, so the next show builds them from the days valid then.
    // The handles are dropped only after the nodes they lead to are destroyed.
    for (const Handle<CheckInCell>& cell : m_cells) cell->GetNode().Destroy();
    m_cells.clear();
}

// ---- A day

void CheckInCell::Init(const SignInfo& info) {
    PATCHABLE(CheckInCell::Init, info);
    // Set first, because the label and the click handler below use it, and so do RefCell and
    // OnClickReSign later.
    mCellDay = info.Day();
    const CheckInType state = info.CurState();
    // The four states exclude one another: eCur shows the free button and the marker, eCost only
    // the make-up button, eHasGot the mask and the received tag, and eNotGet none of these.
    mBtnGet->SetActive(state == CheckInType::eCur);
    mBtnReSign->SetActive(state == CheckInType::eCost);
    mReceived->SetActive(state == CheckInType::eHasGot);
    mMask->SetActive(state == CheckInType::eHasGot);
    mCurrent->SetActive(state == CheckInType::eCur);
    if (!m_item) m_item = GoodsItemCtrl::Create(*mItemRoot);
    // If the reward does not read, the control is left as it was and the rest of the cell is still
    // filled.
    if (const auto reward = info.Reward(); reward && m_item) m_item->Show(*reward, true, {}, EGoodItemIconType::Square);
    mDayLabel->SetText(Utility::Text::FormatLocalized("第{0}天", mCellDay));
    if (!info.CurConfig->f_BgName.empty()) mBg->SetSpriteName(info.CurConfig->f_BgName);
    // The lambda holds a copy of the day number and no reference to info, which belongs to a map
    // that can be rebuilt before the click.
    WhenClicked(mBtnGet, Bind(this, [day = mCellDay] { Clients().CActivity().SendKeepSignIn(day); }));
    WhenClicked(mBtnReSign, Bind(this, &CheckInCell::OnClickReSign));
}

void CheckInCell::RefCell() {
    PATCHABLE(CheckInCell::RefCell);
    const auto* days = KeepSignView::SignInfoDic();
    // When the day is no longer in the map the cell keeps its last look.
    if (days && days->contains(mCellDay)) Init(days->at(mCellDay));
}

void CheckInCell::OnClickReSign() {
    PATCHABLE(CheckInCell::OnClickReSign);
    const auto* days = KeepSignView::SignInfoDic();
    if (!days || !days->contains(mCellDay)) return;
    const SignInfo& info = days->at(mCellDay);
    // Asked again at the click, since the day may have been made up or the map rebuilt after the
    // button was drawn.
    if (info.CurState() != CheckInType::eCost) return;
    // Checked before the question is put, so nobody is asked to agree to a price they cannot pay.
    if (!info.IsEnough()) return UIMessageMgr::ShowMessageTips(Localized("货币不足"));
    const std::optional<ItemInfo> cost = info.CostItem();
    // Either the price or its item row can be missing; the text then falls back to a count of 0 or
    // an empty name.
    const auto item = cost ? Config_t_item::Instance()->GetConfig(cost->m_nItemID) : nullptr;
    const std::string text = Utility::Text::FormatLocalized(
        "是否消耗[39fdff]{0}[-]*[39fdff]{1}[-]补签", cost ? cost->m_nCount : 0, item ? item->f_Name() : std::string());
    // Nothing is sent until the player agrees. The box outlives this call, so its callback takes
    // the day number and not the reference to info.
    UIMessageMgr::ShowMessageBox(MsgBoxType::OKAndCancel, Localized("提示"), text,
                                 Bind(this, [day = mCellDay] { Clients().CActivity().SendKeepReSignIn(day); }));
}

}  // namespace Modules::UI
