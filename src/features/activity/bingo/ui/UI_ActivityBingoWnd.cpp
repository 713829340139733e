// The bingo's window. Each showing builds the board anew, one reward cell and one stamp a frame, and the task cells;
// the replies redraw what they changed. A gift first asks the server whom it excludes, then opens the friend picker.
#include "features/activity/bingo/ui/UI_ActivityBingoWnd.h"

#include <algorithm>

#include "commons/function/FunctionOpen.h"
#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/ItemPriceCtr.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_bingo_reward.h"
#include "data/tables/Config_t_functions.h"
#include "data/tables/Config_t_task.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/bingo/BingoMessages.h"
#include "features/activity/bingo/BingoView.h"
#include "features/activity/ui/UI_ActivityInviteFriendPopWnd.h"
#include "features/task/ClientTask.h"
#include "features/task/ClientTaskData.h"
#include "features/task/TaskEvents.h"
#include "features/task/ui/UI_TaskWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;
using namespace Event;

REFLECT(BingoItemCell);
REFLECT(BingoArea);
REFLECT(BingoTaskArea);
WINDOW(UI_ActivityBingoWnd, ui_activity_bingo);

namespace {

constexpr std::string_view kEffectFolder = "Icon_UI/";
constexpr std::string_view kCanTakeEffect = "Item_border_Bingo";
constexpr std::string_view kTakeAllEffect = "LiBao_AnJian";

// White marks a button as usable and black as not. Only the colour changes: a black button still
// receives clicks, so the click handlers test their conditions themselves. A null sprite is left
// alone, which lets the Node overload pass on a node that has none.
void Tint(Sprite* sprite, bool white) {
    if (sprite) sprite->SetColor(white ? Color::kWhite : Color::kBlack);
}

void Tint(Node& node, bool white) {
    Tint(node.GetComponent<Sprite>().Get(), white);
}

// Null when there is no list of activities or no bingo in it; callers then fall back to an empty
// description, no time left and the hub as the way back.
const Client::ActivityInfo* BingoInfo() {
    const auto* infos = Clients().CActivity().ActivityInfoDic();
    if (!infos) return nullptr;
    const auto found = infos->find(EActivityType::eBingo);
    return found == infos->end() ? nullptr : &found->second;
}

/// Every line is lit or taken: nothing is left to light.
bool AllLit() {
    // The same test as in CanLight, turned round, so that OnClickLight can tell which of its two
    // conditions failed.
    const auto* rewards = BingoView::BingoRewardInfoDic();
    if (!rewards) return false;
    return std::ranges::all_of(*rewards,
                               [](const auto& entry) { return entry.second.CanGet() || entry.second.HasGot(); });
}

/// The tasks of the bingo that still show: a destroyed one has no cell.
std::vector<Client::TaskDataPtr> LiveTasks() {
    // Built anew at each call. Its order matters: SetTaskInfo gives task i to cell i.
    std::vector<Client::TaskDataPtr> tasks;
    for (const Client::TaskDataPtr& task : Clients().CTask().BingoTaskList()) {
        if (task && task->ETaskState() != ETaskState::ETaskState_Destroy) tasks.push_back(task);
    }
    return tasks;
}

}  // namespace

// ---- A line's reward

void BingoItemCell::SetInfo(const BingoRewardInfo& reward) {
    PATCHABLE(BingoItemCell::SetInfo, reward);
    // The id, not the reward, is what the cell remembers; RefCellInfo finds the line again by it,
    // even after the lines were rebuilt.
    mIndex = reward.Config->f_ID;
    ItemInfo->GetNode().SetActive(true);
    ItemInfo->Show(reward.RewardInfo(), true, {}, EGoodItemIconType::Square);
    ReceivedTag->SetActive(reward.HasGot());
    // The whole look is set at every fill, so a reused cell shows nothing of its last line.
    const bool waiting = reward.CanGet() && !reward.HasGot();
    EffectRoot->GetNode().SetActive(waiting);
    if (waiting) {
        EffectRoot->Show(std::string(kCanTakeEffect), kEffectFolder);
    } else {
        EffectRoot->Clear();
    }
}

void BingoItemCell::RefCellInfo() {
    PATCHABLE(BingoItemCell::RefCellInfo);
    const auto* rewards = BingoView::BingoRewardInfoDic();
    if (!rewards) return;
    const auto found = rewards->find(static_cast<uint8_t>(mIndex));
    if (found == rewards->end()) return Log::Warning("bingo reward {} is no longer on the board", mIndex);
    SetInfo(found->second);
}

