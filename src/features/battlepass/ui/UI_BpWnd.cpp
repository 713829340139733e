/*
 * Shows the running battle pass in two tabs, the level rows with their experience bar and the task
 * list, along with a countdown and a dressed character. What is shown is read from the shared
 * battle pass, activity and task systems at the moment of drawing; the buttons send requests, and
 * the events that come back make the parts read that state again. Level rows and task cells are
 * reused, so each fill has to set or clear all it shows. Awake binds the buttons, each showing
 * fills the parts, and hiding stops the running routine and the countdown.
 */
#include "features/battlepass/ui/UI_BpWnd.h"

#include "commons/activity/ActivityTurnEvents.h"
#include "commons/function/FunctionOpen.h"
#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_activity_idolroad_level.h"
#include "data/tables/Config_t_functions.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_task.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/battlepass/BattlePassEvents.h"
#include "features/battlepass/ClientBattlePass.h"
#include "features/luckyclub/ui/PreviewModel.h"
#include "features/task/ClientTask.h"
#include "features/task/TaskEvents.h"
#include "features/task/ui/UI_TaskWnd.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;
using Client::BpConstInfo;
using Client::BPLevelInfo;
using Client::BpSeason;
using Client::ClientActivity;

namespace {

// The tab numbers start at 1, as the tab control takes and reports them.
constexpr int kRewardTab = 1;
constexpr int kTaskTab = 2;
constexpr float kScrollStrength = 10;
/// The back button scrolls back only when the rows in view are this far from the player's level.
constexpr uint32_t kBackAhead = 4;
constexpr uint32_t kBackBehind = 3;
constexpr std::string_view kBackgroundFolder = "UI_BG/";
constexpr std::string_view kPictureFolder = "Activity/";
constexpr std::string_view kEffectFolder = "Icon_UI/";
constexpr const char* kGlow = "Border_Bai_4";
/// The pictures of the battle pass's activity row, by their place in it.
constexpr size_t kBackgroundPic = 0, kTitlePic = 2, kShowPic = 4;

ClientActivity& Activity() {
    return Clients().CActivity();
}

Client::ClientBattlePass& BattlePass() {
    return Clients().CBattlePass();
}

const BpSeason& Season() {
    return BattlePass().IdolRoadSeason();
}

// Read afresh at each call, so after a push a refresh needs no data handed to it.
const Network::ActivityIdolRoad& State() {
    return BattlePass().ActivityIdolRoadData;
}

bool HasPass() {
    return BattlePass().CurBoxType() != EIdolBoxType::EIdolBoxType_None;
}

/// The battle pass's picture at that place of its activity row; empty when it has none.
std::string PictureOf(size_t place) {
    const auto* infos = Activity().ActivityInfoDic();
    if (!infos || !infos->contains(EActivityType::eBp)) return {};
    const std::vector<std::string> pics = infos->at(EActivityType::eBp).Pics();
    return place < pics.size() ? pics[place] : std::string();
}

// Switches the cell off when there is no reward. SetBpEffect later reads that switch to tell
// whether the cell has anything to glow for.
void ShowReward(GoodsItemCtrl& cell, const std::optional<ItemInfo>& reward) {
    cell.GetNode().SetActive(reward.has_value());
    if (reward) cell.Show(*reward, true, {}, EGoodItemIconType::None);
}

// The entry holds functions, not values, so the client systems are looked up when the HUD asks and
// not while this constant is being set up.
const HUDEntry kEntry =
    HUDEntry::Of(HUDIconEnum::hud_idol_road,
                 {.open = UI_BpWnd::CreateUI,
                  .isActivityOpen = [] { return Clients().CActivity().IsTargetAcitivtyOpen(EActivityType::eBp); },
                  .secondsLeft = [] { return Clients().CActivity().GetActivityLeftTime(EActivityType::eBp); },
                  .hint = [] { return Clients().CRedPoint().RootNum(SystemType::Bp) != 0; }});

}  // namespace

// ---- One level

REFLECT(BpCellBass);

// The order is the order of the level's advanced rewards; stamps, tags, masks and glows are listed
// in the same order, so index k means the same reward in all of them.
std::array<GoodsItemCtrl*, BpCellBass::kChargeCells> BpCellBass::mChargeRewards() const {
    PATCHABLE(BpCellBass::mChargeRewards);
    return {&*chargeReward0, &*chargeReward1};
}

std::array<Node*, BpCellBass::kChargeCells> BpCellBass::ChargeNodes(const Bound<Node>& first,
                                                                    const Bound<Node>& second) const {
    PATCHABLE(BpCellBass::ChargeNodes, first, second);
    return {&*first, &*second};
}

