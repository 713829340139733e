/*
 * Shows the player's tasks on a daily, a random and a main page, one at a time, and sends the
 * claims and draws made there. UI_TaskWnd picks the page by currTaskType; the page takes its list
 * from ClientTask, and a recycling list then asks for cells by index, so the page's list must be
 * filled before ShowItems. Claims go out through ClientTask, and the window redraws on the task
 * events it listens to, not on the click. The chosen main level is kept as a flag in ClientTask's
 * own groups, which the page and its level keys both read.
 */
#include "features/task/ui/UI_TaskWnd.h"

#include <cmath>

#include "commons/function/FunctionOpen.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClubView.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Format.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_functions.h"
#include "data/tables/Config_t_task.h"
#include "data/tables/Config_t_task_active.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/task/ClientTask.h"
#include "features/task/TaskEvents.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/NavControl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;
using Client::ClientTask;
using Client::ClientTaskData;
using Client::TaskDataPtr;

namespace {

constexpr float kDrawSeconds = 1.0f;
constexpr std::string_view kRandomEffectFolder = "Task_UI/";
constexpr std::string_view kBoxEffectFolder = "Icon_UI/";
constexpr int kTabDotDepth = 10;
constexpr int kLevelDotDepth = 20;
constexpr uint32_t kSecondsPerMinute = 60;
/// How far the level keys must be pulled to turn their page.
constexpr float kPageTurnDrag = 0.2f;

ClientTask& Tasks() {
    return Clients().CTask();
}

uint32_t RoleLevel() {
    const auto role = Clients().CPlayer().RoleInfo();
    // Without role info the level counts as 0, so each level key above 0 that is not selected
    // shows as locked.
    return role ? role->RoleLevel : 0;
}

const HUDEntry kEntry =
    HUDEntry::Of(HUDIconEnum::hud_enum_task, {.open = [] { UIManager::ShowUISync(UIFlag::ui_task); }});

}  // namespace

// ---- Task cell

REFLECT(UI_Cell_Task);

// Draws one row and may be called again for another. A null row leaves the cell as it was. An
// action given here replaces the usual jump of the go-to button; calling without one brings the
// usual jump back.
void UI_Cell_Task::ShowUI(const Item_t_task* row, Action<ETask_Complete_Type> act) {
    PATCHABLE(UI_Cell_Task::ShowUI, row, act);
    if (!row) return;
    if (act) {
        mAct = std::move(act);
    } else {
        mAct.reset();
    }
    m_taskId = row->f_TaskId;
    // The exchange returns the old flag, so the clicks are bound at the first showing only,
    // however often the cell is reused. The handlers read m_taskId and _data, which is why both
    // are renewed at each showing.
    if (!std::exchange(m_bound, true)) {
        WhenClicked(btnReceive, Bind(this, &UI_Cell_Task::OnReceiveClick));
        WhenClicked(btnGoTo, Bind(this, &UI_Cell_Task::OnGoToClick));
    }
    labTaskName->SetText(row->f_TaskName());
    labTaskRes->SetText(row->f_Describe());
    // May be null when there is no record of the task. The cell then counts as state None with
    // progress 0, and OnReceiveClick refuses to send.
    _data = Tasks().GetTaskInfoById(row->f_TaskId);
    // The guide finds a task's receive button by the task's id.
    if (const Handle<NavControl> nav = btnReceive->GetComponent<NavControl>()) {
        nav->nodeId = Utility::Text::Format("{0}_Receive_btn", row->f_TaskId);
    }
    GetNode().SetName(std::to_string(row->f_TaskId));
    SetBtnState(*row, _data ? _data->ETaskState() : ETaskState::ETaskState_None);
    SetTaskPlan(*row, _data.get());

    const Client::ItemDataList rewards = Tasks().GetTaskRewardById(row->f_TaskId);
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Reward icons are pooled per cell: missing ones are created, and the surplus is hidden
        // below rather than destroyed.
        if (i == m_rewards.size()) m_rewards.push_back(GoodsItemCtrl::Create(*arrayGoodItem));
        m_rewards[i]->GetNode().SetActive(true);
        m_rewards[i]->Show(*rewards[i], false, {}, EGoodItemIconType::Square);
    }
    for (size_t i = rewards.size(); i < m_rewards.size(); ++i) m_rewards[i]->GetNode().SetActive(false);
    // A recycled cell may show more or fewer rewards than the task it showed before.
    if (const Handle<Grid> grid = arrayGoodItem->GetComponent<Grid>()) grid->RepositionLater();
    GetNode().SetActive(true);
}

