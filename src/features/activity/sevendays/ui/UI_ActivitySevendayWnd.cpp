// The seven-day event's window: its three pages chosen by tabs, the event's time left, and the rewards that its claims
// bring. The window asks the activity system for every claim and redraws its pages from the events of the replies.
#include <algorithm>

#include "commons/function/FunctionOpen.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/items/ClientItem.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/ItemPriceCtr.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Text.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_sevendays_exchange.h"
#include "data/tables/Config_t_activity_sevendays_online.h"
#include "data/tables/Config_t_functions.h"
#include "data/tables/Config_t_task.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/sevendays/ui/SevenDayPages.h"
#include "features/activity/sevendays/ui/UI_ActivitySevendayWnd.h"
#include "features/task/ClientTask.h"
#include "features/task/TaskEvents.h"
#include "features/task/ui/UI_TaskWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;
using namespace Client;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

namespace {

constexpr const char* kPictures = "Activity";
constexpr const char* kEffects = "Icon_UI/";
constexpr const char* kStampEffect = "7ri_song";
// The login day drawn in gold; its picture, backgrounds and label colour differ from those of the
// other days.
constexpr uint32_t kBigDay = 7;
constexpr Color kPaleGold{255 / 255.f, 246 / 255.f, 135 / 255.f, 1};
constexpr Color kGreyLabel{0.62f, 0.62f, 0.66f, 1};
constexpr int kTabDotDepth = 50;
constexpr Vec3 kPageTabDot{78, 20, 0};
constexpr Vec3 kDayTabDot{26, 30, 0};
/// The extra objects of a day tab: its lock cover, its all-done mark and its two not-yet-done looks.
constexpr size_t kLockCover = 0;
// From this index on a tab holds its finished and unfinished looks: this one shows when the day is
// done, the ones after it while it is not.
constexpr size_t kDoneMark = 1;

// Counted from 1, as the tab manager's selection is, while TagArray counts from 0: TimeReward is 1
// but its tab is entry 0.
enum SevenDayActivityPageState { TimeReward = 1, TargetGroup = 2, HelpingExchange = 3 };

// Both outcomes set a colour, so a cell that is reused or refreshed loses the black of an earlier
// taken reward.
void Tint(Sprite& sprite, bool taken) {
    sprite.SetColor(taken ? Color::kBlack : Color::kWhite);
}

/// The reward window for a reward text, reported to analytics.
void ShowGetRewardWnd(const std::string& rewards) {
    // Parsed once for both uses, so analytics and the reward window get the same list.
    const std::vector<ItemInfo> items = ParseRewards(rewards);
    AnalyticsManager::Instance().Send_SevenDay(AnalyticsManager::TransStructs(items));
    UI_ItemRewardWnd::CreateWnd(items);
}

/// The item cell made once under `root`.
GoodsItemCtrl& IconUnder(Handle<GoodsItemCtrl>& icon, Node& root) {
    // The handle belongs to the caller and is filled on the first call. The node is activated on
    // every call, because the owner's Clear may have hidden the icon since.
    if (!icon) icon = GoodsItemCtrl::Create(root);
    icon->GetNode().SetActive(true);
    return *icon;
}

/// Claims carry their row's id in one byte: a row beyond it cannot be claimed, and is not sent as another.
std::optional<uint8_t> WireId(uint32_t id) {
    // 255 is the last id that passes. A bare cast would turn 256 into 0 and 257 into 1; callers
    // get an empty result instead and send nothing.
    if (id <= UINT8_MAX) return static_cast<uint8_t>(id);
    Log::Warning("the seven-day row {} cannot be claimed: its id does not fit a byte", id);
    return std::nullopt;
}

// The pages keep subtracting beats after the event has ended, so a value such as -5 can arrive
// here and is shown as 0.
std::string LeftTimeText(int32_t seconds) {
    return CustomTime::GetTimeFormat(std::max(0, seconds));
}

}  // namespace

REFLECT(SevenDayActivityLoginCell);
REFLECT(SevenDayActivityLoginRewardArea);
REFLECT(SevenDayTimeProgressStamp);
REFLECT(SevenDayActivityProgressAreaCtr);
REFLECT(SevenDayTimeRewardGroupCtr);
REFLECT(SevenDayAcitvityProgressStamp);
REFLECT(TaskProgressAreaCtr);
REFLECT(SevenDayActivityTaskAreaCtr);
REFLECT(SevenDayTargetGroupCtr);
REFLECT(SevenDayExchangeCell);
REFLECT(HelpingNovicesPanelCtr);
WINDOW(UI_ActivitySevendayWnd, ui_activity_sevenday);

namespace {

// LeftTime is 0 while the event is not open and negative once it is over, so only a positive value
// keeps the entry on the HUD.
bool IsSevenDaysShown() {
    return Clients().CActivity().IsTargetAcitivtyOpen(EActivityType::eSevendays) && SevenDaysView::LeftTime() > 0;
}

// The icon's visibility and its count both come from LeftTime, so the two agree about when the
// event ends.
const HUDEntry kSevenDays =
    HUDEntry::Of(HUDIconEnum::hud_activity_sevendays, {.open = UI_ActivitySevendayWnd::CreatUI,
                                                       .isActivityOpen = IsSevenDaysShown,
                                                       .secondsLeft = [] { return SevenDaysView::LeftTime(); }});

}  // namespace

// ---- The window

void UI_ActivitySevendayWnd::CreatUI() {
    PATCHABLE_STATIC(UI_ActivitySevendayWnd::CreatUI);
    UIManager::ShowUISync(UIFlag::ui_activity_sevenday);
}

// Wiring done once for the window's life. All three pages receive the same ticker before any of
// them subscribes to it. The tab handler added here stays, unlike the handlers that the pages add
// on each showing and remove on each hiding.
void UI_ActivitySevendayWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivitySevendayWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    mSevenDayTimeRewardGroup->OnAwake(CountDownCtr);
    mNoviceTargetGroup->OnAwake(CountDownCtr);
    mHelpingNovicesGroup->OnAwake(CountDownCtr);
    WhenClicked(btnClose, Bind(this, &UI_ActivitySevendayWnd::OnClose));
    mTagManager->onChooseHandle.Add(Bind(this, &UI_ActivitySevendayWnd::OnTagChooseHandle));
}

void UI_ActivitySevendayWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivitySevendayWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivitySevendayWnd::OnLoginReward));
    on.Event(Bind(this, &UI_ActivitySevendayWnd::OnOnlineReward));
    on.Event(Bind(this, &UI_ActivitySevendayWnd::OnExchange));
    on.Event(Bind(this, &UI_ActivitySevendayWnd::OnStamp));
    on.Event(Bind(this, &UI_ActivitySevendayWnd::OnCommitTask));
    // The other handlers name their event by their parameter; OnAllActivity takes none, so the
    // event's type is spelled out.
    on.Event<Event::AllActivityDataPushEventArgs>(Bind(this, &UI_ActivitySevendayWnd::OnAllActivity));
}