// Fills the row from the level's data and the player's state. The steps it calls can be
// overridden, which is how the scrolling rows add advanced masks and glows and the pinned row
// drops its lock stamps.
void BpCellBass::SetCellInfo(uint32_t level) {
    PATCHABLE(BpCellBass::SetCellInfo, level);
    mTemp = level;
    const BPLevelInfo* info = Season().LevelInfo(level);
    if (!info) {
        Log::Warning("battle pass: there is no level {}", level);
        // In a scrolling row this switches the node off and forgets the level, so later refreshes
        // pass it by.
        return HideUI();
    }
    GetNode().SetActive(true);
    const std::optional<ItemInfo> reward = info->Reward();
    ShowReward(*normalReward, reward);
    const std::vector<ItemInfo> rewards = info->Rewards();
    const auto cells = mChargeRewards();
    for (size_t k = 0; k < cells.size(); ++k) {
        // A level with one advanced reward switches the second cell off; rewards past the last
        // cell are not shown.
        ShowReward(*cells[k], k < rewards.size() ? std::optional(rewards[k]) : std::nullopt);
    }
    labLevel->SetText(std::to_string(level));
    SetUnLockBpRewardTag();
    SetChargeBpRewardTag(level);
    SetNormalBpRewardTag(level);
    // Every part is set on each fill, so that a reused row keeps nothing of the level it showed before.
    SetBpRewardMask(level);
    // Comes after the reward cells are set, because the glows depend on which of them are on.
    SetBpEffect(*info);
    // Has to follow SetBpRewardMask, which goes by level alone and would cover the empty place of
    // a level without a free reward.
    if (!reward) normalMask->SetActive(false);
}

void BpCellBass::SetUnLockBpRewardTag() {
    PATCHABLE(BpCellBass::SetUnLockBpRewardTag);
    // The stamps depend on the pass alone, not on the level, so RefChargeBack can call this by
    // itself after a purchase.
    for (Node* stamp : ChargeNodes(lockStamp0, lockStamp1)) stamp->SetActive(!HasPass());
}

void BpCellBass::SetChargeBpRewardTag(uint32_t level) {
    PATCHABLE(BpCellBass::SetChargeBpRewardTag, level);
    // GotLuxuryLv is a high mark, not a list: at 12, the rows up to 12 are tagged as taken and row
    // 13 is not.
    for (Node* tag : ChargeNodes(chargeGot0, chargeGot1)) tag->SetActive(State().GotLuxuryLv >= level);
}

void BpCellBass::SetNormalBpRewardTag(uint32_t level) {
    PATCHABLE(BpCellBass::SetNormalBpRewardTag, level);
    // The free track has its own mark, so a level can be taken here and still be open on the
    // advanced track.
    normalGot->SetActive(State().GotNormalLv >= level);
}

void BpCellBass::SetBpRewardMask(uint32_t level) {
    PATCHABLE(BpCellBass::SetBpRewardMask, level);
    // The level just reached is open: at level 5, row 5 has no mask and row 6 has one.
    normalMask->SetActive(State().Level < level);
}

void BpCellBass::SetBpEffect(const BPLevelInfo& info) {
    // Left empty for rows without glows; NormalBpCellCtr overrides it.
    PATCHABLE(BpCellBass::SetBpEffect, info);
}

void BpCellBass::HideUI() {
    PATCHABLE(BpCellBass::HideUI);
}

REFLECT(NormalBpCellCtr);

void NormalBpCellCtr::SetCellInfo(uint32_t level) {
    PATCHABLE(NormalBpCellCtr::SetCellInfo, level);
    BpCellBass::SetCellInfo(level);
    mCurLevel = level;
    SetCurState(level);
    // Switched on again, so that it shows whichever of its rewards the level has.
    rewardGrid->SetActive(true);
}

void NormalBpCellCtr::SetBpRewardMask(uint32_t level) {
    PATCHABLE(NormalBpCellCtr::SetBpRewardMask, level);
    BpCellBass::SetBpRewardMask(level);
    // An advanced reward needs both the pass and the level. At level 5 without the pass, row 3 is
    // still masked here, while its free reward is not.
    const bool locked = !HasPass() || State().Level < level;
    for (Node* mask : ChargeNodes(chargeMask0, chargeMask1)) mask->SetActive(locked);
}