void UI_Cell_Task::HideUI() {
    PATCHABLE(UI_Cell_Task::HideUI);
    GetNode().SetActive(false);
    for (const Handle<GoodsItemCtrl>& reward : m_rewards) reward->GetNode().SetActive(false);
}

void UI_Cell_Task::SetBtnState(const Item_t_task& row, ETaskState state) {
    PATCHABLE(UI_Cell_Task::SetBtnState, row, state);
    // Every state sets every part, so that a reused cell shows nothing of the task it showed before.
    const bool accepted = state == ETaskState::ETaskState_Accepted;
    const bool taken = state == ETaskState::ETaskState_HasReward;
    // An accepted task shows exactly one of these two: the button if f_JumpPanel is 1, otherwise
    // the plain mark.
    btnGoTo->SetActive(accepted && row.f_JumpPanel == 1);
    spriteAccepted->SetActive(accepted && row.f_JumpPanel != 1);
    spriteReceived->SetActive(taken);
    spriteMask->SetActive(taken);
    btnReceive->SetActive(state == ETaskState::ETaskState_Completed);
    // Only a main task explains its lock. A daily or random task in state None shows neither a
    // button nor this hint.
    const bool locked = state == ETaskState::ETaskState_None && row.f_Story == ETaskType::Main;
    labLockTips->GetNode().SetActive(locked);
    if (locked) labLockTips->SetText(Utility::Text::Format(Localized("等级{0}级解锁"), row.f_TaskLevel));
}

void UI_Cell_Task::SetTaskPlan(const Item_t_task& row, const ClientTaskData* task) {
    PATCHABLE(UI_Cell_Task::SetTaskPlan, row, task);
    uint32_t goal = row.f_Value;
    uint32_t done = task ? task->Progress() : 0;
    if (row.f_Event == ETask_Complete_Type::ETask_Complete_Online) {
        // Both sides are cut to whole minutes before the bar and the text are worked out, so they
        // agree: a goal of 1800 and 119 seconds online read 1/30, with the bar at one thirtieth.
        goal /= kSecondsPerMinute;
        done /= kSecondsPerMinute;
    }
    // Nothing to reach is reached.
    slider->SetValue(goal == 0 ? 1.0f : std::min(1.0f, float(done) / float(goal)));
    const bool underWay = task && task->ETaskState() == ETaskState::ETaskState_Accepted;
    if (!task) return labPlan->SetText(Utility::Text::Format("0/{0}", goal));
    // The bar stops at full, but the text keeps the true count, so 7 done toward 5 reads 7/5. The
    // number is green only while the task is under way, and white in the other states.
    labPlan->SetText(Utility::Text::Format(underWay ? "[0AE5A5]{0}/{1}" : "[FFFFFF]{0}/{1}", done, goal));
}

void UI_Cell_Task::OnReceiveClick() {
    PATCHABLE(UI_Cell_Task::OnReceiveClick);
    if (!_data || _data->ETaskState() == ETaskState::ETaskState_Accepted)
        return UIMessageMgr::ShowMessageTips(Localized("任务还未完成哦"));
    // Nothing on the cell changes here; the reward window and the redraw follow when the answer
    // reaches UI_TaskWnd::OnCommitTaskRes.
    Tasks().SendCommitTask(_data->TaskID());
}

void UI_Cell_Task::OnGoToClick() {
    PATCHABLE(UI_Cell_Task::OnGoToClick);
    const auto row = Config_t_task::Instance()->GetConfig(m_taskId);
    if (!row) return;
    const ETask_Complete_Type type = row->f_Event;
    // The club and yacht conditions come before both ways of jumping, so an action given to ShowUI
    // is held back by them as well.
    if (ClientTask::IsNeedCheckDanceClub(type) && !ClubView::InClub())
        return UIMessageMgr::ShowMessageTips(Localized("您还没有加入舞团!"));
    if (ClientTask::IsNeedCheckYacht(type) && !ClubView::CanPlayYacht())
        return UIMessageMgr::ShowMessageTips(Localized("游艇玩法在加入舞团后一天解锁!"));
    if (mAct) return (*mAct)(type);
    // The enumerator's name is the key into the functions table. Renaming an enumerator without
    // its row makes the button do nothing, since a missing row just returns.
    const auto function = Config_t_functions::Instance()->GetConfigByKey(std::string(EnumName(type)));
    if (!function) return;
    FunctionOpen::Instance().OpenFunction(function->f_Key, UIFlag::ui_task, UIFlag::ui_task,
                                          {std::any(function->f_Param)});
}

// ---- Activeness box

REFLECT(UI_ActiveBoxCtrl);