// Lets go of the item and the effect while the cell is still in use; BingoArea::Clear calls this
// before it hands the cells back to the pool.
void BingoItemCell::Clear() {
    PATCHABLE(BingoItemCell::Clear);
    ItemInfo->Hide();
    EffectRoot->Clear();
}

// ---- The board

void BingoArea::OnAwake() {
    PATCHABLE(BingoArea::OnAwake);
    WhenClicked(mLightBtn, Bind(this, &BingoArea::OnClickLight));
    WhenClicked(mOneKeyBtn, Bind(this, &BingoArea::OnClickOneKey));
    WhenClicked(mSendChanceBtn, Bind(this, &BingoArea::OnClickSend));
    m_poolCell = MonoPool<BingoItemCell>(Handle<BingoItemCell>(mDemoItemCell), Handle<Node>(mCellRootRow->GetNode()),
                                         &GetNode());
    mStampPoolCell =
        MonoPool<Sprite>(Handle<Sprite>(mStampDemo), Handle<Node>(mStampRoot->GetNode()), &GetNode(), false);
    // The demos serve only as models for the pools, so they are kept out of sight themselves.
    mDemoItemCell->GetNode().SetActive(false);
    mStampDemo->GetNode().SetActive(false);
}

// Runs at each showing. It frees no cells itself and counts on Clear having emptied both pools
// when the window was last hidden.
void BingoArea::InitArea() {
    PATCHABLE(BingoArea::InitArea);
    SetCostItem();
    SetCurHave();
    SetLeftSendCount();
    UpdateRewardCanGetCount();
    // A routine still running from before would go on adding cells beside the new one, giving the
    // board duplicates.
    m_cellsRoutine.Stop();
    m_stampsRoutine.Stop();
    m_cellsRoutine = StartRoutine(SetRewardCells());
    m_stampsRoutine = StartRoutine(SetStamps());
    // Sets the effect whatever the number of lines ready; whether its node is visible was decided
    // just above by UpdateRewardCanGetCount.
    mEffectRoot->Show(std::string(kTakeAllEffect), kEffectFolder);
}

void BingoArea::SetCostItem() {
    PATCHABLE(BingoArea::SetCostItem);
    const ItemInfo cost = BingoView::CostItem();
    mCostItem->Show(cost, cost.m_nCount);
    // The tint depends on the lines still to light and on the stamps held, so this is called again
    // whenever either may have changed.
    Tint(*mLightBtn, BingoView::CanLight());
}

// Goes through SetCostItem as well, because the amount held also decides whether the light button
// is white.
void BingoArea::SetCurHave() {
    PATCHABLE(BingoArea::SetCurHave);
    SetCostItem();
    mAllItmeDisplay->Show(BingoView::CostItem().m_nItemID, BingoView::Num());
}

void BingoArea::SetLeftSendCount() {
    PATCHABLE(BingoArea::SetLeftSendCount);
    const uint32_t left = BingoView::LeftSendCount();
    // Shows what is left, not what was sent: two gifts sent of five allowed reads "3/5". At "0/5"
    // the button turns black.
    mLeftSendCountDisplay->SetText(Utility::Text::Format("{0}/{1}", left, BingoView::MaxSendCount()));
    Tint(*mSendChanceBtn, left != 0);
}

// Counts the rewards that are lit and not taken; with three lit and one of them taken, mCanGet is
// 2. OnClickOneKey relies on this stored number, so it has to be recounted after each light and
// each taking. The grand prize is counted by the same test as the lines.
void BingoArea::UpdateRewardCanGetCount() {
    PATCHABLE(BingoArea::UpdateRewardCanGetCount);
    mCanGet = 0;
    if (const auto* rewards = BingoView::BingoRewardInfoDic()) {
        mCanGet = static_cast<uint32_t>(std::ranges::count_if(
            *rewards, [](const auto& entry) { return entry.second.CanGet() && !entry.second.HasGot(); }));
    }
    Tint(*mOneKeyBtn, mCanGet > 0);
    Tint(&*mOneKeyBtnStamp, mCanGet > 0);
    mEffectRoot->GetNode().SetActive(mCanGet > 0);
}

