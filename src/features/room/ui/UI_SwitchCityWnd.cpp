/*
 * Lists rooms page by page and asks to switch to the chosen one. OnShow requests the page holding
 * the current room and, if there are no cells yet, loads their template; reply and template may
 * arrive in either order, and both lead to ShowPage. Pulling the list past its edge and letting go
 * requests a neighbouring page. bRequest lets one request run at a time, and a click on a cell
 * only marks it until the switch button is pressed.
 */
#include "features/room/ui/UI_SwitchCityWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/assets/Template.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/room/ClientRoom.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/Crowding.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// How far the list must be pulled beyond its bounds before letting go turns the page.
constexpr float kPageTurnPull = 50;
constexpr float kSpringStrength = 16;

}  // namespace

WINDOW(UI_SwitchCityWnd, ui_switch_city);

void UI_SwitchCityWnd::CreateWnd(ESwitchType type) {
    PATCHABLE_STATIC(UI_SwitchCityWnd::CreateWnd, type);
    UIManager::Show<UI_SwitchCityWnd>(type);
}

void UI_SwitchCityWnd::InitWndOnAwake() {
    PATCHABLE(UI_SwitchCityWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_SwitchCityWnd::Close));
    WhenClicked(btnSwitch, Bind(this, &UI_SwitchCityWnd::OnClickBtnSwitch));
    cellScrollView->onPull.Add(Bind(this, &UI_SwitchCityWnd::OnViewConstraint));
    cellScrollView->onDragEnd.Add(Bind(this, &UI_SwitchCityWnd::OnViewDragFinished));
}

void UI_SwitchCityWnd::Listen(Listening& on) {
    PATCHABLE(UI_SwitchCityWnd::Listen, on);
    on.Event(Bind(this, &UI_SwitchCityWnd::OnGetRoomUsageListRes));
}

void UI_SwitchCityWnd::OnShow(const ESwitchType* type) {
    PATCHABLE(UI_SwitchCityWnd::OnShow, type);
    // Without a type the one from the previous showing stays.
    if (type) currType = *type;
    labTitle->SetText(Localize(currType == ESwitchType::Main ? "切换城市" : "切换房间"));
    // Both start at the current room, so the switch button only shows a tip until another cell is
    // chosen.
    currentID = chooseID = Clients().CRoom().CurrRoomData().RoomNumb();
    if (cellList.empty()) cellAsset.Load(Bind(this, &UI_SwitchCityWnd::OnCellLoaded));
    // Pages count from 0. With 10 rooms to a page, room 23 would be on page 23 / 10 = 2.
    GetRoomUsageList(static_cast<uint16_t>(currentID / PageMaxCount));
}