void UI_ActiveBoxCtrl::OnCreate() {
    PATCHABLE(UI_ActiveBoxCtrl::OnCreate);
    WhenClicked(boxClose, Bind(this, &UI_ActiveBoxCtrl::OnBoxClick));
}

void UI_ActiveBoxCtrl::ShowUI(uint32_t value) {
    PATCHABLE(UI_ActiveBoxCtrl::ShowUI, value);
    // Narrowed to 16 bits, the width that the request and the day record use for activeness
    // values.
    activeValue = static_cast<uint16_t>(value);
    RefreshUIByVal();
}

void UI_ActiveBoxCtrl::RefreshUIByVal() {
    PATCHABLE(UI_ActiveBoxCtrl::RefreshUIByVal);
    const auto box = Config_t_task_active::Instance()->GetConfig(activeValue);
    if (!box) return;
    isHadGotReward = Tasks().CheckHadGotActiveBoxRewardByVal(activeValue);
    // Taken wins over reached. At a score of 60, a box of 40 already taken shows open, an untaken
    // box of 60 glows and can be claimed, and one of 80 stays closed with a white number.
    isCanGetReward = !isHadGotReward && Tasks().CurrTaskDayInfo().m_nActivenessScore >= activeValue;
    // A box already taken needs no glow, so its effect is not asked for.
    if (!isHadGotReward) LoadEffect(box->f_BoxEffect);
    // Set after the load is asked for, which may end inside it, so that a box that can be opened keeps its glow.
    boxEffect->SetActive(isCanGetReward);
    boxOpen->SetActive(isHadGotReward);
    boxClose->SetActive(!isHadGotReward);
    const bool green = isCanGetReward || isHadGotReward;
    labActiveBox->SetText(Utility::Text::Format(green ? "[55F0AE]{0}" : "[FFFFFF]{0}", activeValue));
}

void UI_ActiveBoxCtrl::LoadEffect(const std::string& effectName) {
    PATCHABLE(UI_ActiveBoxCtrl::LoadEffect, effectName);
    // Once for the life of the control; the slot lets the effect go with it.
    if (isLoadEffect || effectName.empty()) return;
    // Set only once a name is there: a call with an empty name leaves the flag down, and a later
    // call can still load.
    isLoadEffect = true;
    boxEffect->GetComponent<EffectCtrl>()->Show(effectName, kBoxEffectFolder, false, true);
}

void UI_ActiveBoxCtrl::RefreshBoxStatusByVal(uint32_t value) {
    PATCHABLE(UI_ActiveBoxCtrl::RefreshBoxStatusByVal, value);
    // The page passes the value to its boxes without picking one; each box compares it with its
    // own, and only a match reacts.
    if (value == activeValue) HadGotRewardBox();
}

void UI_ActiveBoxCtrl::HadGotRewardBox() {
    PATCHABLE(UI_ActiveBoxCtrl::HadGotRewardBox);
    isHadGotReward = true;
    isCanGetReward = false;
    // Works both flags out again from ClientTask, so what the box finally shows follows the day
    // record kept there.
    RefreshUIByVal();
}

void UI_ActiveBoxCtrl::OnBoxClick() {
    PATCHABLE(UI_ActiveBoxCtrl::OnBoxClick);
    if (isCanGetReward) return Tasks().SendGetActiveReward(activeValue);
    // A box not yet reached and one already taken both open the preview. The value travels as text
    // because the preview accepts nothing but a std::string holding a number.
    UIManager::ShowUISync(UIFlag::ui_task_preview, std::any(std::to_string(activeValue)));
}

// ---- Daily page

REFLECT(UI_ActiveTaskCtrl);

void UI_ActiveTaskCtrl::ShowUI(UI_TaskWnd& window) {
    PATCHABLE(UI_ActiveTaskCtrl::ShowUI, window);
    // The callback is handed over once per list and must be in place before ShowItems, which needs
    // it to fill the cells.
    if (!uiWrapContent->WasInitPrefab())
        uiWrapContent->FillWith<UI_Cell_Task>(Bind(this, &UI_ActiveTaskCtrl::OnInitializeItem));
    // Kept in a member because OnInitializeItem looks tasks up by index when the list asks for a
    // cell. Sorting comes before ShowItems, so that the indexes already stand for the final order.
    CurrActiveTaskList = Tasks().ActiveTaskList();
    ClientTask::SortTask(CurrActiveTaskList);
    const uint32_t most = Config_t_task_active::Instance()->MaxActiveValue();
    const uint16_t score = Tasks().CurrTaskDayInfo().m_nActivenessScore;
    // A score of 45 out of 100 fills 0.45 of the bar, and a score above the highest box stays at
    // full. With no highest value the bar is empty, which also avoids dividing by zero.
    slider->SetValue(most == 0 ? 0.0f : std::min(1.0f, float(score) / float(most)));
    labActive->SetText(std::to_string(score));
    uiWrapContent->ShowItems(CurrActiveTaskList.size());
    ShowActiveBoxPos();
    GetNode().SetActive(true);
}