Routine BingoArea::SetRewardCells() {
    PATCHABLE_ROUTINE(BingoArea::SetRewardCells);
    const auto* rewards = BingoView::BingoRewardInfoDic();
    if (!rewards) co_return;
    // Ids, not the rewards themselves: a list of open activities may rebuild them while this runs.
    std::vector<uint8_t> ids;
    for (const auto& [id, reward] : *rewards) {
        // The grand prize has its own slots in the window, filled by OnReadShow, so it gets no
        // cell in the strips.
        if (!reward.IsLast()) ids.push_back(id);
    }
    for (const uint8_t id : ids) {
        // Fetched again on each pass, since the wait at the end of the last one may have let the
        // map be replaced. An id that has gone meanwhile is passed over.
        const auto* now = BingoView::BingoRewardInfoDic();
        // The default iterator only gives the expression a type when there is no map. The next
        // line tests now first, so that iterator is never compared.
        const auto found = now ? now->find(id) : decltype(now->end()){};
        if (!now || found == now->end()) continue;
        const Grid& strip = found->second.IsLine() ? *mCellRootRow : *mCellRootLine;
        BingoItemCell& cell = m_poolCell.GetOne(Handle<Node>(strip.GetNode()));
        cell.SetInfo(found->second);
        cell.GetNode().SetActive(true);
        cell.GetNode().SetName(std::to_string(id));
        co_await EndOfFrame();
    }
    // The strips are laid out once, after the last cell is in. A routine stopped early does not
    // get here.
    mCellRootRow->Reposition();
    mCellRootLine->Reposition();
}

// Makes one stamp for each of the sixteen cells, lit or not, so that a later light only has to
// switch a node on. A reply that arrives halfway is covered from both sides: UpdateStamp corrects
// the stamps already made, and the others read the tag when their turn comes.
Routine BingoArea::SetStamps() {
    PATCHABLE_ROUTINE(BingoArea::SetStamps);
    for (uint32_t cell = 0; cell < Network::ActivityBingo::kCells; ++cell) {
        Sprite& stamp = mStampPoolCell.GetOne();
        // The name is how UpdateStamp knows which cell a stamp stands for; renaming the node would
        // break that link.
        stamp.GetNode().SetName(std::to_string(cell));
        stamp.GetNode().SetActive(BingoRewardInfo::HasLight(cell));
        co_await EndOfFrame();
    }
    mStampRoot->Reposition();
}

// Redraws the cells that exist now. Those that SetRewardCells has yet to make will read the
// current state by themselves.
void BingoArea::UpdateReward() {
    PATCHABLE(BingoArea::UpdateReward);
    for (const Handle<BingoItemCell>& cell : m_poolCell.ListData()) {
        if (cell) cell->RefCellInfo();
    }
    UpdateRewardCanGetCount();
}

// The stamps, the amount held and the count of lines ready can all change with one light, so all
// three are refreshed.
void BingoArea::LightStampRef() {
    PATCHABLE(BingoArea::LightStampRef);
    UpdateStamp();
    SetCurHave();
    UpdateRewardCanGetCount();
}

void BingoArea::UpdateStamp() {
    PATCHABLE(BingoArea::UpdateStamp);
    for (const Handle<Sprite>& stamp : mStampPoolCell.ListData()) {
        if (!stamp) continue;
        // Reads the cell back from the name given in SetStamps: the stamp named "7" shows when
        // cell 7 is lit. A name that is not a number hides the stamp.
        const auto cell = TryParse<uint32_t>(stamp->GetNode().Name());
        stamp->GetNode().SetActive(cell && BingoRewardInfo::HasLight(*cell));
    }
    Tint(*mLightBtn, BingoView::CanLight());
}

// The reply handler raises the sent count before it fires the event, so the label already reads
// the new number here.
void BingoArea::SendSuccess() {
    PATCHABLE(BingoArea::SendSuccess);
    SetLeftSendCount();
}

// A finished task may have paid out stamps, which changes the amount held and possibly the light
// button.
void BingoArea::RefTaskFinishBingoArea() {
    PATCHABLE(BingoArea::RefTaskFinishBingoArea);
    SetCurHave();
}

// The routines are stopped first, otherwise one could resume next frame and take new cells from
// the pools just emptied. The cells are cleared before FreeAll, while the pool's list can still be
// walked.
void BingoArea::Clear() {
    PATCHABLE(BingoArea::Clear);
    m_cellsRoutine.Stop();
    m_stampsRoutine.Stop();
    for (const Handle<BingoItemCell>& cell : m_poolCell.ListData()) {
        if (cell) cell->Clear();
    }
    m_poolCell.FreeAll();
    mStampPoolCell.FreeAll();
    mCostItem->ClearIcon();
    mAllItmeDisplay->ClearIcon();
    mEffectRoot->Clear();
}

