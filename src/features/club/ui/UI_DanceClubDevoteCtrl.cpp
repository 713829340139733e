/*
 * Fills a fixed set of promotion cells from the facility table and a recycled task list from the
 * client's task data. InitUI prepares the cells, the list and the event subscriptions; ShowUI then
 * reads the promotion counts and the tasks again, while RefreshUI reads only the counts. A click
 * on a promotion passes a count check, a confirmation window and a currency check before the
 * request is sent. Task rows are drawn by index from currTaskList, so that list must be filled
 * before its size is handed on. CloseUI ends the subscriptions, and isSubscribed keeps them to one
 * set.
 */
#include "features/club/ui/UI_DanceClubDevoteCtrl.h"

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_functions.h"
#include "data/tables/Config_t_task.h"
#include "engine/reflect/Enum.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/bag/ui/UI_ConsumTipsWnd.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/ui/UI_DanceClubSignCtrl.h"
#include "features/task/ClientTask.h"
#include "features/task/TaskEvents.h"
#include "features/task/ui/UI_TaskWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

// ---- A promotion

REFLECT(UI_CellClubBaseBuild);

void UI_CellClubBaseBuild::OnCreate() {
    PATCHABLE(UI_CellClubBaseBuild::OnCreate);
    WhenClicked(btnBegin->GetNode(), Bind(this, &UI_CellClubBaseBuild::OnBeginClick));
}

void UI_CellClubBaseBuild::ShowUI(const Item_t_dance_troupe_facility* facility) {
    PATCHABLE(UI_CellClubBaseBuild::ShowUI, facility);
    // Without a row the cell keeps whatever offer it had before.
    if (!facility) return;
    // The row is copied because the click handlers read it long after this call, when the caller's
    // pointer may no longer be valid.
    _config = *facility;
    labDescribe->SetText(Utility::Text::FormatLocalized("知名度+{0}", facility->f_BuildingValue));
    spriteCurrency->SetSpriteName(
        Utility::Text::GetCurrencyIconNameByCurrencyType(static_cast<CurrencyType>(facility->f_BuildingCurrency)));
    labPrice->SetText(std::to_string(facility->f_BuildingNum));
    rewardList = facility->BuildingReward();
}

// Only the tint changes. The click handler stays bound, and OnBeginClick makes its own check and
// tells the player when the day's promotions are used up.
void UI_CellClubBaseBuild::SetBeginState(bool available) {
    PATCHABLE(UI_CellClubBaseBuild::SetBeginState, available);
    btnBegin->SetColor(available ? Color::kWhite : Color::kBlack);
}

void UI_CellClubBaseBuild::OnBeginClick() {
    PATCHABLE(UI_CellClubBaseBuild::OnBeginClick);
    if (!Clients().CDanceClub().CanBaseBuild()) return UIMessageMgr::ShowMessageTips(Localize("今天推广次数已用完!"));
    if (!_config) return;
    ConsumTipsParam param;
    param.getTips = Localize("推广可获得");
    param.rewardType = ERewardType::Item;
    param.rewardList = rewardList;
    // The {0} is not filled in here; the cost is handed over separately as consumItem.
    param.consumTips = Localize("[A7D9FF]确定消耗[-] ####[FFFFFF]{0}[-][A7D9FF] 进行推广吗?[-]");
    param.consumItem = _config->BuildingConsum();
    param.okCallBack = Bind(this, &UI_CellClubBaseBuild::OnBuildOkCallBack);
    UI_ConsumTipsWnd::CreateWnd(std::move(param));
}

// Runs once the player has confirmed. The balance is read here and not at the first click, so
// currency spent or earned while the confirmation was open is counted.
void UI_CellClubBaseBuild::OnBuildOkCallBack() {
    PATCHABLE(UI_CellClubBaseBuild::OnBuildOkCallBack);
    if (!_config) return;
    const auto currency = static_cast<CurrencyType>(_config->f_BuildingCurrency);
    if (!Clients().CPlayer().Currencies().CheckCurrencyEnough(currency, _config->f_BuildingNum)) {
        return UIMessageMgr::ShowMessageTips(Localize("货币不足!"));
    }
    // f_Files selects the offer and is narrowed to one byte, so only values from 0 to 255 reach
    // the request unchanged.
    Clients().CDanceClub().SendBuildFacility(EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa,
                                             static_cast<uint8_t>(_config->f_Files));
}

// ---- The tab

REFLECT(UI_DanceClubDevoteCtrl);

// The first number is what is left, not what is used: a max of 5 with 2 used reads 3/5.
std::string UI_DanceClubDevoteCtrl::PlanText(int32_t max, int32_t used) {
    PATCHABLE_STATIC(UI_DanceClubDevoteCtrl::PlanText, max, used);
    return Utility::Text::FormatLocalized("推广次数  [39FDFF]{0}/{1}[-]", max - used, max);
}