void UI_ActiveTaskCtrl::HideUI() {
    PATCHABLE(UI_ActiveTaskCtrl::HideUI);
    GetNode().SetActive(false);
}

void UI_ActiveTaskCtrl::OnInitializeItem(UI_Cell_Task& cell, int index) {
    PATCHABLE(UI_ActiveTaskCtrl::OnInitializeItem, cell, index);
    // An index without a task hides the cell, so a cell left from a longer list does not go on
    // showing its old task.
    if (index < 0 || size_t(index) >= CurrActiveTaskList.size()) return cell.HideUI();
    cell.ShowUI(CurrActiveTaskList[size_t(index)]->ConfigData().Get());
}

void UI_ActiveTaskCtrl::ShowActiveBoxPos() {
    PATCHABLE(UI_ActiveTaskCtrl::ShowActiveBoxPos);
    const auto& boxes = Config_t_task_active::Instance()->Array();
    const uint32_t most = Config_t_task_active::Instance()->MaxActiveValue();
    const std::vector<UI_ActiveBoxCtrl*> controls = arrayActiveBox->GetComponentsInTree<UI_ActiveBoxCtrl>();
    for (size_t i = 0; i < controls.size(); ++i) {
        // Controls and table rows are paired by position. With five controls and three rows the
        // last two controls are hidden; rows beyond the controls get no box.
        controls[i]->GetNode().SetActive(i < boxes.size());
        if (i >= boxes.size() || most == 0) continue;
        controls[i]->ShowUI(boxes[i].f_VctiveValue);
        Vec3 position = controls[i]->GetNode().LocalPosition();
        // The same highest value scales the slider in ShowUI, so boxes and fill share one measure.
        // With ends at -100 and 400, a box of 60 out of 100 sits at 0.6 * 500 - 100 = 200.
        position.x =
            float(boxes[i].f_VctiveValue) / float(most) * float(m_SliderRightX - m_SliderLeftX) + float(m_SliderLeftX);
        controls[i]->GetNode().SetLocalPosition(position);
    }
}

void UI_ActiveTaskCtrl::RefreshBoxStatusByVal(uint32_t value) {
    PATCHABLE(UI_ActiveTaskCtrl::RefreshBoxStatusByVal, value);
    for (UI_ActiveBoxCtrl* box : arrayActiveBox->GetComponentsInTree<UI_ActiveBoxCtrl>())
        box->RefreshBoxStatusByVal(value);
}

// ---- Random page

REFLECT(UI_RandomTaskCtrl);

void UI_RandomTaskCtrl::OnCreate() {
    PATCHABLE(UI_RandomTaskCtrl::OnCreate);
    WhenClicked(btnRandomTask, Bind(this, &UI_RandomTaskCtrl::OnRandomTaskClick));
}

void UI_RandomTaskCtrl::ShowUI(UI_TaskWnd& window) {
    PATCHABLE(UI_RandomTaskCtrl::ShowUI, window);
    if (!uiWrapContent->WasInitPrefab())
        uiWrapContent->FillWith<UI_Cell_Task>(Bind(this, &UI_RandomTaskCtrl::OnInitializeItem));
    CurrRandomDataList = Tasks().RandomTaskList();
    ClientTask::SortTask(CurrRandomDataList);
    // Picks one of two views: while a free draw is left the task list is neither shown nor filled,
    // and at 0 it takes the place of the other root.
    const bool canDraw = Tasks().CurrTaskDayInfo().m_nFreeNum > 0;
    notTaskRoot->SetActive(canDraw);
    taskRoot->SetActive(!canDraw);
    if (!canDraw) uiWrapContent->ShowItems(CurrRandomDataList.size());
    GetNode().SetActive(true);
}

void UI_RandomTaskCtrl::OnInitializeItem(UI_Cell_Task& cell, int index) {
    PATCHABLE(UI_RandomTaskCtrl::OnInitializeItem, cell, index);
    if (index < 0 || size_t(index) >= CurrRandomDataList.size()) return cell.HideUI();
    cell.ShowUI(CurrRandomDataList[size_t(index)]->ConfigData().Get());
}

void UI_RandomTaskCtrl::OnRandomTaskClick() {
    PATCHABLE(UI_RandomTaskCtrl::OnRandomTaskClick);
    // The request goes out only after the effect, so without this check a second click in that
    // time would start a second draw.
    if (m_draw.IsRunning()) return;
    m_draw = StartRoutine(PlayRandomEffect());
}