void BingoArea::OnClickLight() {
    PATCHABLE(BingoArea::OnClickLight);
    if (BingoView::CanLight()) return Clients().CActivity().SendActivityBingoLightUp();
    // CanLight fails for one of two reasons, and the tip names the right one: everything is lit
    // already, or the player lacks stamps and is sent to the tasks.
    UIMessageMgr::ShowMessageTips(AllLit() ? Localize("已全部点亮") : Localize("您的图章不足，请参加任务获取图章"));
}

// Uses the count from the last UpdateRewardCanGetCount rather than judging the lines again. The
// request names no line; the ids taken come back in the reply.
void BingoArea::OnClickOneKey() {
    PATCHABLE(BingoArea::OnClickOneKey);
    if (mCanGet > 0) Clients().CActivity().SendActivityBingoGetReward();
}

void BingoArea::OnClickSend() {
    PATCHABLE(BingoArea::OnClickSend);
    // Forgets a friend chosen earlier, so the picker does not open with an old choice.
    BingoView::RemoveSelect();
    if (BingoView::LeftSendCount() == 0) return UIMessageMgr::ShowMessageTips(Localize("赠送次数已达上限"));
    // The picker is not opened here. The reply raises an event carrying this same activity type,
    // and OnExclusionList opens it then.
    Clients().CActivity().SendActivityGetExclusionList(static_cast<uint8_t>(EActivityType::eBingo));
}

// ---- The tasks

void BingoTaskArea::Init() {
    PATCHABLE(BingoTaskArea::Init);
    mTaskCellDemo->GetNode().SetActive(false);
    mTaskCellPool = MonoPool<UI_Cell_Task>(Handle<UI_Cell_Task>(mTaskCellDemo), Handle<Node>(mTaskCellRoot->GetNode()),
                                           &GetNode(), false);
    m_creating.Stop();
    m_creating = StartRoutine(CreateTaskCells());
}

Routine BingoTaskArea::CreateTaskCells() {
    PATCHABLE_ROUTINE(BingoTaskArea::CreateTaskCells);
    mMaxCellCount = Clients().CTask().BingoTaskList().size();
    const size_t wanted = LiveTasks().size();
    // Tests the list's real length after every wait, so if SetTaskInfo has filled it in the
    // meantime the loop ends instead of making too many.
    while (mTaskCellList.size() < wanted) {
        UI_Cell_Task& cell = mTaskCellPool.GetOne();
        mTaskCellList.emplace_back(cell);
        co_await EndOfFrame();
        cell.GetNode().SetActive(true);
    }
    mTaskCellRoot->Reposition();
    // The number wanted was taken before the waits; this call matches the cells to the tasks as
    // they are now and fills them in.
    SetTaskInfo();
}

// Brings the number of cells to the number of live tasks, then fills them by position. With five
// cells and three tasks the last two are hidden and freed; with two cells and three tasks one is
// added. It is therefore right to call after any change of the task list, even while
// CreateTaskCells is still running.
void BingoTaskArea::SetTaskInfo() {
    PATCHABLE(BingoTaskArea::SetTaskInfo);
    const std::vector<Client::TaskDataPtr> tasks = LiveTasks();
    // One cell for each task as the list is now, whatever it was when the cells were made.
    while (mTaskCellList.size() < tasks.size()) {
        UI_Cell_Task& cell = mTaskCellPool.GetOne();
        cell.GetNode().SetActive(true);
        mTaskCellList.emplace_back(cell);
    }
    while (mTaskCellList.size() > tasks.size()) {
        if (const Handle<UI_Cell_Task> last = mTaskCellList.back()) {
            last->HideUI();
            mTaskCellPool.FreeOne(*last);
        }
        // Removed even when the handle is empty, or the loop would never end.
        mTaskCellList.pop_back();
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
        const Handle<UI_Cell_Task>& cell = mTaskCellList[i];
        const auto row = tasks[i]->ConfigData();
        if (!cell || !row) continue;
        cell->GetNode().SetName(std::to_string(tasks[i]->TaskID()));
        cell->GetNode().SetActive(true);
        cell->ShowUI(&*row, Bind(this, &BingoTaskArea::OnGoTo));
    }
    mTaskCellRoot->Reposition();
}