void NormalBpCellCtr::SetBpEffect(const BPLevelInfo& info) {
    PATCHABLE(NormalBpCellCtr::SetBpEffect, info);
    // A level can count as receivable and still have no free reward; the second test keeps the
    // glow off an empty place.
    const bool normalDue = info.NormalRewardCanReceive(State()) && info.Reward();
    const bool chargeDue = HasPass() && info.ChargeRewardsCanReceive(State());
    normalEffect->GetNode().SetActive(normalDue);
    // Cleared in either case, so a reused row does not keep the glow of the level it showed
    // before.
    normalEffect->Clear();
    if (normalDue) normalEffect->Show(kGlow, kEffectFolder);
    const std::array<EffectCtrl*, kChargeCells> glows{&*chargeEffect0, &*chargeEffect1};
    for (size_t k = 0; k < glows.size(); ++k) {
        // Asks for the cell's own switch and not whether it is visible, so the answer is the same
        // while the reward tab is hidden.
        const bool shows = chargeDue && mChargeRewards()[k]->GetNode().IsActiveSelf();
        glows[k]->GetNode().SetActive(shows);
        glows[k]->Clear();
        if (shows) glows[k]->Show(kGlow, kEffectFolder);
    }
}

void NormalBpCellCtr::HideUI() {
    PATCHABLE(NormalBpCellCtr::HideUI);
    // A row beyond the levels shows nothing of the level it showed before.
    mTemp = 0;
    GetNode().SetActive(false);
}

// Kept apart from the full fill, so RefState can move the current-level mark without setting the
// rewards again.
void NormalBpCellCtr::SetCurState(uint32_t level) {
    PATCHABLE(NormalBpCellCtr::SetCurState, level);
    const bool isCurrent = level == State().Level;
    curLevelMark->SetActive(isCurrent);
    normalLevelMark->SetActive(!isCurrent);
}

void NormalBpCellCtr::RefInfo() {
    PATCHABLE(NormalBpCellCtr::RefInfo);
    if (mTemp != 0) SetCellInfo(mTemp);
}

void NormalBpCellCtr::RefState() {
    PATCHABLE(NormalBpCellCtr::RefState);
    if (mTemp != 0) SetCurState(mTemp);
}

REFLECT(RechargeBpCellCtr);

// The list asks for the pinned row whenever a scrolling row is filled, and neighbouring rows can
// name the same level; a repeat stops here. The scrolling rows have no such test, since RefInfo
// fills them again with the same level on purpose.
void RechargeBpCellCtr::SetCellInfo(uint32_t level) {
    PATCHABLE(RechargeBpCellCtr::SetCellInfo, level);
    if (level != mTemp) BpCellBass::SetCellInfo(level);
}

void RechargeBpCellCtr::SetUnLockBpRewardTag() {
    PATCHABLE(RechargeBpCellCtr::SetUnLockBpRewardTag);
    // The pinned row shows its rewards without lock stamps whether or not the pass is held, so a
    // call after a purchase changes nothing here either.
    for (Node* stamp : ChargeNodes(lockStamp0, lockStamp1)) stamp->SetActive(false);
}

REFLECT(SpecialBpCellCtr);

// ---- Level and experience

REFLECT(ExpArea);

void ExpArea::InitExpArea(uint32_t level, uint32_t curExp) {
    PATCHABLE(ExpArea::InitExpArea, level, curExp);
    labCurLevel->SetText(std::to_string(level));
    // Zero from here means that no next level exists, and it must not become the divisor below.
    // With 150 of 600 the bar stands at a quarter; experience beyond the need is capped at a full
    // bar.
    const uint32_t next = Season().GetNextLevelExp(level);
    // At the top there is nothing left to earn, so the bar is full.
    expBar->SetValue(next == 0 ? 1.0f : std::min(1.0f, float(curExp) / float(next)));
    labExp->SetText(next == 0 ? Utility::Text::Format("{0}/{1}", curExp, Localize("Max"))
                              : Utility::Text::Format("{0}/{1}", curExp, next));
}

void ExpArea::InitRedPoint() {
    PATCHABLE(ExpArea::InitRedPoint);
    // The dot has its own key for the claim button, apart from the keys that the tabs use.
    UI_RedPoint::Create(*btnClaimAll, 6, {64, 25, 0}, SystemType::Bp, RedPointType::ActivityBp_Rewards_AllReceive);
}

void ExpArea::InitEventListener() {
    PATCHABLE(ExpArea::InitEventListener);
    WhenClicked(btnBuyLevel, Bind(this, &ExpArea::OnBuyLevel));
    WhenClicked(btnClaimAll, Bind(this, &ExpArea::OnClaimAll));
}

void ExpArea::OnBuyLevel() {
    PATCHABLE(ExpArea::OnBuyLevel);
    // At the top there is nothing to pick in the shop, so a message takes its place.
    if (State().Level >= Season().MaxBpLevel()) return UIMessageMgr::ShowMessageTips(Localize("已达到最高等级"));
    UIManager::ShowUISync(UIFlag::ui_bp_buy_level);
}