// Loads both effects ahead and keeps the played one switched off, so that a draw only has to turn
// it on. OnCloseWnd clears both, so each opening of the window has to call this again.
void UI_RandomTaskCtrl::ShowEffect() {
    PATCHABLE(UI_RandomTaskCtrl::ShowEffect);
    effectCtrl->Show("SuiJiRenWu_standby", kRandomEffectFolder, false, true);
    playEffectCtrl->Show("SuiJiRenWu_play", kRandomEffectFolder, false, true);
    playEffectCtrl->GetNode().SetActive(false);
}

Routine UI_RandomTaskCtrl::PlayRandomEffect() {
    PATCHABLE_ROUTINE(UI_RandomTaskCtrl::PlayRandomEffect);
    UIMessageMgr::ShowMsgEmptyMask(true);
    // Notes that this routine put the mask up, so that OnCloseWnd takes it down only if the draw
    // was cut short.
    m_maskUp = true;
    playEffectCtrl->GetNode().SetActive(true);
    co_await Seconds(kDrawSeconds);
    playEffectCtrl->GetNode().SetActive(false);
    // Sent after the wait, so closing the window while the effect plays stops the routine and no
    // draw is requested.
    Tasks().SendRandomTask();
    m_maskUp = false;
    UIMessageMgr::ShowMsgEmptyMask(false);
}

void UI_RandomTaskCtrl::OnCloseWnd() {
    PATCHABLE(UI_RandomTaskCtrl::OnCloseWnd);
    // Stopped before the effects are cleared, so the routine cannot wake later and work on them or
    // send its request.
    m_draw.Stop();
    effectCtrl->Clear();
    playEffectCtrl->Clear();
    // A draw stopped during its wait would otherwise leave the screen blocked.
    if (std::exchange(m_maskUp, false)) UIMessageMgr::ShowMsgEmptyMask(false);
}

// ---- Level key

REFLECT(UI_Cell_Level);

// Fills a key for one level and may be called again when the page turns. m_level must be set
// before RefreshBtnStatus, which finds the key's group by it.
void UI_Cell_Level::ShowUI(const MainTaskData& data, UI_TaskWnd& window) {
    PATCHABLE(UI_Cell_Level::ShowUI, data, window);
    m_window = Handle<UI_TaskWnd>(window);
    if (!std::exchange(IsInit, true)) WhenClicked(btnLevel, Bind(this, &UI_Cell_Level::OnLevelClick));
    m_level = data.level;
    spriteAllGot->SetActive(Tasks().IsAllGotByMainData(&data));
    GetNode().SetActive(true);
    labLevel->SetText(std::to_string(data.level));
    btnLevel->SetName(Utility::Text::Format("{0}_Task_Level_Tag", data.level));
    RefreshBtnStatus();
    const std::string key = Utility::Text::Format(RedPointType::TaskSystem_Main_Key_, data.level);
    // Each key has one dot, created at its first showing and afterwards bound to the new level;
    // otherwise a reused key would go on showing the dot of the level it had before.
    if (!m_redPoint) {
        m_redPoint = UI_RedPoint::Create(GetNode(), kLevelDotDepth, {32, 37, 0}, SystemType::TaskSystem, key);
    } else {
        m_redPoint->BindFunc(SystemType::TaskSystem, key);
    }
}

void UI_Cell_Level::RefreshBtnStatus() {
    PATCHABLE(UI_Cell_Level::RefreshBtnStatus);
    // Level 0 marks a key that was never filled. RefreshKeyStatus walks the keys in the tree and
    // may meet such a one.
    if (m_level == 0) return;
    // The selection is looked up rather than stored in the key, so the flags in ClientTask's
    // groups stay the one place that says which level is chosen.
    const bool selected = std::ranges::any_of(Tasks().AllMainTaskData(), [this](const MainTaskData& group) {
        return group.level == m_level && group.isSelected;
    });
    spriteBg->SetSpriteName(selected ? "level_frame2" : "level_frame1");
    // Has to follow the name, since it takes the size of the sprite just set.
    spriteBg->UseNativeSize();
    // Being selected overrides the lock: at role level 8 the key of level 10 is tinted, but takes
    // its normal colour once it is chosen.
    const bool locked = !selected && RoleLevel() < m_level;
    // A level not reached yet shows in grey, and its number stays readable.
    spriteBg->SetColor(locked ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1});
}

void UI_Cell_Level::HideUI() {
    PATCHABLE(UI_Cell_Level::HideUI);
    GetNode().SetActive(false);
}