// The order matters: the ticker is initialised before InitPanel subscribes the pages to it, and a
// page is chosen before the pages are filled.
void UI_ActivitySevendayWnd::OnReadShow() {
    PATCHABLE(UI_ActivitySevendayWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    InitTagName();
    InitCountDwonCtr();
    // Choosing first means that the time page is active when its routines start, while the target
    // page is prepared hidden and makes its task cells only when Show brings it forward.
    ChangeTag(TimeReward);
    InitPanel();
}

void UI_ActivitySevendayWnd::OnHideWnd() {
    PATCHABLE(UI_ActivitySevendayWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // The beat stops with the window, however it is hidden.
    CountDownCtr->StopCountDown();
    // Each page drops its count-down handler here. OnReadShow subscribes them again, so leaving a
    // page out would add its handler once more at every showing.
    mHelpingNovicesGroup->HelpingNovicesItemClear();
    mSevenDayTimeRewardGroup->Clear();
    mNoviceTargetGroup->CelarDayTarget();
}

void UI_ActivitySevendayWnd::InitTagName() {
    PATCHABLE(UI_ActivitySevendayWnd::InitTagName);
    const std::vector<std::string> names = SevenDaysView::StrArray();
    const auto& tabs = mTagManager->TagArray();
    for (size_t i = 0; i < tabs.size(); ++i) {
        UI_Tag_Cell& tab = *tabs[i].m_Cell;
        // The chosen and unchosen looks are separate nodes with a label each, so both get the
        // name; otherwise it would change as the tab is pressed. Tabs beyond the texts given keep
        // the label they have.
        if (i < names.size()) {
            for (Node* look : {&*tab.m_Selected, &*tab.m_Unselected}) {
                if (const Handle<Node> label = look->Find("_@Label")) label->GetComponent<Label>()->SetText(names[i]);
            }
        }
        // Only the first two tabs have a red dot; the exchange tab and any later one get a null
        // key and are passed over.
        const char* key = i == 0   ? RedPointType::ActivitySevenDay_SignIn
                          : i == 1 ? RedPointType::ActivitySevenDay_NewPlayerTarget
                                   : nullptr;
        if (key) UI_RedPoint::Create(tab.GetNode(), kTabDotDepth, kPageTabDot, SystemType::ActivitySevenDay, key);
    }
}

void UI_ActivitySevendayWnd::InitCountDwonCtr() {
    PATCHABLE(UI_ActivitySevendayWnd::InitCountDwonCtr);
    CountDownCtr->Init();
}

// Switches the pages itself and then moves the tab's selection. The page is right whether or not
// the selection raises onChooseHandle, since handling the same page twice gives the same result.
void UI_ActivitySevendayWnd::ChangeTag(int page) {
    PATCHABLE(UI_ActivitySevendayWnd::ChangeTag, page);
    OnTagChooseHandle(page);
    mTagManager->SetSelectedIndex(page);
}

// Exactly one page shows for 1, 2 or 3, and none for another value. The target page goes through
// Show because coming to the front also resumes its unfinished cells.
void UI_ActivitySevendayWnd::OnTagChooseHandle(int page) {
    PATCHABLE(UI_ActivitySevendayWnd::OnTagChooseHandle, page);
    mSevenDayTimeRewardGroup->GetNode().SetActive(page == TimeReward);
    mNoviceTargetGroup->Show(page == TargetGroup);
    mHelpingNovicesGroup->Show(page == HelpingExchange);
}

void UI_ActivitySevendayWnd::InitPanel() {
    PATCHABLE(UI_ActivitySevendayWnd::InitPanel);
    mSevenDayTimeRewardGroup->InitArea();
    mHelpingNovicesGroup->Init();
    mNoviceTargetGroup->Init();
}

void UI_ActivitySevendayWnd::OnClose() {
    PATCHABLE(UI_ActivitySevendayWnd::OnClose);
    CountDownCtr->StopCountDown();
    UIManager::HideUIWnd(UIFlag::ui_activity_sevenday);
}

// The cell redraws from the player's record, so the record must already hold the taken day when
// this event is raised. A day without a row is ignored entirely.
void UI_ActivitySevendayWnd::OnLoginReward(const Event::GetSevenDaysLoginRewardResEventArgs& event) {
    PATCHABLE(UI_ActivitySevendayWnd::OnLoginReward, event);
    const auto day = SevenDaysView::GetInfo(event.RewardID);
    if (!day) return;
    ShowGetRewardWnd(day->RewardText());
    mSevenDayTimeRewardGroup->RefLoginRewardCell(*day);
}

// An id without a row only skips the reward window; the refreshes still run. The shop's currency
// is redrawn because the reward may have changed what the player holds.
void UI_ActivitySevendayWnd::OnOnlineReward(const Event::SevenDaysOnlineRewardResEventArgs& event) {
    PATCHABLE(UI_ActivitySevendayWnd::OnOnlineReward, event);
    if (const auto reward = SevenDaysView::OnlineInfo(event.RewardID)) ShowGetRewardWnd(reward->RewardConfig());
    mSevenDayTimeRewardGroup->RefOnLineRewardCell(event.RewardID);
    mHelpingNovicesGroup->RefCurrency();
}

void UI_ActivitySevendayWnd::OnExchange(const Event::GetActivitySevenDaysExchangeResEventArgs& event) {
    PATCHABLE(UI_ActivitySevendayWnd::OnExchange, event);
    if (const auto offer = SevenDaysView::ExchangeInfo(event.ExchangeID)) ShowGetRewardWnd(offer->RewardConfig());
    // The whole shop is redrawn, since an exchange changes both the offer's stock and the currency
    // shown above the list.
    mHelpingNovicesGroup->RefAll();
}

// Shows the row's reward list directly, without ShowGetRewardWnd, so this claim makes no analytics
// call here.
void UI_ActivitySevendayWnd::OnStamp(const Event::GetSevenDaysActiveRewardResEventArgs& event) {
    PATCHABLE(UI_ActivitySevendayWnd::OnStamp, event);
    if (const auto stamp = SevenDaysView::TargetInfo(event.RewardID))
        UI_ItemRewardWnd::CreateWnd(stamp->RewardsListInfo());
    mNoviceTargetGroup->RefProgressArea();
    mHelpingNovicesGroup->RefCurrency();
}

void UI_ActivitySevendayWnd::OnCommitTask(const Event::CommitTaskResEventArgs& event) {
    PATCHABLE(UI_ActivitySevendayWnd::OnCommitTask, event);
    // An id of 0 names no task, so there is neither a reward to show nor anything to refresh.
    if (event.TaskId == 0) return;
    std::vector<ItemInfo> rewards;
    // Only id and count are copied from the task's rewards; the other fields of ItemInfo keep
    // their defaults.
    for (const auto& item : Clients().CTask().GetTaskRewardById(event.TaskId))
        rewards.push_back({.m_nItemID = item->ItemID(), .m_nCount = item->Count()});
    UI_ItemRewardWnd::CreateWnd(rewards);
    mNoviceTargetGroup->RefTaskArea();
    mHelpingNovicesGroup->RefCurrency();
}

// A push can change login days, time online, unlocked task days and stock at once, so every page
// is refreshed. RefTaskArea is the call that uncovers newly unlocked days.
void UI_ActivitySevendayWnd::OnAllActivity() {
    PATCHABLE(UI_ActivitySevendayWnd::OnAllActivity);
    mSevenDayTimeRewardGroup->RefAll();
    mNoviceTargetGroup->RefTaskArea();
    mHelpingNovicesGroup->RefAll();
}

// ---- The time-reward page

void SevenDayTimeRewardGroupCtr::OnAwake(Handle<ActivitySimpleCountDownCtr> ticker) {
    PATCHABLE(SevenDayTimeRewardGroupCtr::OnAwake, ticker);
    m_CountDown = ticker;
    m_RewardArea->OnAwake();
}

void SevenDayTimeRewardGroupCtr::InitArea() {
    PATCHABLE(SevenDayTimeRewardGroupCtr::InitArea);
    m_Progress->InitProgressArea();
    m_RewardArea->Init();
    mLeftTime = SevenDaysView::LeftTime();
    // Taking off 0 draws the time at once, so the label does not wait for the first beat.
    RefreshCountDown(0);
    m_CountDown->CountDownEvent.Add(Bind(this, &SevenDayTimeRewardGroupCtr::RefreshCountDown));
    // The first picture belongs to this page and the second to the target page. A short list or an
    // empty name leaves the image untouched.
    const std::vector<std::string> pics = SevenDaysView::Pics();
    if (!pics.empty() && !pics[0].empty()) mKVImg->Show(pics[0], kPictures);
}

// `seconds` is the amount to take off, not the time left: at 3600, a beat of 1 leaves 3599.
void SevenDayTimeRewardGroupCtr::RefreshCountDown(int32_t seconds) {
    PATCHABLE(SevenDayTimeRewardGroupCtr::RefreshCountDown, seconds);
    mLeftTime -= seconds;
    mTimeCount->SetText(LeftTimeText(mLeftTime));
}

void SevenDayTimeRewardGroupCtr::RefLoginRewardCell(const SevenDaysInfo& info) {
    PATCHABLE(SevenDayTimeRewardGroupCtr::RefLoginRewardCell, info);
    m_RewardArea->RefCellInfo(info);
}

void SevenDayTimeRewardGroupCtr::RefOnLineRewardCell(uint32_t id) {
    PATCHABLE(SevenDayTimeRewardGroupCtr::RefOnLineRewardCell, id);
    m_Progress->RefOnlineStampList(id);
}

void SevenDayTimeRewardGroupCtr::RefAll() {
    PATCHABLE(SevenDayTimeRewardGroupCtr::RefAll);
    m_RewardArea->RefAllRewardCell();
    m_Progress->RefAll();
    // Replaces the local count with the clock's value, which corrects any drift. The label is not
    // redrawn here and follows at the next beat.
    mLeftTime = SevenDaysView::LeftTime();
}

void SevenDayTimeRewardGroupCtr::Clear() {
    PATCHABLE(SevenDayTimeRewardGroupCtr::Clear);
    // The bound handler must match the one added in InitArea, the same method on the same object,
    // for the removal to find it.
    m_CountDown->CountDownEvent.Remove(Bind(this, &SevenDayTimeRewardGroupCtr::RefreshCountDown));
    m_RewardArea->ClearCell();
    m_Progress->Clear();
    mKVImg->Clear();
}

// ---- Login days

void SevenDayActivityLoginRewardArea::OnAwake() {
    PATCHABLE(SevenDayActivityLoginRewardArea::OnAwake);
    mDemoCell->SetActive(false);
}

void SevenDayActivityLoginRewardArea::Init() {
    PATCHABLE(SevenDayActivityLoginRewardArea::Init);
    m_building.Stop();
    m_building = StartRoutine(SetCellList());
}

// Makes or refills one cell a frame, which spreads the cost of instantiating them over several
// frames.
Routine SevenDayActivityLoginRewardArea::SetCellList() {
    PATCHABLE_ROUTINE(SevenDayActivityLoginRewardArea::SetCellList);
    m_inUse.clear();
    const std::vector<Node*> slots = mSlots->Children();
    for (size_t i = 0; i < slots.size(); ++i) {
        // Slots count from 0 and days from 1, so seven slots ask for days 1 to 7.
        const auto day = SevenDaysView::GetInfo(static_cast<uint32_t>(i + 1));
        if (!day) {
            Log::Error("SevenDayActivityLoginRewardArea SetRewardCellList, info is null : {}", i + 1);
            continue;
        }
        if (m_poolCell.size() <= i) {
            Node& cell = Instantiate(*mDemoCell, *slots[i]);
            m_poolCell.push_back(cell.GetComponent<SevenDayActivityLoginCell>());
        }
        const Handle<SevenDayActivityLoginCell> cell = m_poolCell[i];
        cell->GetNode().SetName(std::to_string(day->Day()));
        cell->SetCellInfo(*day);
        cell->GetNode().SetLocalPosition({0, 0, 0});
        cell->GetNode().SetActive(true);
        // Listed before the wait, so a reply that arrives between two frames already refreshes
        // this cell.
        m_inUse.push_back(cell);
        co_await EndOfFrame();
    }
}

// Offers the day to every shown cell and lets each compare it with its own. A day whose cell is
// not built yet is passed over without harm, as building reads the state afresh.
void SevenDayActivityLoginRewardArea::RefCellInfo(const SevenDaysInfo& info) {
    PATCHABLE(SevenDayActivityLoginRewardArea::RefCellInfo, info);
    for (const Handle<SevenDayActivityLoginCell>& cell : m_inUse) cell->ChangeState(info);
}

void SevenDayActivityLoginRewardArea::RefAllRewardCell() {
    PATCHABLE(SevenDayActivityLoginRewardArea::RefAllRewardCell);
    for (const SevenDaysInfo& day : SevenDaysView::ActivitySevenDayInfoDic()) RefCellInfo(day);
}

void SevenDayActivityLoginRewardArea::ClearCell() {
    PATCHABLE(SevenDayActivityLoginRewardArea::ClearCell);
    // Stopped before the list is emptied; a routine still running would put another cell into it
    // on the next frame.
    m_building.Stop();
    for (const Handle<SevenDayActivityLoginCell>& cell : m_inUse) cell->Clear();
    m_inUse.clear();
}

uint32_t SevenDayActivityLoginCell::Day() const {
    SCRIPT_CALLABLE(SevenDayActivityLoginCell::Day);
    return mCurDay;
}

void SevenDayActivityLoginCell::SetCellInfo(const SevenDaysInfo& info) {
    PATCHABLE(SevenDayActivityLoginCell::SetCellInfo, info);
    // Set before ChangeState at the end, which ignores any day other than this one and would
    // otherwise leave the cell undrawn.
    mCurDay = info.Day();
    const bool big = mCurDay == kBigDay;
    // Ordinary days use their number as the picture's name, so day 3 loads "3"; the seventh has a
    // picture of its own.
    mDayPic->Show(big ? "gold_7" : std::to_string(mCurDay), kPictures);
    mBg->SetSpriteName(big ? "seven_days_gold_bg" : "seven_days_bg");
    mItemBg->SetSpriteName(big ? "item_cell_gold_bg" : "item_cell_bg");
    mTxtDay->SetText(Utility::Text::FormatLocalized("第{0}天", mCurDay));
    if (const auto item = info.Item()) IconUnder(m_icon, *mItem).Show(*item, true, {}, EGoodItemIconType::Square);
    WhenClicked(mReceiveBtn, Bind(this, &SevenDayActivityLoginCell::OnClickReceive));
    ChangeState(info);
}

// Before the day is reached the button is hidden and a line tells how many login days are needed.
// A waiting reward shows the button, and a taken one keeps it, blackened and with the text for
// taken.
void SevenDayActivityLoginCell::ChangeState(const SevenDaysInfo& info) {
    PATCHABLE(SevenDayActivityLoginCell::ChangeState, info);
    if (info.Day() != mCurDay) return;
    const ActivitySevenDaysState state = info.State();
    const bool taken = state == ActivitySevenDaysState::HasGot;
    // Every state sets every part, so that a cell shows its day's state whatever it showed before.
    for (Sprite* sprite : {&*mBg, &*mReceiveBtn, &*mItemPic}) Tint(*sprite, taken);
    // The day picture's sprite sits somewhere under the picture's node, so it is searched for, and
    // a missing one is tolerated.
    if (const Handle<Sprite> picture = mDayPic->GetNode().GetComponentInTree<Sprite>()) Tint(*picture, taken);
    mTxtDay->SetColor(mCurDay == kBigDay && !taken ? kPaleGold : Color::kWhite);
    mHasGotTag->SetActive(taken);
    mDisDay->SetColor(taken ? kGreyLabel : Color::kWhite);
    mBtnLab->SetColor(taken ? kGreyLabel : Color::kWhite);
    mBtnLab->SetText(Localize(taken ? "已领取" : "领取"));
    mReceiveBtn->GetNode().SetActive(state != ActivitySevenDaysState::NoEnough);
    mDisDay->SetText(state == ActivitySevenDaysState::NoEnough
                         ? Utility::Text::FormatLocalized("登录{0}天可领", mCurDay)
                         : std::string());
}

// The button stays visible after the reward is taken, so the state is asked again at the click and
// only a waiting reward is claimed. Nothing changes on the cell here; the reply's event redraws
// it.
void SevenDayActivityLoginCell::OnClickReceive() {
    PATCHABLE(SevenDayActivityLoginCell::OnClickReceive);
    const auto day = SevenDaysView::GetInfo(mCurDay);
    if (!day || day->State() != ActivitySevenDaysState::HasReward) return;
    if (const auto id = WireId(mCurDay)) Clients().CActivity().SendGetActivitySevenDaysLoginReward(*id);
}

void SevenDayActivityLoginCell::Clear() {
    PATCHABLE(SevenDayActivityLoginCell::Clear);
    mDayPic->Clear();
    if (m_icon) m_icon->Hide();
}

// ---- Time online

void SevenDayActivityProgressAreaCtr::InitProgressArea() {
    PATCHABLE(SevenDayActivityProgressAreaCtr::InitProgressArea);
    // Stops an earlier build and destroys its stamps, so calling this again does not leave two
    // sets on the bar.
    Clear();
    mDemoStamp->SetActive(false);
    m_building = StartRoutine(SetProgressStampList());
}

Routine SevenDayActivityProgressAreaCtr::SetProgressStampList() {
    PATCHABLE_ROUTINE(SevenDayActivityProgressAreaCtr::SetProgressStampList);
    // Invisible while the slider's value jumps about to place the stamps; ShowProgress makes it
    // white again at the end.
    mTopSliderSprite->SetColor(Color::kClear);
    for (const OnlineActivityInfo& reward : SevenDaysView::OnLineActivityInfoDic()) {
        // The slider serves as a ruler: the value is set to the reward's place, and the stamp then
        // copies the position of the node that marks the current value. A reward at 0.5 lands
        // where the bar would be half full.
        mSliderProgress->SetValue(reward.CurPointValue());
        Node& copy = Instantiate(*mDemoStamp, mSliderProgress->GetNode());
        copy.SetLocalPosition(mCurProgressValue->LocalPosition());
        copy.SetName(std::to_string(reward.RewardID()));
        const Handle<SevenDayTimeProgressStamp> stamp = copy.GetComponent<SevenDayTimeProgressStamp>();
        stamp->InitCell(reward);
        copy.SetActive(true);
        mOnLineRewardStampList.push_back(stamp);
        co_await EndOfFrame();
    }
    ShowProgress();
}

// With 5400 seconds online and a last reward at 7200, the bar stands at 0.75 and the text reads
// 90min.
void SevenDayActivityProgressAreaCtr::ShowProgress() {
    PATCHABLE(SevenDayActivityProgressAreaCtr::ShowProgress);
    const uint32_t online = Clients().CActivity().OnlineTime();
    const uint32_t max = SevenDaysView::OnlineMaxTargetValue();
    // Without rewards the maximum is 0, and the bar is empty instead of dividing by it. Time
    // beyond the last reward is held at a full bar.
    mSliderProgress->SetValue(max == 0 ? 0.f : std::min(1.f, static_cast<float>(online) / static_cast<float>(max)));
    // Undoes the clear colour set when the build began, so the fill appears only once its value is
    // the player's own.
    mTopSliderSprite->SetColor(Color::kWhite);
    mProgressValue->SetText(Utility::Text::FormatLocalized("{0}min", online / 60));
}

void SevenDayActivityProgressAreaCtr::RefAll() {
    PATCHABLE(SevenDayActivityProgressAreaCtr::RefAll);
    for (const Handle<SevenDayTimeProgressStamp>& stamp : mOnLineRewardStampList) stamp->RefCell();
    // During the build the slider is still placing stamps; setting it now could put the next one
    // in the wrong place. The routine calls ShowProgress itself when it ends.
    if (!m_building.IsRunning()) ShowProgress();
}

void SevenDayActivityProgressAreaCtr::RefOnlineStampList(uint32_t id) {
    PATCHABLE(SevenDayActivityProgressAreaCtr::RefOnlineStampList, id);
    for (const Handle<SevenDayTimeProgressStamp>& stamp : mOnLineRewardStampList) stamp->RefCell(id);
}

void SevenDayActivityProgressAreaCtr::Clear() {
    PATCHABLE(SevenDayActivityProgressAreaCtr::Clear);
    // The routine appends to the list that the loop below walks and empties, so it has to stop
    // first. These stamps are destroyed, not pooled, and are made anew at the next showing.
    m_building.Stop();
    for (const Handle<SevenDayTimeProgressStamp>& stamp : mOnLineRewardStampList) {
        stamp->Clear();
        stamp->GetNode().Destroy();
    }
    mOnLineRewardStampList.clear();
}

void SevenDayTimeProgressStamp::InitCell(const OnlineActivityInfo& info) {
    PATCHABLE(SevenDayTimeProgressStamp::InitCell, info);
    // RefCell finds its row by this id, so it must be set before the call at the end.
    mCurID = info.RewardID();
    if (const auto reward = info.Reward())
        IconUnder(m_icon, *mCellItem)
            .Show(*reward, false, Bind(this, &SevenDayTimeProgressStamp::OnClickItem), EGoodItemIconType::Square);
    // Whole minutes, rounded down: 1800 seconds read 30min and 90 seconds read 1min.
    mTargetProgressValue->SetText(Utility::Text::FormatLocalized("{0}min", info.config->f_OnlineTime / 60));
    RefCell();
}

void SevenDayTimeProgressStamp::RefCell(uint32_t id) {
    PATCHABLE(SevenDayTimeProgressStamp::RefCell, id);
    if (id == mCurID) RefCell();
}

// Looks the row up again and sets every part for its state. The point is lit as soon as the time
// is reached, and stays lit once taken; the effect plays only while the reward waits.
void SevenDayTimeProgressStamp::RefCell() {
    PATCHABLE(SevenDayTimeProgressStamp::RefCell);
    const auto info = SevenDaysView::OnlineInfo(mCurID);
    if (!info) return;
    const OnLineRewardCellState state = info->CurState();
    mDarkPoint->SetActive(state == OnLineRewardCellState::NoMeetConditions);
    mLightPoint->SetActive(state != OnLineRewardCellState::NoMeetConditions);
    mBg->SetSpriteName(state == OnLineRewardCellState::HasReward ? "login_item_bg" : "login_item_bg2");
    mReceivedTag->SetActive(state == OnLineRewardCellState::HasGotReward);
    if (state == OnLineRewardCellState::HasReward) {
        mEffectCtr->Show(kStampEffect, kEffects, false, true);
    } else {
        // Cleared in both other states, so the effect stops as soon as the reward is taken.
        mEffectCtr->Clear();
    }
    const bool taken = state == OnLineRewardCellState::HasGotReward;
    mTargetProgressValue->SetColor(state == OnLineRewardCellState::NoMeetConditions ? kGreyLabel : Color::kWhite);
    Tint(*mBg, taken);
    Tint(*mItemImg, taken);
}

// Only a waiting reward is claimed. Before the time is reached, and after the reward is taken, the
// click opens the item's details instead.
void SevenDayTimeProgressStamp::OnClickItem() {
    PATCHABLE(SevenDayTimeProgressStamp::OnClickItem);
    const auto info = SevenDaysView::OnlineInfo(mCurID);
    if (!info) return;
    if (info->CurState() == OnLineRewardCellState::HasReward) {
        if (const auto id = WireId(mCurID)) Clients().CActivity().SendGetActivitySevenDaysOnlineReward(*id);
        return;
    }
    if (const auto reward = info->Reward())
        UI_ItemInfoWnd::CreateWnd(reward->m_nItemID, reward->m_nCount, reward->m_nMatune);
}

void SevenDayTimeProgressStamp::Clear() {
    PATCHABLE(SevenDayTimeProgressStamp::Clear);
    if (m_icon) m_icon->Hide();
    mEffectCtr->Clear();
}

// ---- The target page

void SevenDayTargetGroupCtr::OnAwake(Handle<ActivitySimpleCountDownCtr> ticker) {
    PATCHABLE(SevenDayTargetGroupCtr::OnAwake, ticker);
    m_CountDown = ticker;
    m_TaskProgressAreaCtr->OnAwake();
}

// Prepares the page at every showing, even while another tab is in front. It pairs with
// CelarDayTarget, which removes both handlers added here.
void SevenDayTargetGroupCtr::Init() {
    PATCHABLE(SevenDayTargetGroupCtr::Init);
    mLeftTime = SevenDaysView::LeftTime();
    RefreshCountDown(0);
    m_CountDown->CountDownEvent.Add(Bind(this, &SevenDayTargetGroupCtr::RefreshCountDown));
    StartRoutine(m_TaskProgressAreaCtr->InitArea());
    mDayTagManager->onChooseHandle.Add(Bind(this, &SevenDayTargetGroupCtr::OnTaskTagChooseHandle));
    mTaskArea->Init();
    // Redraws the cells if all exist. Otherwise it starts making them only if the page is visible,
    // and Show calls it again when the page comes forward.
    mTaskArea->ResumeCreation();
    InitTaskTagGroup();
    CheckTaskGroup();
    const std::vector<std::string> pics = SevenDaysView::Pics();
    if (pics.size() > 1 && !pics[1].empty()) mTargetKVImg->Show(pics[1], kPictures);
    // Comes last, when the handler, the locks and the day marks are in place. Each showing starts
    // at day 1, whatever was chosen before.
    mDayTagManager->SetSelectedIndex(1);
}

void SevenDayTargetGroupCtr::Show(bool show) {
    PATCHABLE(SevenDayTargetGroupCtr::Show, show);
    // Activated before the call below, because ResumeCreation starts no routine while its node is
    // inactive.
    mGroup->SetActive(show);
    if (show) mTaskArea->ResumeCreation();
}

void SevenDayTargetGroupCtr::OnTaskTagChooseHandle(int day) {
    PATCHABLE(SevenDayTargetGroupCtr::OnTaskTagChooseHandle, day);
    // The tab's index is the day itself, both counted from 1, so no offset is needed.
    mTaskArea->SwitchPage(static_cast<uint32_t>(day));
}

void SevenDayTargetGroupCtr::RefreshCountDown(int32_t seconds) {
    PATCHABLE(SevenDayTargetGroupCtr::RefreshCountDown, seconds);
    mLeftTime -= seconds;
    mCountDown->SetText(LeftTimeText(mLeftTime));
}

void SevenDayTargetGroupCtr::InitTaskTagGroup() {
    PATCHABLE(SevenDayTargetGroupCtr::InitTaskTagGroup);
    const uint32_t unlocked = Clients().CActivity().SevenDaysData.m_nUnlockTaskIndex;
    const auto& tabs = mDayTagManager->TagArray();
    for (size_t i = 0; i < tabs.size(); ++i) {
        UI_Tag_Cell& tab = *tabs[i].m_Cell;
        // A tab without a cover object is skipped whole: it gets neither a lock nor a red dot
        // here.
        if (tab.ExpandObjectArray.size() <= kLockCover) continue;
        Node& cover = *tab.ExpandObjectArray[kLockCover];
        // The cover lies on locked days and answers a click with the message that the day is not
        // open yet.
        WhenClicked(cover, Bind(this, [] { UIMessageMgr::ShowMessageTips(Localize("暂未开启")); }));
        // With 3 days unlocked, tabs 0 to 2 are open; tab 3 would need 4 and stays covered.
        const bool open = unlocked >= i + 1;
        // Set on every refresh, so that a cell of another role or an earlier day shows what holds now.
        cover.SetActive(!open);
        // Only open days get a dot. The day number completes the key, so every tab follows its own
        // count.
        if (open)
            UI_RedPoint::Create(tab.GetNode(), kTabDotDepth, kDayTabDot, SystemType::ActivitySevenDay,
                                Utility::Text::Format(RedPointType::ActivitySevenDay_NewPlayerTarget_Day_, i + 1));
    }
}

void SevenDayTargetGroupCtr::CheckTaskGroup() {
    PATCHABLE(SevenDayTargetGroupCtr::CheckTaskGroup);
    const auto days = SevenDaysView::SevenDayActivityTaskConfigDic();
    const auto& tabs = mDayTagManager->TagArray();
    for (size_t i = 0; i < tabs.size(); ++i) {
        const auto& extra = tabs[i].m_Cell->ExpandObjectArray;
        const auto day = std::ranges::find(days, static_cast<uint32_t>(i + 1), &SevenDayActivityTaskConfig::Day);
        // A day without a row counts as done, as does one without tasks, since FinishAll is true
        // for it.
        const bool done = day == days.end() || day->FinishAll();
        // Entry 0, the lock cover, is left to InitTaskTagGroup. With four entries, entry 1 shows
        // when the day is done, and 2 and 3 while it is not.
        for (size_t k = kDoneMark; k < extra.size(); ++k) extra[k]->SetActive(k == kDoneMark ? done : !done);
    }
}

// Runs after a task's reward and after a push. Either can change the locks, the task list, the
// progress item's count and the done marks, so all are redrawn together.
void SevenDayTargetGroupCtr::RefTaskArea() {
    PATCHABLE(SevenDayTargetGroupCtr::RefTaskArea);
    InitTaskTagGroup();
    mTaskArea->FinishTaskRef();
    m_TaskProgressAreaCtr->SetProgressValue();
    m_TaskProgressAreaCtr->RefProgressArea();
    CheckTaskGroup();
    mLeftTime = SevenDaysView::LeftTime();
}

void SevenDayTargetGroupCtr::RefProgressArea() {
    PATCHABLE(SevenDayTargetGroupCtr::RefProgressArea);
    m_TaskProgressAreaCtr->RefProgressArea();
}

void SevenDayTargetGroupCtr::CelarDayTarget() {
    PATCHABLE(SevenDayTargetGroupCtr::CelarDayTarget);
    // Stops the making of cells, which otherwise could go on after the page has been cleared.
    mTaskArea->TaskClear();
    m_TaskProgressAreaCtr->Clear();
    mTargetKVImg->Clear();
    mDayTagManager->onChooseHandle.Remove(Bind(this, &SevenDayTargetGroupCtr::OnTaskTagChooseHandle));
    m_CountDown->CountDownEvent.Remove(Bind(this, &SevenDayTargetGroupCtr::RefreshCountDown));
}

// ---- The task list

void SevenDayActivityTaskAreaCtr::Init() {
    PATCHABLE(SevenDayActivityTaskAreaCtr::Init);
    size_t most = 0;
    for (const SevenDayActivityTaskConfig& day : SevenDaysView::SevenDayActivityTaskConfigDic())
        most = std::max<size_t>(most, day.TaskCount());
    // Compared with the old value too, so a smaller table never asks for fewer cells than were
    // planned before.
    mMaxCellCount = std::max(mMaxCellCount, most);
    mTaskCellDemo->SetActive(false);
    // Draws at once only if an earlier showing has completed the cells; otherwise it just records
    // day 1 for the end of creation.
    SwitchPage(1);
}

// May be called at any time: it redraws when the cells are complete, leaves a running routine
// alone, and otherwise goes on from the number of cells already made.
void SevenDayActivityTaskAreaCtr::ResumeCreation() {
    PATCHABLE(SevenDayActivityTaskAreaCtr::ResumeCreation);
    if (mTaskCellList.size() >= mMaxCellCount) {
        mIsInitFinish = true;
        return RefTaskCellsList(mTargetDay);
    }
    // The cells are made while the page shows; a page prepared hidden makes them as it comes to the front.
    if (m_creating.IsRunning() || !GetNode().IsActiveInWorld()) return;
    m_creating = StartRoutine(CreatTaskCell());
}

Routine SevenDayActivityTaskAreaCtr::CreatTaskCell() {
    PATCHABLE_ROUTINE(SevenDayActivityTaskAreaCtr::CreatTaskCell);
    // Picks up where a hiding stopped it.
    while (mTaskCellList.size() < mMaxCellCount) {
        Node& copy = Instantiate(*mTaskCellDemo, mTaskCellRoot);
        copy.SetName(std::to_string(mTaskCellList.size()));
        // Kept hidden until the full set exists; RefTaskCellsList then shows the cells that have a
        // task.
        copy.SetActive(false);
        mTaskCellList.push_back(copy.GetComponent<UI_Cell_Task>());
        if (const auto grid = mTaskCellRoot->GetComponent<Grid>()) grid->Reposition();
        co_await EndOfFrame();
    }
    mIsInitFinish = true;
    // Draws the day recorded now, not the one chosen when creation began, so a tab pressed in the
    // meantime is honoured.
    RefTaskCellsList(mTargetDay);
}

bool SevenDayActivityTaskAreaCtr::IsInitFinish() const {
    SCRIPT_CALLABLE(SevenDayActivityTaskAreaCtr::IsInitFinish);
    return mIsInitFinish;
}

size_t SevenDayActivityTaskAreaCtr::CellCount() const {
    PATCHABLE(SevenDayActivityTaskAreaCtr::CellCount);
    return mTaskCellList.size();
}

void SevenDayActivityTaskAreaCtr::SwitchPage(uint32_t day) {
    PATCHABLE(SevenDayActivityTaskAreaCtr::SwitchPage, day);
    mTargetDay = day;
    if (mIsInitFinish) RefTaskCellsList(day);
}

// Refills the fixed set of cells with the day's tasks in their order and hides the rest. A day
// without a row leaves `ids` empty, so all cells are hidden.
void SevenDayActivityTaskAreaCtr::RefTaskCellsList(uint32_t day) {
    PATCHABLE(SevenDayActivityTaskAreaCtr::RefTaskCellsList, day);
    std::span<const uint32_t> ids;
    for (const SevenDayActivityTaskConfig& config : SevenDaysView::SevenDayActivityTaskConfigDic()) {
        // The span refers to the ids kept by the table's row, not to the temporary list of days,
        // so it is still valid after the loop.
        if (config.Day() == day) ids = config.TaskIds;
    }
    for (size_t k = 0; k < mTaskCellList.size(); ++k) {
        UI_Cell_Task& cell = *mTaskCellList[k];
        // The bound is checked before the id is read. With 8 cells and 5 ids, cells 5 to 7 get an
        // empty result and are hidden, as is a cell whose task id has no row.
        const auto row = k < ids.size() ? Config_t_task::Instance()->GetConfig(static_cast<uint16_t>(ids[k]))
                                        : Found<const Item_t_task>{};
        if (!row) {
            cell.GetNode().SetActive(false);
            continue;
        }
        cell.GetNode().SetName(std::to_string(ids[k]));
        cell.GetNode().SetActive(true);
        cell.ShowUI(&*row, Bind(this, &SevenDayActivityTaskAreaCtr::OnGoTo));
    }
    // Laid out again because the number of visible cells differs from day to day.
    if (const auto grid = mTaskCellRoot->GetComponent<Grid>()) grid->Reposition();
}

void SevenDayActivityTaskAreaCtr::FinishTaskRef() {
    PATCHABLE(SevenDayActivityTaskAreaCtr::FinishTaskRef);
    // While cells are still being made nothing is drawn; the routine ends with the same redraw and
    // picks up the change then.
    if (mIsInitFinish) RefTaskCellsList(mTargetDay);
}

void SevenDayActivityTaskAreaCtr::OnGoTo(ETask_Complete_Type type) {
    PATCHABLE(SevenDayActivityTaskAreaCtr::OnGoTo, type);
    // The name of the task's completion type is the key into the functions table. A type without a
    // row there has nowhere to go, and the click does nothing.
    const auto row = Config_t_functions::Instance()->GetConfigByKey(std::string(Engine::EnumName(type)));
    if (!row) return;
    FunctionOpen::Instance().OpenFunction(row->f_Key, UIFlag::ui_activity_sevenday, UIFlag::ui_activity_sevenday,
                                          FunctionArgs{row->f_Param});
}

void SevenDayActivityTaskAreaCtr::TaskClear() {
    PATCHABLE(SevenDayActivityTaskAreaCtr::TaskClear);
    m_creating.Stop();
    // The cells are hidden but stay in the list, so the next showing refills them and makes only
    // those still missing.
    for (const Handle<UI_Cell_Task>& cell : mTaskCellList) cell->HideUI();
}

// ---- The progress bar of the targets

void TaskProgressAreaCtr::OnAwake() {
    PATCHABLE(TaskProgressAreaCtr::OnAwake);
    mDemoStamp->SetActive(false);
}

// Places one stamp a frame, from the pool as far as it reaches, and sets the player's own progress
// at the end.
Routine TaskProgressAreaCtr::InitArea() {
    PATCHABLE_ROUTINE(TaskProgressAreaCtr::InitArea);
    Clear();
    // Fully transparent white, which hides the bar's tip while the slider is moved from target to
    // target.
    mProgressTop->SetColor(mInitState);
    for (const SevendaysTargetInfo& target : SevenDaysView::SevenDayTargetInfoDic()) {
        // Moves the slider to the target's place so that `mPosTargetObj` marks where the stamp
        // belongs; its position is read below before the value changes again.
        mSlider->SetValue(SevenDaysView::TargetProgress(target.RewardID()));
        if (m_inUse == m_pool.size())
            m_pool.push_back(Instantiate(*mDemoStamp, mStampRoot).GetComponent<SevenDayAcitvityProgressStamp>());
        // Counted as in use before the wait below, so a refresh or a Clear between frames reaches
        // this stamp too.
        const Handle<SevenDayAcitvityProgressStamp> stamp = m_pool[m_inUse++];
        stamp->SetPos(mPosTargetObj->LocalPosition());
        stamp->SetInfo(target);
        stamp->GetNode().SetActive(true);
        co_await EndOfFrame();
    }
    mProgressTop->SetColor(Color::kWhite);
    // The slider still stands at the last target, so the player's own value has to be put back.
    SetProgressValue();
}

void TaskProgressAreaCtr::SetProgressValue() {
    PATCHABLE(TaskProgressAreaCtr::SetProgressValue);
    mSlider->SetValue(SevenDaysView::CurProgress());
    mProgressText->SetText(
        Utility::Text::Format("{0}/{1}", SevenDaysView::ProgressCount(), SevenDaysView::TargetMaxValue()));
    // An id of 0 means that there is no progress item to show, and the icon is left as it is.
    if (const uint32_t item = SevenDaysView::TaskProgressItemID()) mItemIcon->Show(item);
}

void TaskProgressAreaCtr::RefProgressArea() {
    PATCHABLE(TaskProgressAreaCtr::RefProgressArea);
    SetProgressValue();
    // Stops at the count in use; pool entries beyond it are hidden and still hold the ids of an
    // earlier showing.
    for (size_t i = 0; i < m_inUse; ++i) m_pool[i]->RefCellInfo();
}

void TaskProgressAreaCtr::Clear() {
    PATCHABLE(TaskProgressAreaCtr::Clear);
    for (size_t i = 0; i < m_inUse; ++i) {
        m_pool[i]->Clear();
        m_pool[i]->GetNode().SetActive(false);
    }
    m_inUse = 0;
}

uint32_t SevenDayAcitvityProgressStamp::CurID() const {
    SCRIPT_CALLABLE(SevenDayAcitvityProgressStamp::CurID);
    return mCurID;
}

void SevenDayAcitvityProgressStamp::SetPos(const Vec3& position) {
    PATCHABLE(SevenDayAcitvityProgressStamp::SetPos, position);
    GetNode().SetLocalPosition(position);
}

void SevenDayAcitvityProgressStamp::SetInfo(const SevendaysTargetInfo& info) {
    PATCHABLE(SevenDayAcitvityProgressStamp::SetInfo, info);
    // SetType looks its row up by this id, so it is stored before anything else is drawn.
    mCurID = info.RewardID();
    GetNode().SetName(std::to_string(mCurID));
    mTargetPoint->SetText(std::to_string(info.TargetValue()));
    WhenClicked(BgBtn, Bind(this, &SevenDayAcitvityProgressStamp::OnClick));
    SetType();
}

// One of the three points shows at a time, for too little progress, a waiting reward or a taken
// one. An id without a row leaves the stamp as it was.
void SevenDayAcitvityProgressStamp::SetType() {
    PATCHABLE(SevenDayAcitvityProgressStamp::SetType);
    const auto info = SevenDaysView::TargetInfo(mCurID);
    if (!info) return;
    const StampType type = info->ItemStampType();
    mPoint0->SetActive(type == StampType::NoEnough);
    mPoint1->SetActive(type == StampType::NoReceived);
    mPoint2->SetActive(type == StampType::HasReceived);
    if (type == StampType::NoReceived) {
        mEffectCtrl->Show(kStampEffect, kEffects, false, true);
    } else {
        mEffectCtrl->Clear();
    }
    // Set in every state, so that a reused stamp is grey only while its reward is taken.
    if (const Handle<Sprite> background = BgBtn->GetComponent<Sprite>())
        Tint(*background, type == StampType::HasReceived);
}

// What a click does depends on the state at that moment: too little progress previews the rewards,
// a waiting reward is claimed, and a taken one does nothing.
void SevenDayAcitvityProgressStamp::OnClick() {
    PATCHABLE(SevenDayAcitvityProgressStamp::OnClick);
    const auto info = SevenDaysView::TargetInfo(mCurID);
    if (!info) return;
    switch (info->ItemStampType()) {
        case StampType::NoEnough: return UI_RewardPreviewWnd::CreateWnd({.rewardList = info->RewardsListInfo()});
        case StampType::NoReceived:
            if (const auto id = WireId(mCurID)) Clients().CActivity().SendGetActivitySevenDaysActiveReward(*id);
            return;
        case StampType::HasReceived: return;
    }
}

void SevenDayAcitvityProgressStamp::RefCellInfo() {
    PATCHABLE(SevenDayAcitvityProgressStamp::RefCellInfo);
    SetType();
}

void SevenDayAcitvityProgressStamp::Clear() {
    PATCHABLE(SevenDayAcitvityProgressStamp::Clear);
    mEffectCtrl->Clear();
}

// ---- The exchange shop

void HelpingNovicesPanelCtr::OnAwake(Handle<ActivitySimpleCountDownCtr> ticker) {
    PATCHABLE(HelpingNovicesPanelCtr::OnAwake, ticker);
    m_CountDown = ticker;
    mDemoCell->SetActive(false);
}

// The list's routine begins with HelpingNovicesItemClear, which also removes the count-down
// handler. The subscription must therefore come after that clearing, or the time would stand
// still.
void HelpingNovicesPanelCtr::Init() {
    PATCHABLE(HelpingNovicesPanelCtr::Init);
    m_building.Stop();
    m_building = StartRoutine(CreatCellList());
    mLeftTime = SevenDaysView::LeftTime();
    RefreshCountDown(0);
    m_CountDown->CountDownEvent.Add(Bind(this, &HelpingNovicesPanelCtr::RefreshCountDown));
    RefCurrency();
}

void HelpingNovicesPanelCtr::RefreshCountDown(int32_t seconds) {
    PATCHABLE(HelpingNovicesPanelCtr::RefreshCountDown, seconds);
    mLeftTime -= seconds;
    mCountDownLabel->SetText(LeftTimeText(mLeftTime));
}

SevenDayExchangeCell& HelpingNovicesPanelCtr::TakeCell() {
    PATCHABLE(HelpingNovicesPanelCtr::TakeCell);
    // The pool grows only when every cell is taken; a later showing with no more offers than
    // before creates nothing.
    if (m_inUse == m_pool.size())
        m_pool.push_back(Instantiate(*mDemoCell, mCellRoot).GetComponent<SevenDayExchangeCell>());
    SevenDayExchangeCell& cell = *m_pool[m_inUse++];
    // Follows the order of taking: the first cell gets index 0 and the third, taken when the count
    // becomes 3, gets index 2.
    cell.GetNode().SetSiblingIndex(static_cast<int>(m_inUse - 1));
    return cell;
}

// Two passes put the sold-out offers last and keep the display order within each group. If offer 1
// of 1, 2 and 3 is sold out, the shop shows 2, 3, 1.
Routine HelpingNovicesPanelCtr::CreatCellList() {
    PATCHABLE_ROUTINE(HelpingNovicesPanelCtr::CreatCellList);
    HelpingNovicesItemClear();
    const auto sex = static_cast<uint16_t>(LocalSex());
    std::vector<uint32_t> soldOut;
    for (const ActivitySevenDaysExchangeInfo& offer : SevenDaysView::ActivityExchangeDic()) {
        // A value of 2 suits both sexes; any other value must equal the local role's sex, or the
        // offer is left out of both passes.
        if (offer.config->f_Sex != 2 && offer.config->f_Sex != sex) continue;
        if (offer.EexchangeState() == ExchangeState::SoldOut) {
            // Only the id is kept; SetInfo looks the offer up again when its turn comes, some
            // frames later.
            soldOut.push_back(offer.ExchangeID());
            continue;
        }
        SevenDayExchangeCell& cell = TakeCell();
        cell.SetInfo(offer.ExchangeID());
        cell.GetNode().SetName(std::to_string(offer.ExchangeID()));
        cell.GetNode().SetActive(true);
        co_await EndOfFrame();
    }
    for (const uint32_t id : soldOut) {
        SevenDayExchangeCell& cell = TakeCell();
        cell.SetInfo(id);
        cell.GetNode().SetName(std::to_string(id));
        cell.GetNode().SetActive(true);
        co_await EndOfFrame();
    }
    // Laid out once, after the last cell has its place and is visible.
    if (const auto grid = mCellRoot->GetComponent<Grid>()) grid->Reposition();
}

void HelpingNovicesPanelCtr::Show(bool show) {
    PATCHABLE(HelpingNovicesPanelCtr::Show, show);
    mBodyRoot->SetActive(show);
}

void HelpingNovicesPanelCtr::RefCurrency() {
    PATCHABLE(HelpingNovicesPanelCtr::RefCurrency);
    // An id of 0 means that there is no exchange currency, and the price display keeps what it
    // had.
    if (const uint32_t currency = SevenDaysView::ExchangePropID()) mCurrency->Show(currency, SevenDaysView::Num());
}

// Updates the cells where they stand. An offer that has just sold out changes its look now but
// moves to the end only when the list is next built.
void HelpingNovicesPanelCtr::RefAll() {
    PATCHABLE(HelpingNovicesPanelCtr::RefAll);
    for (size_t i = 0; i < m_inUse; ++i) m_pool[i]->RefCell();
    RefCurrency();
}

void HelpingNovicesPanelCtr::HelpingNovicesItemClear() {
    PATCHABLE(HelpingNovicesPanelCtr::HelpingNovicesItemClear);
    for (size_t i = 0; i < m_inUse; ++i) {
        m_pool[i]->Clear();
        m_pool[i]->GetNode().SetActive(false);
    }
    m_inUse = 0;
    // Without a ticker there is nothing to unsubscribe from. Init adds the handler again after the
    // list's routine has been started.
    if (m_CountDown) m_CountDown->CountDownEvent.Remove(Bind(this, &HelpingNovicesPanelCtr::RefreshCountDown));
}

void SevenDayExchangeCell::SetInfo(uint32_t exchangeId) {
    PATCHABLE(SevenDayExchangeCell::SetInfo, exchangeId);
    // Kept even if the lookup below fails; RefCell and the click both find the offer by this id.
    mInfo = exchangeId;
    const auto offer = SevenDaysView::ExchangeInfo(exchangeId);
    if (!offer) return;
    if (const auto price = offer->CostItem())
        IconUnder(m_cost, *mCostItem).Show(*price, true, {}, EGoodItemIconType::Square);
    if (const auto item = offer->Item()) IconUnder(m_item, *mItem).Show(*item, true, {}, EGoodItemIconType::Square);
    const bool soldOut = offer->EexchangeState() == ExchangeState::SoldOut;
    mBtnExchange->SetColor(soldOut ? Color::kBlack : Color::kWhite);
    if (soldOut) mExchageBtnLabel->SetColor(Color::kWhite);
    // The text's colour code depends on whether stock remains; LeftCount never goes below 0, so 0
    // is the only value for the second colour.
    const uint32_t left = offer->LeftCount();
    mExchangeItemLeftCount->SetText(
        Utility::Text::FormatLocalized(left != 0 ? "库存： [01F0F4]{0}" : "库存： [F52B8E]{0}", left));
    WhenClicked(mBtnExchange, Bind(this, &SevenDayExchangeCell::OnClickExchange));
}

void SevenDayExchangeCell::RefCell() {
    PATCHABLE(SevenDayExchangeCell::RefCell);
    // An id of 0 means that no offer has been given to this cell yet.
    if (mInfo != 0) SetInfo(mInfo);
}

// Answers a shortage and an empty stock with a message each; only an offer that can be exchanged
// goes on to the confirmation.
void SevenDayExchangeCell::OnClickExchange() {
    PATCHABLE(SevenDayExchangeCell::OnClickExchange);
    const auto offer = SevenDaysView::ExchangeInfo(mInfo);
    if (!offer) return;
    switch (offer->EexchangeState()) {
        case ExchangeState::NoEnough: return UIMessageMgr::ShowMessageTips(Localize("兑换道具不足"));
        case ExchangeState::SoldOut: return UIMessageMgr::ShowMessageTips(Localize("已售罄"));
        case ExchangeState::CanExchange: break;
    }
    // The callback takes a copy of the id, because the pooled cell may be given another offer
    // while the box is open.
    UIMessageMgr::ShowMessageBox(
        MsgBoxType::OKAndCancel, Localize("提示"), Localize("是否兑换当前道具？"),
        Bind(this,
             [id = mInfo] {
                 // The currency may have been spent while the box was open.
                 const auto now = SevenDaysView::ExchangeInfo(id);
                 if (!now || now->EexchangeState() != ExchangeState::CanExchange) return;
                 Clients().CActivity().SendGetActivitySevenDaysExchange(static_cast<uint8_t>(id));
             }),
        Bind(this, [] {}));
}

void SevenDayExchangeCell::Clear() {
    PATCHABLE(SevenDayExchangeCell::Clear);
    if (m_item) m_item->Hide();
    if (m_cost) m_cost->Hide();
}

}  // namespace Modules::UI
