/// Lists the instances of the place that the player is in, and moves the player to another. Pulling the list past an
/// end turns the page.
#pragma once

#include "features/room/RoomEvents.h"
#include "resources/loaders/UILoaders.h"
#include "types/RoomTypes.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

class UI_Cell_SwitchCity;

class UI_SwitchCityWnd final : public OpenedWith<SwitchCityType> {
    REFLECTED(UI_SwitchCityWnd, OpenedWith<SwitchCityType>)

    using ESwitchType = SwitchCityType;

    static void CreateWnd(ESwitchType type);

    void OnShow(const ESwitchType* type) override;
    void OnHideWnd() override;

private:
    static constexpr uint32_t PageMaxCount = 10;

    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnCellLoaded();
    /// Does nothing while a request is outstanding.
    void GetRoomUsageList(uint16_t page);
    void OnGetRoomUsageListRes(const GetRoomUsageListResEventArgs& event);
    void ShowPage();
    void OnViewConstraint(Vec2 wayBack);
    void OnViewDragFinished();
    void OnChoosedLine(UI_Cell_SwitchCity& cell);
    void OnClickBtnSwitch();

    ESwitchType currType = ESwitchType::Main;
    uint16_t currentPage = 0;
    uint32_t totalCount = 0;
    uint32_t currentID = 0;
    uint32_t chooseID = 0;
    /// The running drag has gone far enough past an end to turn the page, and whether that end is the start.
    bool needRequest = false;
    bool upDir = false;
    bool bRequest = false;
    std::vector<RoomUsageInfo> m_page;
    UITemplateAssetBundleItem cellAsset{"cell_switch_city"};
    std::vector<Handle<UI_Cell_SwitchCity>> cellList;

    Bound<Node> btnMask, btnSwitch;
    Bound<ScrollView> cellScrollView;
    Bound<Grid> cellGrid;
    Bound<Label> labTitle;
    FIELDS(currType, currentPage, totalCount, currentID, chooseID, btnMask, btnSwitch, cellScrollView, cellGrid,
           labTitle)
};

class UI_Cell_SwitchCity final : public Component {
    REFLECTED(UI_Cell_SwitchCity, Component)

    void Show(const RoomUsageInfo& room, uint32_t currentID, uint32_t chosenID, UI_SwitchCityWnd::ESwitchType type);
    void Hide();
    void ResetChoosed(uint32_t chosenID);

    Action<UI_Cell_SwitchCity&> OnChoosed;
    uint32_t LineNumber = 0;

private:
    void OnCreate() override;
    void OnClickChoose();

    Bound<Node> spCurrentLine, spChoosed;
    Bound<Label> lblLine, lblState;
    Bound<ProgressBar> bar;
    FIELDS(LineNumber, spCurrentLine, spChoosed, lblLine, lblState, bar)
};

}  // namespace Modules::UI