void UI_Cell_Level::OnLevelClick() {
    PATCHABLE(UI_Cell_Level::OnLevelClick);
    // Passed up to the window because a choice changes the other keys and the task list too, not
    // just this key.
    if (m_window) m_window->OnCellLevelClick(*this);
}

// ---- Main page

REFLECT(UI_MainTaskCtrl);

Client::TaskDataPtr UI_Cell_Task::Data() const {
    SCRIPT_CALLABLE(UI_Cell_Task::Data);
    return _data;
}

uint32_t UI_Cell_Level::CurrData() const {
    SCRIPT_CALLABLE(UI_Cell_Level::CurrData);
    return m_level;
}

void UI_MainTaskCtrl::OnCreate() {
    PATCHABLE(UI_MainTaskCtrl::OnCreate);
    WhenClicked(btnLeft, Bind(this, &UI_MainTaskCtrl::OnLeftClick));
    WhenClicked(btnRight, Bind(this, &UI_MainTaskCtrl::OnRightClick));
    scrollView->onDragStart.Add(Bind(this, &UI_MainTaskCtrl::OnScrollViewDragStarted));
    scrollView->onDragEnd.Add(Bind(this, &UI_MainTaskCtrl::OnScrollViewDragFinished));
}

void UI_MainTaskCtrl::OnScrollViewDragStarted() {
    PATCHABLE(UI_MainTaskCtrl::OnScrollViewDragStarted);
    dragStartX = levelWrapContent->GetNode().LocalPosition().x;
    isDrag = true;
}

void UI_MainTaskCtrl::OnScrollViewDragFinished() {
    PATCHABLE(UI_MainTaskCtrl::OnScrollViewDragFinished);
    // An end without a start is dropped, since dragStartX would still belong to an earlier drag.
    if (!std::exchange(isDrag, false)) return;
    // Pulled right shows the levels before; pulled left, those after.
    const float moved = levelWrapContent->GetNode().LocalPosition().x - dragStartX;
    // Measured on the content's own position: a move of 0.5 turns to the page before, one of -0.5
    // to the page after, and one of 0.2 or less either way leaves the page as it is.
    if (moved > kPageTurnDrag) return OnLeftClick();
    if (moved < -kPageTurnDrag) OnRightClick();
}

size_t UI_MainTaskCtrl::GroupCount() const {
    PATCHABLE(UI_MainTaskCtrl::GroupCount);
    return Tasks().AllMainTaskData().size();
}

void UI_MainTaskCtrl::ShowUI(UI_TaskWnd& window) {
    PATCHABLE(UI_MainTaskCtrl::ShowUI, window);
    taskWnd = Handle<UI_TaskWnd>(window);
    if (!taskWrapContent->WasInitPrefab())
        taskWrapContent->FillWith<UI_Cell_Task>(Bind(this, &UI_MainTaskCtrl::OnInitializeTask));
    if (!levelWrapContent->WasInitPrefab())
        levelWrapContent->FillWith<UI_Cell_Level>(Bind(this, &UI_MainTaskCtrl::OnInitializeLevel));
    const int perPage = std::max(1, singlePageMaxCount);
    // This is the index of the last page, not a count. 23 groups at 10 a page give 32 / 10 - 1 =
    // 2, so the pages run from 0 to 2. Without groups the result would be -1 and is raised to 0.
    totalPage = std::max(0, int((GroupCount() + size_t(perPage) - 1) / size_t(perPage)) - 1);
    std::vector<MainTaskData>& groups = Tasks().AllMainTaskData();
    // The flags live in ClientTask and outlast this page, so the choice of an earlier showing must
    // be cleared first.
    for (MainTaskData& group : groups) group.isSelected = false;
    // Despite the call's name, the result is compared with group levels, not with positions.
    const uint32_t start = Tasks().CalMinIndexHadReward();
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].level != start) continue;
        // The position decides the page that opens: the group at 13 with 10 a page is on page 1.
        currPage = int(i) / perPage;
        groups[i].isSelected = true;
        if (!groups[i].config.empty()) currLevel = groups[i].level;
    }
    // The flags and the page are settled by now; the keys drawn by RefreshLevelPanel read both.
    RefreshTaskInfo(0);
    RefreshLevelPanel();
    GetNode().SetActive(true);
}

// Level 0 means no change: the list is filled again for currLevel, as after a task update. A level
// without a group leaves the list on screen as it was.
void UI_MainTaskCtrl::RefreshTaskInfo(uint32_t level) {
    PATCHABLE(UI_MainTaskCtrl::RefreshTaskInfo, level);
    if (level != 0) currLevel = level;
    const std::vector<MainTaskData>& groups = Tasks().AllMainTaskData();
    const auto group = std::ranges::find(groups, currLevel, &MainTaskData::level);
    if (group == groups.end()) return;
    Tasks().GetMainTaskByData(currTaskList, &*group);
    taskWrapContent->ShowItems(currTaskList.size());
}