void ExpArea::OnClaimAll() {
    PATCHABLE(ExpArea::OnClaimAll);
    // The button's red dot says whether anything is due; the server refuses a claim of nothing.
    BattlePass().SendActivityIdolRoadGetReward();
}

// ---- The level rows

REFLECT(RewardAreaCtr);

// The rows are collected before the list is set up, because OnInitializeItem ignores a row number
// that mRewardCell does not hold.
void RewardAreaCtr::Init() {
    PATCHABLE(RewardAreaCtr::Init);
    InitBpRewardCell();
    InitListener();
}

void RewardAreaCtr::InitBpRewardCell() {
    PATCHABLE(RewardAreaCtr::InitBpRewardCell);
    // Init runs at every showing, but the rows are made once and kept. A row's place in
    // mRewardCell is the number by which the list later asks for it.
    if (!mRewardCell.empty()) return;
    for (const Handle<Node>& cell : levelList->PrepareCell(*levelList->cellTemplate)) {
        mRewardCell.push_back(cell->GetComponentInTree<NormalBpCellCtr>());
    }
}

void RewardAreaCtr::InitListener() {
    PATCHABLE(RewardAreaCtr::InitListener);
    levelList->onInitItem = Bind(this, &RewardAreaCtr::OnInitializeItem);
    levelList->SetScrollBarValue(0);
    const auto* levels = Season().BPLevelInfoDic();
    // Counted at each showing, so a season with another number of levels gets the right range;
    // without level data the list has no rows.
    levelList->SetItemRange(levels ? int(levels->size()) : 0);
    levelList->ResetPanelAndClildPos();
    InitTag();
    WhenClicked(btnBack, Bind(this, &RewardAreaCtr::OnBack));
}

void RewardAreaCtr::InitTag() {
    PATCHABLE(RewardAreaCtr::InitTag);
    lockSign->SetActive(!HasPass());
}

// Fills one reused row: wrapIndex says which row, minIndex which place in the season's levels.
// Places outside the levels hide the row.
void RewardAreaCtr::OnInitializeItem(Node& cell, int wrapIndex, int minIndex, int maxIndex) {
    PATCHABLE(RewardAreaCtr::OnInitializeItem, cell, wrapIndex, minIndex, maxIndex);
    if (wrapIndex < 0 || size_t(wrapIndex) >= mRewardCell.size()) return;
    NormalBpCellCtr& row = *mRewardCell[size_t(wrapIndex)];
    const auto* levels = Season().BPLevelInfoDic();
    if (!levels || minIndex < 0 || size_t(minIndex) >= levels->size()) return row.HideUI();
    // The place counts from 0 and the level is read from the entry found there, so place 4 is the
    // fifth entry whatever its level number.
    const BPLevelInfo& info = (levels->begin() + minIndex)->second;
    row.SetCellInfo(info.Level());
    // Remembers the row filled last, which is what OnBack measures from.
    NowShowLevel = info.Level();
    // Each level names another one to preview in the pinned row. If the season has no such level,
    // the pinned row keeps what it shows.
    if (const uint32_t preview = info.Config->f_Point; Season().LevelInfo(preview)) pinnedRow->SetCellInfo(preview);
}

void RewardAreaCtr::SetTargetLevel() {
    PATCHABLE(RewardAreaCtr::SetTargetLevel);
    // List places start at 0 and levels at 1, so level 8 goes to place 7. A player at level 0
    // would give -1, which is raised to the first place.
    levelList->SetPanelPos(std::max(0, int(State().Level) - 1), kScrollStrength);
}

void RewardAreaCtr::BackTargetLevel() {
    PATCHABLE(RewardAreaCtr::BackTargetLevel);
    SetTargetLevel();
}

void RewardAreaCtr::OnBack() {
    PATCHABLE(RewardAreaCtr::OnBack);
    const uint32_t level = State().Level;
    // Both margins are added and not subtracted, since with unsigned numbers level 2 minus 3 would
    // wrap to a huge value. At level 10 the list scrolls back from a row above 14 or below 7, and
    // stays put in between.
    if (NowShowLevel > level + kBackAhead || NowShowLevel + kBackBehind < level) BackTargetLevel();
}

void RewardAreaCtr::RefCell() {
    PATCHABLE(RewardAreaCtr::RefCell);
    // Fills every used row again with the level it already shows: tags, masks, glows and mark. The
    // scroll position stays.
    for (const Handle<NormalBpCellCtr>& row : mRewardCell) row->RefInfo();
}

void RewardAreaCtr::RefCellState() {
    PATCHABLE(RewardAreaCtr::RefCellState);
    for (const Handle<NormalBpCellCtr>& row : mRewardCell) row->RefState();
}