void UI_DanceClubDevoteCtrl::InitUI() {
    PATCHABLE(UI_DanceClubDevoteCtrl::InitUI);
    DanceClubPanelBase::InitUI();
    signCtrl->InitUI();
    // exchange returns the old flag, so the first call subscribes and a repeated InitUI does not.
    // CloseUI resets the flag, which lets a later InitUI subscribe again.
    if (!std::exchange(isSubscribed, true)) {
        Events().Subscribe(Bind(this, &UI_DanceClubDevoteCtrl::OnCommitTaskRes));
        // This handler takes no argument, so the event type has to be named; the subscription
        // above gets it from the handler's parameter.
        Events().Subscribe<Event::RefreshTaskInfoEventArgs>(Bind(this, &UI_DanceClubDevoteCtrl::OnRefreshTaskInfo));
    }
    // Table keys start at 1 and cells at 0, so cellArray[0] shows key 1 and three cells show keys
    // 1 to 3. A missing cell or row is skipped without stopping the others.
    for (size_t key = 1; key <= cellArray.size(); ++key) {
        const auto facility = Config_t_dance_troupe_facility::Instance()->GetConfig(static_cast<uint32_t>(key));
        if (cellArray[key - 1] && facility) cellArray[key - 1]->ShowUI(&*facility);
    }
    ShowPlan();
    // The list is filled with cells only once. They are hidden at first because no task has been
    // counted yet; OnRefreshTaskInfo later asks for the rows it needs.
    if (!taskWrapContent->WasInitPrefab()) {
        taskWrapContent->FillWith<UI_Cell_Task>(Bind(this, &UI_DanceClubDevoteCtrl::OnInitializeTaskItem));
        for (UI_Cell_Task* cell : taskWrapContent->GetNode().GetComponentsInTree<UI_Cell_Task>()) cell->HideUI();
    }
    Clients().CTask().SetDanceClubTaskRedPoint();
}

void UI_DanceClubDevoteCtrl::ShowPlan() {
    PATCHABLE(UI_DanceClubDevoteCtrl::ShowPlan);
    const Client::ClientDanceClub& club = Clients().CDanceClub();
    const int32_t max = club.BaseMaxCount();
    const int32_t used = club.BaseBuildCount();
    labPlan->SetText(PlanText(max, used));
    // All offers draw on the same allowance, so they light up or go dark together: with max 5 and
    // used 5 nothing is left and each cell turns dark.
    for (const Handle<UI_CellClubBaseBuild>& cell : cellArray) {
        if (cell) cell->SetBeginState(max - used > 0);
    }
}

void UI_DanceClubDevoteCtrl::RefreshSign() {
    PATCHABLE(UI_DanceClubDevoteCtrl::RefreshSign);
    signCtrl->CheckInRes();
}

void UI_DanceClubDevoteCtrl::ShowUI() {
    PATCHABLE(UI_DanceClubDevoteCtrl::ShowUI);
    DanceClubPanelBase::ShowUI();
    signCtrl->ShowUI();
    OnRefreshTaskInfo();
    ShowPlan();
}

// Tasks are not read again here; while the tab is subscribed, their changes arrive through the two
// event handlers.
void UI_DanceClubDevoteCtrl::RefreshUI() {
    PATCHABLE(UI_DanceClubDevoteCtrl::RefreshUI);
    DanceClubPanelBase::RefreshUI();
    ShowPlan();
}

void UI_DanceClubDevoteCtrl::CloseUI() {
    PATCHABLE(UI_DanceClubDevoteCtrl::CloseUI);
    DanceClubPanelBase::CloseUI();
    signCtrl->CloseUI();
    // A second close stops here. Clean-up that must run on each close belongs above this line, and
    // each subscription made in InitUI needs its counterpart below it.
    if (!std::exchange(isSubscribed, false)) return;
    Events().Unsubscribe(Bind(this, &UI_DanceClubDevoteCtrl::OnCommitTaskRes));
    Events().Unsubscribe<Event::RefreshTaskInfoEventArgs>(Bind(this, &UI_DanceClubDevoteCtrl::OnRefreshTaskInfo));
}

void UI_DanceClubDevoteCtrl::OnRefreshTaskInfo() {
    PATCHABLE(UI_DanceClubDevoteCtrl::OnRefreshTaskInfo);
    // Emptied first so that no task from the previous fill can remain. The size is passed on last,
    // because drawing a row reads this list.
    currTaskList.clear();
    Clients().CTask().GetDanceClubTask(currTaskList);
    taskWrapContent->ShowItems(currTaskList.size());
}

void UI_DanceClubDevoteCtrl::OnInitializeTaskItem(UI_Cell_Task& cell, int index) {
    PATCHABLE(UI_DanceClubDevoteCtrl::OnInitializeTaskItem, cell, index);
    // Cells are reused, so one without a task must be hidden or it would go on showing an earlier
    // task. The negative test comes before the cast to an unsigned type.
    if (index < 0 || static_cast<size_t>(index) >= currTaskList.size() || !currTaskList[index]) return cell.HideUI();
    const auto row = currTaskList[index]->ConfigData();
    if (!row) return cell.HideUI();
    cell.ShowUI(&*row, Bind(this, &UI_DanceClubDevoteCtrl::OnGotoClick));
}

// The enumerator's name serves as the key into the functions table, so the two must be spelled
// alike. The base window is hidden before the lookup, and so also when no row matches.
void UI_DanceClubDevoteCtrl::OnGotoClick(ETask_Complete_Type type) {
    PATCHABLE(UI_DanceClubDevoteCtrl::OnGotoClick, type);
    UIManager::HideUIWnd(UIFlag::ui_dance_base);
    const auto row = Config_t_functions::Instance()->GetConfigByKey(std::string(EnumName(type)));
    if (!row) return;
    // std::any keeps the exact type of f_Param, and whoever unpacks the argument must ask for that
    // same type.
    AppInterface::FunctionOpen->OpenFunction(row->f_Key, UIFlag::ui_dance_base, UIFlag::none,
                                             FunctionArgs{std::any(row->f_Param)});
}

void UI_DanceClubDevoteCtrl::OnCommitTaskRes(const Event::CommitTaskResEventArgs& event) {
    PATCHABLE(UI_DanceClubDevoteCtrl::OnCommitTaskRes, event);
    Clients().CTask().SetDanceClubTaskRedPoint();
    OnRefreshTaskInfo();
    // A task id of 0 still refreshes the mark and the list but opens no reward window.
    if (event.TaskId != 0) UI_ItemRewardWnd::CreateWnd(Clients().CTask().TaskRewardItems(event.TaskId));
}

}  // namespace Modules::UI