void UI_MainTaskCtrl::RefreshLevelPanel() {
    PATCHABLE(UI_MainTaskCtrl::RefreshLevelPanel);
    btnLeft->SetActive(currPage > 0);
    btnRight->SetActive(currPage < totalPage);
    const size_t first = size_t(currPage * singlePageMaxCount);
    // The last page may be short: 23 groups at 10 a page leave 3 on page 2. The test before the
    // subtraction keeps the unsigned difference from wrapping when the page starts beyond the last
    // group.
    const size_t count = first < GroupCount() ? std::min(size_t(singlePageMaxCount), GroupCount() - first) : 0;
    levelWrapContent->ShowItems(count);
}

void UI_MainTaskCtrl::RefreshKeyStatus(uint32_t level) {
    PATCHABLE(UI_MainTaskCtrl::RefreshKeyStatus, level);
    // The flags change before the keys are restyled, because RefreshBtnStatus reads them. Levels
    // on other pages need nothing here; their look is worked out when their page is shown.
    for (MainTaskData& group : Tasks().AllMainTaskData()) group.isSelected = group.level == level;
    for (UI_Cell_Level* cell : levelWrapContent->GetNode().GetComponentsInTree<UI_Cell_Level>())
        cell->RefreshBtnStatus();
}

// Turning a page moves the keys only; currLevel and the task list stay with the level chosen
// before, even if its key is no longer in view.
void UI_MainTaskCtrl::OnLeftClick() {
    PATCHABLE(UI_MainTaskCtrl::OnLeftClick);
    if (currPage == 0) return;
    --currPage;
    RefreshLevelPanel();
}

void UI_MainTaskCtrl::OnRightClick() {
    PATCHABLE(UI_MainTaskCtrl::OnRightClick);
    if (currPage >= totalPage) return;
    ++currPage;
    RefreshLevelPanel();
}

void UI_MainTaskCtrl::OnInitializeTask(UI_Cell_Task& cell, int index) {
    PATCHABLE(UI_MainTaskCtrl::OnInitializeTask, cell, index);
    if (index < 0 || size_t(index) >= currTaskList.size()) return cell.HideUI();
    cell.ShowUI(currTaskList[size_t(index)]->ConfigData().Get());
}

void UI_MainTaskCtrl::OnInitializeLevel(UI_Cell_Level& cell, int index) {
    PATCHABLE(UI_MainTaskCtrl::OnInitializeLevel, cell, index);
    // Turns a place on the page into a place among all groups: index 3 on page 1 with 10 a page is
    // group 13.
    const size_t at = size_t(currPage * singlePageMaxCount + index);
    if (index < 0 || at >= GroupCount() || !taskWnd) return cell.HideUI();
    cell.ShowUI(Tasks().AllMainTaskData()[at], *taskWnd);
}

// ---- Window

WINDOW(UI_TaskWnd, ui_task);

void UI_TaskWnd::InitWndOnAwake() {
    PATCHABLE(UI_TaskWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    tagManager->onChooseHandle.Add(Bind(this, &UI_TaskWnd::OnTagManagerChooseHandle));
    InitRedPointTree();
}

void UI_TaskWnd::InitRedPointTree() {
    PATCHABLE(UI_TaskWnd::InitRedPointTree);
    // Keys and tabs are matched by position, so this order must be that of the tabs: main, daily,
    // random.
    const char* keys[] = {RedPointType::TaskSystem_Main, RedPointType::TaskSystem_Active,
                          RedPointType::TaskSystem_Random};
    const auto& tabs = tagManager->TagArray();
    for (size_t i = 0; i < std::size(keys) && i < tabs.size(); ++i) {
        if (tabs[i].m_Cell)
            UI_RedPoint::Create(tabs[i].m_Cell->GetNode(), kTabDotDepth, {35, 25, 0}, SystemType::TaskSystem, keys[i]);
    }
}

void UI_TaskWnd::Listen(Listening& on) {
    PATCHABLE(UI_TaskWnd::Listen, on);
    // The event type is spelled out because this handler takes no argument; for the other two it
    // follows from the handler's parameter.
    on.Event<Event::RefreshTaskInfoEventArgs>(Bind(this, &UI_TaskWnd::OnRefreshTaskInfo));
    on.Event(Bind(this, &UI_TaskWnd::OnCommitTaskRes));
    on.Event(Bind(this, &UI_TaskWnd::OnGetActiveRewardRes));
}

void UI_TaskWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_TaskWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    randomCtrl->ShowEffect();
    // The page is drawn by a direct call, so it does not depend on whether marking the tab raises
    // onChooseHandle.
    OnTagManagerChooseHandle(int(ETaskType::Active));
    tagManager->SetSelectedIndex(int(ETaskType::Active));
    Tasks().SetMainTaskRedPoint();
    Tasks().SetActiveTaskRedPoint();
    Tasks().SetRandomTaskRedPoint();
}