// Covers the lock stamps only, but for the pinned row too, which RefCell does not reach.
void RewardAreaCtr::RefChargeBack() {
    PATCHABLE(RewardAreaCtr::RefChargeBack);
    for (const Handle<NormalBpCellCtr>& row : mRewardCell) row->SetUnLockBpRewardTag();
    pinnedRow->SetUnLockBpRewardTag();
}

void RewardAreaCtr::Hide() {
    PATCHABLE(RewardAreaCtr::Hide);
}

// ---- Tasks

REFLECT(BpTaskRefCtrl);

// Runs each time the cell is given a task, also the same one again. The button is bound once and
// reads m_taskId when clicked, so it follows the cell's latest task.
void BpTaskRefCtrl::Init(uint16_t taskId) {
    PATCHABLE(BpTaskRefCtrl::Init, taskId);
    m_taskId = taskId;
    SetListener();
    SetInfo();
}

void BpTaskRefCtrl::SetListener() {
    PATCHABLE(BpTaskRefCtrl::SetListener);
    if (!std::exchange(m_bound, true)) WhenClicked(btnRefresh, Bind(this, &BpTaskRefCtrl::OnRefresh));
}

void BpTaskRefCtrl::SetInfo() {
    PATCHABLE(BpTaskRefCtrl::SetInfo);
    const auto task = Clients().CTask().GetTaskInfoById(m_taskId);
    // Only a task still in progress can be swapped; for a finished or unknown one the button is
    // gone.
    btnRefresh->SetActive(task && task->ETaskState() == ETaskState::ETaskState_Accepted);
    // Depends on the deluxe pass, so a purchase has to pass through here again, which ChargeBack
    // sees to with SetTaskInfo.
    expBonusTag->SetActive(BattlePass().CurBoxType() == EIdolBoxType::EIdolBoxType_HeartLuxury);
}

// Checks the number of swaps, then the money, then asks the player; the request goes out only on
// confirmation.
void BpTaskRefCtrl::OnRefresh() {
    PATCHABLE(BpTaskRefCtrl::OnRefresh);
    const BpConstInfo* config = Season().BpConfig();
    if (!config) return;
    const uint32_t used = State().RefreshTaskCount;
    // The price list has one entry for each swap, so its length is also the limit. With three
    // prices and one swap used, the question says that two are left.
    const uint32_t allowed = uint32_t(config->RefTaskPrice.size());
    if (used >= allowed) return UIMessageMgr::ShowMessageTips(Localize("刷新次数上限"));
    // Asked only after the limit check, so used always stands for a swap that has a price.
    const uint32_t price = Season().CostNum(used);
    if (BattlePass().RefTaskCostTypeMoney() < price) return UIMessageMgr::ShowMessageTips(Localize("货币不足"));
    const auto currency = Config_t_item::Instance()->GetConfig(config->CostType);
    const std::string question =
        price != 0 ? Utility::Text::Format(Localize("是否消耗{0}{1}刷新任务？当前剩余次数{2}次"), price,
                                           currency ? currency->f_Name() : std::string(), allowed - used)
                   : Utility::Text::Format(Localize("本次刷新免费，当前剩余次数{0}次,是否刷新？"), allowed - used);
    // Copied now, because the cell may be given another task while the box is open, and the player
    // agreed to swap this one.
    const uint16_t taskId = m_taskId;
    UIMessageMgr::ShowMessageBox(MsgBoxType::OKAndCancel, Localize("提示"), question, Bind(this, [taskId] {
                                     Clients().CBattlePass().SendActivityIdolRoadRefreshTask(taskId);
                                 }));
}

REFLECT(BpTaskAreaCtr);

void BpTaskAreaCtr::Init() {
    PATCHABLE(BpTaskAreaCtr::Init);
    taskTemplate->SetActive(false);
}

// Builds the list one cell a frame. After each frame the cells so far are filled from the current
// tasks, so a task that changes in the meantime is shown as it is now.
Routine BpTaskAreaCtr::CreatCell() {
    PATCHABLE_ROUTINE(BpTaskAreaCtr::CreatCell);
    Clear();
    // Held in a local list, since the loop waits between its steps while the tasks can change.
    const Client::TaskDataList tasks = Clients().CTask().BPTaskList();
    for (const Client::TaskDataPtr& task : tasks) {
        if (task->ETaskState() == ETaskState::ETaskState_Destroy) continue;
        // The cells in use are the first ones of the pool, so a new cell is made only when all of
        // them are taken: with 4 pooled and 6 tasks, two are created.
        if (m_shown.size() == m_pool.size()) {
            m_pool.push_back(Instantiate(*taskTemplate->GetComponent<UI_Cell_Task>(), taskRoot));
        }
        m_shown.push_back(m_pool[m_shown.size()]);
        co_await EndOfFrame();
        SetTaskInfo();
    }
    taskRoot->GetComponent<Grid>()->Reposition();
    // Needed also when the loop added no cell.
    SetTaskInfo();
}