// The name of the enum value is the key into the functions table, so renaming a value there breaks
// its jump. A type without a row does nothing.
void BingoTaskArea::OnGoTo(ETask_Complete_Type type) {
    PATCHABLE(BingoTaskArea::OnGoTo, type);
    const auto row = Config_t_functions::Instance()->GetConfigByKey(std::string(Engine::EnumName(type)));
    if (!row) return;
    const Client::ActivityInfo* info = BingoInfo();
    // Where the player returns to: the celebration window if the bingo is shown as part of a
    // party, the hub otherwise, also when the activity is no longer listed.
    const UIFlag back = info && info->ActivityShowType() == EActivityShowType::eInParty
                            ? UIFlag::ui_activity_celebration
                            : UIFlag::ui_activity_hub;
    FunctionOpen::Instance().OpenFunction(row->f_Key, back, back, FunctionArgs{row->f_Param});
}

// Stops the creation first, so that no cell is added to a list being emptied. The handles are
// dropped before the pool frees everything, leaving none that point at freed cells.
void BingoTaskArea::ClearTaskReward() {
    PATCHABLE(BingoTaskArea::ClearTaskReward);
    m_creating.Stop();
    for (const Handle<UI_Cell_Task>& cell : mTaskCellList) {
        if (cell) cell->HideUI();
    }
    mTaskCellList.clear();
    mTaskCellPool.FreeAll(true);
}

// ---- The window

void UI_ActivityBingoWnd::CreateUI() {
    PATCHABLE_STATIC(UI_ActivityBingoWnd::CreateUI);
    UIManager::ShowUISync(FlagOf<UI_ActivityBingoWnd>());
}

void UI_ActivityBingoWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityBingoWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // Called by hand after the base class is ready; it makes the pools that OnReadShow needs
    // through InitArea.
    mBingoArea->OnAwake();
    WhenClicked(mHelpBtn, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::Bingo); }));
}

// Handlers that take the event let its type be worked out from their parameter. Those without a
// parameter, such as OnLightUp, have to name the event explicitly.
void UI_ActivityBingoWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityBingoWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivityBingoWnd::OnCommitTask));
    on.Event<GetSendActivityBingoLightUpResEventArgs>(Bind(this, &UI_ActivityBingoWnd::OnLightUp));
    on.Event<GetSendActivityBingoSendResEventArgs>(Bind(this, &UI_ActivityBingoWnd::OnSendSuccess));
    on.Event(Bind(this, &UI_ActivityBingoWnd::OnGetReward));
    on.Event<AllActivityDataPushEventArgs>(Bind(this, &UI_ActivityBingoWnd::OnAllActivityData));
    on.Event(Bind(this, &UI_ActivityBingoWnd::OnExclusionList));
}

void UI_ActivityBingoWnd::OnReadShow() {
    PATCHABLE(UI_ActivityBingoWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // All slots are switched off first because the loop below only switches on those it fills.
    for (const Bound<GoodsItemCtrl>& slot : mDisplayItemArray) slot->GetNode().SetActive(false);
    if (const BingoRewardInfo* grand = BingoView::LastRewardInfo()) {
        const std::vector<ItemInfo> items = Utility::ConvertExcel::ParseRewards(grand->RewardConfig());
        // A grand prize of fewer items than slots leaves the rest empty; one of more shows what fits.
        for (size_t i = 0; i < items.size() && i < mDisplayItemArray.size(); ++i) {
            mDisplayItemArray[i]->GetNode().SetActive(true);
            mDisplayItemArray[i]->Show(items[i], false, {}, EGoodItemIconType::None);
        }
    }
    const Client::ActivityInfo* info = BingoInfo();
    const std::vector<std::string> texts = info ? info->StrArray() : std::vector<std::string>();
    mDiscription->SetText(texts.empty() ? "" : texts[0]);
    mBingoArea->InitArea();

    // The time left and its text are set before the countdown starts, so CountDownAct has a value
    // to subtract from. Without activity info it is 0 and the ticks are ignored.
    mLeftTime = info ? info->LeftTime() : 0;
    mTimeCountDown->SetText(CustomTime(mLeftTime).GetTimeFormat());
    mSimpleCountDown->CountDownEvent.Add(Bind(this, &UI_ActivityBingoWnd::CountDownAct));
    mSimpleCountDown->Init();

    mBingoTaskArea->Init();
    RefReceivedTags();
}

void UI_ActivityBingoWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityBingoWnd::OnHideWnd);
    // Has to name the same object and method as the Add in OnReadShow. If the handler stayed, the
    // next showing would add a second one and each tick would be subtracted twice.
    mSimpleCountDown->CountDownEvent.Remove(Bind(this, &UI_ActivityBingoWnd::CountDownAct));
    mBingoArea->Clear();
    for (const Bound<GoodsItemCtrl>& slot : mDisplayItemArray) {
        slot->Hide();
        slot->GetNode().SetActive(false);
    }
    mBingoTaskArea->ClearTaskReward();
    UIPanelBase::OnHideWnd();
}