void UI_TaskWnd::OnHideWnd() {
    PATCHABLE(UI_TaskWnd::OnHideWnd);
    // Stops a draw still waiting and lifts its mask, so that the screen is not left blocked after
    // the window is gone.
    randomCtrl->OnCloseWnd();
    UIPanelBase::OnHideWnd();
}

void UI_TaskWnd::OnTagManagerChooseHandle(int value) {
    PATCHABLE(UI_TaskWnd::OnTagManagerChooseHandle, value);
    // The tab's value is used as an ETaskType without conversion, so the tabs' values must match
    // the enumerators.
    currTaskType = value;
    labTitle->SetText(Utility::LocalizationText::GetTaskText(ETaskType(value)));
    ShowCurrTagItems();
}

void UI_TaskWnd::ShowCurrTagItems() {
    PATCHABLE(UI_TaskWnd::ShowCurrTagItems);
    const auto type = ETaskType(currTaskType);
    mainCtrl->GetNode().SetActive(type == ETaskType::Main);
    activeCtrl->GetNode().SetActive(type == ETaskType::Active);
    randomCtrl->GetNode().SetActive(type == ETaskType::Random);
    labTips->GetNode().SetActive(type != ETaskType::Main);
    // Only the chosen page is filled; a hidden one keeps its old content until its tab is picked.
    // A value that is neither main nor random ends at the daily page, whose ShowUI turns its root
    // on.
    if (type == ETaskType::Main) return mainCtrl->ShowUI(*this);
    if (type == ETaskType::Random) return randomCtrl->ShowUI(*this);
    activeCtrl->ShowUI(*this);
}

void UI_TaskWnd::OnCellLevelClick(UI_Cell_Level& cell) {
    PATCHABLE(UI_TaskWnd::OnCellLevelClick, cell);
    // Moves the highlight first; RefreshTaskInfo then makes the level current and lists its tasks.
    mainCtrl->RefreshKeyStatus(cell.CurrData());
    mainCtrl->RefreshTaskInfo(cell.CurrData());
}

void UI_TaskWnd::OnRefreshTaskInfo() {
    PATCHABLE(UI_TaskWnd::OnRefreshTaskInfo);
    if (ETaskType(currTaskType) == ETaskType::Main) {
        // ShowUI would pick the starting level and page anew; these two calls redraw and keep the
        // level and page the player is on.
        mainCtrl->RefreshTaskInfo(0);
        return mainCtrl->RefreshLevelPanel();
    }
    ShowCurrTagItems();
}

void UI_TaskWnd::OnCommitTaskRes(const Event::CommitTaskResEventArgs& args) {
    PATCHABLE(UI_TaskWnd::OnCommitTaskRes, args);
    // Id 0 names no task, so there is neither a reward window nor a redraw.
    if (args.TaskId == 0) return;
    switch (ETaskType(currTaskType)) {
        case ETaskType::Main: Tasks().SetMainTaskRedPoint(); break;
        case ETaskType::Random: Tasks().SetRandomTaskRedPoint(); break;
        default: Tasks().SetActiveTaskRedPoint(); break;
    }
    UI_ItemRewardWnd::CreateWnd(Clients().CTask().TaskRewardItems(args.TaskId));
    OnRefreshTaskInfo();
}

void UI_TaskWnd::OnGetActiveRewardRes(const Event::GetActiveRewardResEventArgs& args) {
    PATCHABLE(UI_TaskWnd::OnGetActiveRewardRes, args);
    if (args.ActiveValue == 0) return;
    Tasks().SetActiveTaskRedPoint();
    // Does not ask which page is open, so the daily page's box is brought up to date even while
    // another page is shown.
    activeCtrl->RefreshBoxStatusByVal(args.ActiveValue);
    const auto box = Config_t_task_active::Instance()->GetConfig(args.ActiveValue);
    if (!box) return;
    UI_ItemRewardWnd::CreateWnd(
        Utility::ConvertExcel::ParseRewards(ForLocalSex(box->f_RewardMale, box->f_RewardFemale)));
}

}  // namespace Modules::UI