// Deals the current tasks out to the shown cells in order and makes no cells itself. Skipped tasks
// use up no cell: with A, a destroyed B and C, A goes to the first cell and C to the second.
void BpTaskAreaCtr::SetTaskInfo() {
    PATCHABLE(BpTaskAreaCtr::SetTaskInfo);
    size_t next = 0;
    for (const Client::TaskDataPtr& listed : Clients().CTask().BPTaskList()) {
        // While CreatCell is still running there can be more tasks than cells; the rest wait for
        // its next steps.
        if (next == m_shown.size()) break;
        // Looked up again by id, so the state tested and shown is the task system's current one,
        // and a task it no longer knows is skipped.
        const auto task = Clients().CTask().GetTaskInfoById(listed->TaskID());
        if (!task || task->ETaskState() == ETaskState::ETaskState_Destroy) continue;
        UI_Cell_Task& cell = *m_shown[next++];
        cell.ShowUI(Config_t_task::Instance()->GetConfig(task->TaskID()).Get(), Bind(this, &BpTaskAreaCtr::OnJump));
        cell.GetNode().GetComponent<BpTaskRefCtrl>()->Init(task->TaskID());
    }
    // A swapped task leaves one cell fewer.
    for (size_t i = next; i < m_shown.size(); ++i) m_shown[i]->HideUI();
}

void BpTaskAreaCtr::OnJump(ETask_Complete_Type type) {
    PATCHABLE(BpTaskAreaCtr::OnJump, type);
    // The name of the task's type is the key into the function table; a type without a row there
    // leads nowhere.
    const auto function = Config_t_functions::Instance()->GetConfigByKey(std::string(EnumName(type)));
    if (!function) return;
    FunctionOpen::Instance().OpenFunction(function->f_Key, UIFlag::ui_bp, UIFlag::ui_bp, {std::any(function->f_Param)});
}

// Hides the cells and forgets which were in use, but keeps the pool for the next CreatCell.
void BpTaskAreaCtr::Clear() {
    PATCHABLE(BpTaskAreaCtr::Clear);
    ClearTaskReward();
    ClearTaskCell();
}

void BpTaskAreaCtr::ClearTaskReward() {
    PATCHABLE(BpTaskAreaCtr::ClearTaskReward);
    for (const Handle<UI_Cell_Task>& cell : m_pool) cell->HideUI();
}

void BpTaskAreaCtr::ClearTaskCell() {
    PATCHABLE(BpTaskAreaCtr::ClearTaskCell);
    // CreatCell takes the length of this list as the next free place in the pool, so it has to
    // start empty.
    m_shown.clear();
}

// ---- The showcase

REFLECT(PlayerCharacterShowBase);

void PlayerCharacterShowBase::Init() {
    PATCHABLE(PlayerCharacterShowBase::Init);
    if (!m_preview) m_preview = MakeOwned<PreviewModel>();
    // A second call while the model is still loading must not start another load.
    if (!m_loading.IsRunning()) m_loading = StartRoutine(LoadModel());
}

Routine PlayerCharacterShowBase::LoadModel() {
    PATCHABLE_ROUTINE(PlayerCharacterShowBase::LoadModel);
    // A base showcase loads nothing; co_return is what makes this body a routine.
    co_return;
}

void PlayerCharacterShowBase::OnDisable() {
    PATCHABLE(PlayerCharacterShowBase::OnDisable);
    // Loading stops first, so it cannot go on to show a model in a preview already destroyed.
    m_loading.Stop();
    if (m_preview) m_preview->Destroy();
}

REFLECT(BpPlayerShowCtr);

void BpPlayerShowCtr::OnEnable() {
    PATCHABLE(BpPlayerShowCtr::OnEnable);
    // Pairs with OnDisable, so the model is there only while the showcase is enabled.
    Init();
}

Routine BpPlayerShowCtr::LoadModel() {
    PATCHABLE_ROUTINE(BpPlayerShowCtr::LoadModel);
    // A model already shown is kept.
    if (m_preview->Model()) co_return;
    const BpConstInfo* config = Season().BpConfig();
    const auto model = Clients().CPlayer().Looks().SelfShowModelData(false);
    if (!config || !model) co_return;
    // The costumes on show depend on the role's sex and are put over the player's own look.
    const std::vector<uint32_t> showcase = config->CurShow(Clients().CPlayer().RoleInfo()->RoleSex);
    // The list is captured by value, because the routine's locals may be gone when the callback
    // dresses the model.
    m_preview->Show(*characterCtrl, *model,
                    Bind(this, [showcase](UIPlayer& shown) { shown.PutOnAllCostumes(showcase); }));
}