// From 3 seconds left, ticks of one second show 2, 1 and 0; after that the early return keeps the
// text as it is.
void UI_ActivityBingoWnd::CountDownAct(int32_t seconds) {
    PATCHABLE(UI_ActivityBingoWnd::CountDownAct, seconds);
    if (mLeftTime <= 0) return;
    mLeftTime -= seconds;
    mTimeCountDown->SetText(CustomTime(mLeftTime).GetTimeFormat());
}

// The tags go on and off together, and only when every reward, the grand prize included, has been
// taken.
void UI_ActivityBingoWnd::RefReceivedTags() {
    PATCHABLE(UI_ActivityBingoWnd::RefReceivedTags);
    const bool all = BingoView::IsAllGet();
    for (const Bound<Node>& tag : mReceivedTagArray) tag->SetActive(all);
}

void UI_ActivityBingoWnd::OnCommitTask(const CommitTaskResEventArgs& event) {
    PATCHABLE(UI_ActivityBingoWnd::OnCommitTask, event);
    if (event.TaskId == 0) return;
    // A task without a row only skips the reward window; the stamps held and the task cells are
    // refreshed all the same.
    if (const auto row = Config_t_task::Instance()->GetConfig(event.TaskId))
        UI_ItemRewardWnd::CreateWnd(
            Utility::ConvertExcel::ParseRewards(ForLocalSex(row->f_MaleReward, row->f_FemaleReward)));
    mBingoArea->RefTaskFinishBingoArea();
    mBingoTaskArea->SetTaskInfo();
}

// The reply handler marks the cell in CurLightTag before firing the event, so both calls already
// see it: the first turns on the effect of a line just completed, the second shows the stamp.
void UI_ActivityBingoWnd::OnLightUp() {
    PATCHABLE(UI_ActivityBingoWnd::OnLightUp);
    mBingoArea->UpdateReward();
    mBingoArea->LightStampRef();
}

void UI_ActivityBingoWnd::OnSendSuccess() {
    PATCHABLE(UI_ActivityBingoWnd::OnSendSuccess);
    mBingoArea->SendSuccess();
}

void UI_ActivityBingoWnd::OnAllActivityData() {
    PATCHABLE(UI_ActivityBingoWnd::OnAllActivityData);
    mBingoTaskArea->SetTaskInfo();
}

// The ids were added to the taken list before this event, so UpdateReward finds them as received,
// drops their effects and lowers the count. RefReceivedTags follows because this may have been the
// last reward.
void UI_ActivityBingoWnd::OnGetReward(const GetSendActivityBingoGetRewardResEventArgs& event) {
    PATCHABLE(UI_ActivityBingoWnd::OnGetReward, event);
    const std::vector<ItemInfo> items = BingoView::RewardList(event.ConfigIDList);
    AnalyticsManager::Instance().Send_BingoGetReward(AnalyticsManager::TransStructs(items));
    UI_ItemRewardWnd::CreateWnd(items);
    mBingoArea->UpdateReward();
    RefReceivedTags();
}

void UI_ActivityBingoWnd::OnExclusionList(const GetExclusionListResEventArgs& event) {
    PATCHABLE(UI_ActivityBingoWnd::OnExclusionList, event);
    // The event carries an activity type because the request does too; an answer for another
    // activity must not open the picker from here.
    if (event.ActivityType != static_cast<uint8_t>(EActivityType::eBingo)) return;
    AnalyticsManager::Instance().Send_BingoSend();
    UI_ActivityInviteFriendPopWnd::CreatUI(FlagOf<UI_ActivityBingoWnd>(), event.SetRoleList);
}

}  // namespace Modules::UI