void UI_SwitchCityWnd::OnHideWnd() {
    PATCHABLE(UI_SwitchCityWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // The reply will not be heard, and waiting for it would drop the requests of the next showing.
    bRequest = false;
    cellAsset.Destroy();
}

void UI_SwitchCityWnd::OnCellLoaded() {
    PATCHABLE(UI_SwitchCityWnd::OnCellLoaded);
    if (!cellAsset.Template) return;
    while (cellList.size() < PageMaxCount) {
        Node& node = Instantiate(cellAsset.Template->Root(), cellGrid->GetNode());
        const auto& cell = cellList.emplace_back(node.GetComponent<UI_Cell_SwitchCity>());
        cell->OnChoosed = Bind(this, &UI_SwitchCityWnd::OnChoosedLine);
    }
    // The reply may have come while there were no cells to fill, so the stored page is drawn now.
    ShowPage();
}

void UI_SwitchCityWnd::GetRoomUsageList(uint16_t page) {
    PATCHABLE(UI_SwitchCityWnd::GetRoomUsageList, page);
    // While a reply is awaited further requests are dropped. currentPage is set after this test,
    // so a dropped request does not move it.
    if (std::exchange(bRequest, true)) return;
    currentPage = page;
    Clients().CRoom().SendMsgGetRoomUsageList(page);
}

void UI_SwitchCityWnd::OnGetRoomUsageListRes(const GetRoomUsageListResEventArgs& event) {
    PATCHABLE(UI_SwitchCityWnd::OnGetRoomUsageListRes, event);
    cellScrollView->StopMomentum();
    cellScrollView->SpringTo(Vec3(0), kSpringStrength);
    // Cleared before the test for an empty list, so that an empty reply does not block later
    // requests.
    bRequest = false;
    totalCount = event.Msg.m_nTotalCount;
    // An empty reply leaves the page on display as it was.
    if (event.Msg.m_listInfo.empty()) return;
    m_page = event.Msg.m_listInfo;
    ShowPage();
}

void UI_SwitchCityWnd::ShowPage() {
    PATCHABLE(UI_SwitchCityWnd::ShowPage);
    // Cells beyond the page's rooms are hidden: with 10 cells and 7 rooms, the last three.
    for (size_t i = 0; i < cellList.size(); ++i) {
        if (i < m_page.size()) {
            cellList[i]->Show(m_page[i], currentID, chooseID, currType);
        } else {
            cellList[i]->Hide();
        }
    }
    // The grid is laid out last, once it is settled which cells are active.
    cellGrid->Reposition();
}

void UI_SwitchCityWnd::OnViewConstraint(Vec2 wayBack) {
    PATCHABLE(UI_SwitchCityWnd::OnViewConstraint, wayBack);
    // Each report overwrites the last, so a pull eased back to 50 or less before letting go no
    // longer turns the page.
    needRequest = glm::length(wayBack) > kPageTurnPull;
    upDir = wayBack.y >= 0;
}

void UI_SwitchCityWnd::OnViewDragFinished() {
    PATCHABLE(UI_SwitchCityWnd::OnViewDragFinished);
    // The flag is used up here, so the next drag needs a long enough pull of its own.
    if (!std::exchange(needRequest, false)) return;
    if (upDir && currentPage > 0) return GetRoomUsageList(currentPage - 1);
    // The product counts the rooms up to the end of this page. With 10 to a page and 25 in all,
    // page 1 gives 20 < 25 and page 2 is requested; from page 2, 30 < 25 fails and nothing is
    // sent.
    if (!upDir && PageMaxCount * (currentPage + 1) < totalCount) GetRoomUsageList(currentPage + 1);
}

void UI_SwitchCityWnd::OnChoosedLine(UI_Cell_SwitchCity& cell) {
    PATCHABLE(UI_SwitchCityWnd::OnChoosedLine, cell);
    chooseID = cell.LineNumber;
    // Every cell compares itself with the new id, which also clears the mark on the one chosen
    // before.
    for (const auto& each : cellList) each->ResetChoosed(chooseID);
}

void UI_SwitchCityWnd::OnClickBtnSwitch() {
    PATCHABLE(UI_SwitchCityWnd::OnClickBtnSwitch);
    if (chooseID != currentID) return Clients().CRoom().SendMsgSwitchRoom(chooseID);
    UIMessageMgr::ShowMessageTips(Localize(currType == ESwitchType::Main ? "已在此城中" : "已在此房间中"));
}

REFLECT(UI_Cell_SwitchCity);

void UI_Cell_SwitchCity::OnCreate() {
    PATCHABLE(UI_Cell_SwitchCity::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_SwitchCity::OnClickChoose));
}

void UI_Cell_SwitchCity::Show(const RoomUsageInfo& room, uint32_t currentID, uint32_t chosenID,
                              UI_SwitchCityWnd::ESwitchType type) {
    PATCHABLE(UI_Cell_SwitchCity::Show, room, currentID, chosenID, type);
    GetNode().SetActive(true);
    // Must be set before ResetChoosed, which compares LineNumber with the chosen id.
    LineNumber = room.m_nID;
    spCurrentLine->SetActive(LineNumber == currentID);
    ResetChoosed(chosenID);
    const bool isCity = type == UI_SwitchCityWnd::ESwitchType::Main;
    lblLine->SetText(Utility::Text::FormatLocalized(isCity ? "City {0}" : "房间 {0}", LineNumber));
    ShowCrowding(*bar, *lblState, room.m_nCurCount, room.m_nCapacity);
}

void UI_Cell_SwitchCity::Hide() {
    PATCHABLE(UI_Cell_SwitchCity::Hide);
    GetNode().SetActive(false);
}

void UI_Cell_SwitchCity::ResetChoosed(uint32_t chosenID) {
    PATCHABLE(UI_Cell_SwitchCity::ResetChoosed, chosenID);
    spChoosed->SetActive(LineNumber == chosenID);
}

void UI_Cell_SwitchCity::OnClickChoose() {
    PATCHABLE(UI_Cell_SwitchCity::OnClickChoose);
    // Hands itself to the window's OnChoosedLine, which OnCellLoaded attached when it made the
    // cell.
    OnChoosed(*this);
}

}  // namespace Modules::UI