// ---- Window

WINDOW(UI_BpWnd, ui_bp);

void UI_BpWnd::CreateUI() {
    PATCHABLE_STATIC(UI_BpWnd::CreateUI);
    UIManager::ShowUISync(FlagOf<UI_BpWnd>());
}

void UI_BpWnd::InitWndOnAwake() {
    PATCHABLE(UI_BpWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    const auto& tabCells = tabs->TagArray();
    // Matched to the tabs by position, rewards first and tasks second. The loop ends at the
    // shorter of the two, and a tab without a cell gets no dot.
    const char* keys[] = {RedPointType::ActivityBp_Rewards, RedPointType::ActivityBp_Task};
    for (size_t i = 0; i < std::size(keys) && i < tabCells.size(); ++i) {
        if (tabCells[i].m_Cell)
            UI_RedPoint::Create(tabCells[i].m_Cell->GetNode(), 10, {88, 15, 0}, SystemType::Bp, keys[i]);
    }
    WhenClicked(btnGiftShop, Bind(this, [] { UIManager::ShowUISync(UIFlag::ui_bp_gift); }));
    WhenClicked(btnHelp, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::Bp); }));
    // Added on awake and not at each showing, so a tab change is handled once.
    tabs->onChooseHandle.Add(Bind(this, &UI_BpWnd::OnTab));
    taskArea->Init();
    expArea->InitRedPoint();
    expArea->InitEventListener();
}

void UI_BpWnd::Listen(Listening& on) {
    PATCHABLE(UI_BpWnd::Listen, on);
    // A handler without parameters cannot say which event it is for, so the type is named; the
    // other handlers give it through their argument.
    on.Event<Event::BPOneKeyGetRewardEventArgs>(Bind(this, &UI_BpWnd::GetBpRewards));
    on.Event<Event::PushBpLevelResEventArgs>(Bind(this, &UI_BpWnd::RefNewLevel));
    on.Event<Event::GetRewardLevelResEventArgs>(Bind(this, &UI_BpWnd::RefGetRewardLevel));
    on.Event<Event::BpChargeBackEventArgs>(Bind(this, &UI_BpWnd::ChargeBack));
    on.Event<Event::RefreshTaskInfoEventArgs>(Bind(this, &UI_BpWnd::RefActivityBpTask));
    on.Event(Bind(this, &UI_BpWnd::OnCommitTaskRes));
    on.Event<Event::AllActivityDataPushEventArgs>(Bind(this, &UI_BpWnd::PushAllData));
    on.Event(Bind(this, &UI_BpWnd::AllBpInit));
}

void UI_BpWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_BpWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Sets the list's range and rows before OnReadShow scrolls it to the player's level.
    rewardArea->Init();
    expArea->InitExpArea(State().Level, State().Exp);
    if (const std::string bg = PictureOf(kBackgroundPic); !bg.empty()) txBg->Show(bg, kBackgroundFolder);
    if (const std::string title = PictureOf(kTitlePic); !title.empty()) txTitle->Show(title, kPictureFolder);
    // A closed activity counts as no time left, and CountDown does nothing then.
    mLeftTime =
        Activity().IsTargetAcitivtyOpen(EActivityType::eBp) ? Activity().GetActivityLeftTime(EActivityType::eBp) : 0;
    // Emptied first, so a window without time left does not show the text of its last showing.
    labLeftTime->SetText("");
    tabs->SetSelectedIndex(kRewardTab);
    // Called directly too, so the panels are right even if selecting the tab in code reports no
    // change.
    ShowTab(kRewardTab);
}

