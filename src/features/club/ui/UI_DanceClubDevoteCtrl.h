/// The contribution tab of the club's base window: the daily check-in, the day's promotions of the club, each at its
/// price with its rewards, and the club's tasks.
#pragma once

#include <optional>

#include "data/tables/Config_t_dance_troupe_facility.h"
#include "features/club/ui/DanceClubPanelBase.h"
#include "features/task/ClientTaskData.h"
#include "types/TaskTypes.h"

namespace Common {
class UIWrapContentHelper;
}

namespace Engine {
class Label;
class Sprite;
}

namespace Modules::Event {
struct CommitTaskResEventArgs;
}

namespace Modules::UI {

class UI_Cell_Task;
class UI_DanceClubSignCtrl;

/// One promotion offer: the fame it brings, its price and its rewards.
class UI_CellClubBaseBuild final : public Component {
    REFLECTED(UI_CellClubBaseBuild, Component)

    void ShowUI(const Item_t_dance_troupe_facility* facility);
    void SetBeginState(bool available);

private:
    void OnCreate() override;
    void OnBeginClick();
    void OnBuildOkCallBack();

    std::optional<Item_t_dance_troupe_facility> _config;
    std::vector<ItemInfo> rewardList;

    Bound<Label> labDescribe, labPrice;
    Bound<Sprite> spriteCurrency, btnBegin;
    FIELDS(labDescribe, labPrice, spriteCurrency, btnBegin)
};

class UI_DanceClubDevoteCtrl final : public DanceClubPanelBase {
    REFLECTED(UI_DanceClubDevoteCtrl, DanceClubPanelBase)

    void InitUI() override;
    void ShowUI() override;
    void RefreshUI() override;
    void CloseUI() override;
    /// The check-in made here.
    void RefreshSign();

    /// The text of the promotions left out of the day's.
    static std::string PlanText(int32_t max, int32_t used);

private:
    void ShowPlan();
    void OnRefreshTaskInfo();
    void OnCommitTaskRes(const Event::CommitTaskResEventArgs& event);
    void OnInitializeTaskItem(UI_Cell_Task& cell, int index);
    void OnGotoClick(ETask_Complete_Type type);

    Client::TaskDataList currTaskList;
    bool isSubscribed = false;

    std::vector<Handle<UI_CellClubBaseBuild>> cellArray;
    Bound<Label> labPlan;
    Bound<UIWrapContentHelper> taskWrapContent;
    Bound<UI_DanceClubSignCtrl> signCtrl;
    FIELDS(isSubscribed, cellArray, labPlan, taskWrapContent, signCtrl)
};

}  // namespace Modules::UI