void UI_BpWnd::OnReadShow() {
    PATCHABLE(UI_BpWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // The handle is kept so that OnHideWnd can stop a list that is still being built.
    m_taskCells = StartRoutine(taskArea->CreatCell());
    rewardArea->SetTargetLevel();
    if (const std::string show = PictureOf(kShowPic); !show.empty()) txShow->Show(show, kPictureFolder);
    // The time left shows at once, not only from the first beat on.
    if (mLeftTime > 0) labLeftTime->SetText(CustomTime::GetTimeFormat(mLeftTime));
    // Removed again in OnHideWnd; if it stayed, a second showing would count each beat twice.
    countDownCtr->CountDownEvent.Add(Bind(this, &UI_BpWnd::CountDown));
    countDownCtr->Init();
}

void UI_BpWnd::OnHideWnd() {
    PATCHABLE(UI_BpWnd::OnHideWnd);
    // Stopped before the clearing, or the routine would go on to add cells to the emptied list.
    m_taskCells.Stop();
    taskArea->Clear();
    rewardArea->Hide();
    txBg->Clear();
    txTitle->Clear();
    countDownCtr->StopCountDown();
    countDownCtr->CountDownEvent.Remove(Bind(this, &UI_BpWnd::CountDown));
    giftShopEffect->Clear();
    UIPanelBase::OnHideWnd();
}

void UI_BpWnd::CountDown(int32_t seconds) {
    PATCHABLE(UI_BpWnd::CountDown, seconds);
    if (mLeftTime <= 0) return;
    // A beat longer than the time left ends at 0: with 3 seconds left, a beat of 5 does not go
    // below it.
    mLeftTime = std::max(0, mLeftTime - seconds);
    labLeftTime->SetText(CustomTime::GetTimeFormat(mLeftTime));
}

void UI_BpWnd::OnTab(int index) {
    PATCHABLE(UI_BpWnd::OnTab, index);
    ShowTab(index);
}

// The experience bar belongs to the reward tab and goes with it. Any other number than the two
// tabs hides all three parts.
void UI_BpWnd::ShowTab(int index) {
    PATCHABLE(UI_BpWnd::ShowTab, index);
    rewardArea->GetNode().SetActive(index == kRewardTab);
    expArea->GetNode().SetActive(index == kRewardTab);
    taskArea->GetNode().SetActive(index == kTaskTab);
}

void UI_BpWnd::GetBpRewards() {
    PATCHABLE(UI_BpWnd::GetBpRewards);
    // Asked before the claim is recorded, so the list holds exactly what was taken.
    bool hasLuxury = false;
    // This call also sets hasLuxury, so the report below has to come after it.
    const std::vector<ItemInfo> rewards = BattlePass().BPRewardList(hasLuxury);
    AnalyticsManager::Instance().Send_IdolRoadReward(State().Level, hasLuxury);
    if (!rewards.empty()) UI_ItemRewardWnd::CreateWnd(rewards);
}

void UI_BpWnd::RefNewLevel() {
    PATCHABLE(UI_BpWnd::RefNewLevel);
    rewardArea->RefCellState();
    expArea->InitExpArea(State().Level, State().Exp);
    // The marks alone are not enough: a new level also lifts masks and lights glows, which only a
    // full fill sets.
    rewardArea->RefCell();
}

void UI_BpWnd::RefGetRewardLevel() {
    PATCHABLE(UI_BpWnd::RefGetRewardLevel);
    // A claim moves the marks of what is taken, so tags and glows change while level and
    // experience stay.
    rewardArea->RefCell();
}

void UI_BpWnd::ChargeBack() {
    PATCHABLE(UI_BpWnd::ChargeBack);
    rewardArea->InitTag();
    rewardArea->RefChargeBack();
    // The advanced masks and glows follow at once, not only when the rows happen to be filled again.
    rewardArea->RefCell();
    // The bonus tag on the tasks depends on the pass as well.
    taskArea->SetTaskInfo();
}

void UI_BpWnd::RefActivityBpTask() {
    PATCHABLE(UI_BpWnd::RefActivityBpTask);
    taskArea->SetTaskInfo();
}

void UI_BpWnd::OnCommitTaskRes(const Event::CommitTaskResEventArgs& event) {
    PATCHABLE(UI_BpWnd::OnCommitTaskRes, event);
    // An id of 0 names no task, so there is nothing to show or to refresh.
    if (event.TaskId == 0) return;
    UI_ItemRewardWnd::CreateWnd(Clients().CTask().TaskRewardItems(event.TaskId));
    taskArea->SetTaskInfo();
}

void UI_BpWnd::PushAllData() {
    PATCHABLE(UI_BpWnd::PushAllData);
    // The push covers all activities; as long as the battle pass is still open, the window stays.
    if (Activity().IsTargetAcitivtyOpen(EActivityType::eBp)) return;
    // The pass shop opens from this window and is closed with it, but only if it exists.
    if (UIManager::GetUIWnd(UIFlag::ui_bp_gift)) UIManager::HideUIWnd(UIFlag::ui_bp_gift);
    UIManager::HideUIWnd(FlagOf<UI_BpWnd>());
}

void UI_BpWnd::AllBpInit(const Event::ActivityTurnRoundEventAgrs& event) {
    PATCHABLE(UI_BpWnd::AllBpInit, event);
    if (event.ActivityType == EActivityType::eBp) UIManager::HideUIWnd(FlagOf<UI_BpWnd>());
}

}  // namespace Modules::UI
