/*
 * Draws the yacht's travel tab: the places, the stages of the selected one, its plan with marks
 * along a bar, and the refuel on offer. ClientYacht supplies the data, and currSelectCity decides
 * which place the stages, plan and background are for, so it has to be set before they are drawn.
 * A tap on an unlocked place, or ResetCity with the current place, moves the selection and redraws
 * them. Place cells and plan marks come from pools that are emptied before each refill and on
 * hiding, while stage cells are filled by index from currMode.
 */
#include "features/yacht/ui/UI_YachtTravelCtrl.h"

#include <cmath>

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_yacht_place.h"
#include "data/tables/Config_t_yacht_supply.h"
#include "data/tables/Config_t_yacht_travel.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/yacht/ClientYacht.h"
#include "features/yacht/ui/UI_YachtTravelWnd.h"
#include "features/yacht/ui/UI_YachtWnd.h"
#include "types/CurrencyType.h"
#include "types/DanceTypes.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"

namespace Modules::UI {

REFLECT(UI_CellYachtCity);
REFLECT(UI_CellYachtTravel);
REFLECT(UI_CellYachtPlan);
REFLECT(UI_YachtTravelCtrl);

namespace {

/// The colour of a stage still to be travelled.
constexpr Color kCurrentColor{57 / 255.f, 253 / 255.f, 1, 1};
constexpr Vec3 kLastMarkIcon{0, 50, 0}, kMarkIcon{0, 40, 0};

void Tint(const Handle<Node>& node, const Color& color) {
    if (!node) return;
    if (const Handle<Widget> widget = node->GetComponent<Widget>()) widget->SetColor(color);
}

/// A button's own sprite and that of its first child, which black draws grey.
void TintButton(const Handle<Node>& button, bool isAvailable) {
    const Color& color = isAvailable ? Color::kWhite : Color::kBlack;
    Tint(button, color);
    if (!button) return;
    const std::vector<Node*> children = button->Children();
    if (!children.empty()) Tint(Handle<Node>(children.front()), color);
}

std::string PercentText(int32_t percent) {
    return Utility::Text::Format("{0}%", percent);
}

Client::ClientYacht& Yacht() {
    return Clients().CYacht();
}

}  // namespace

// ---- A place

void UI_CellYachtCity::OnCreate() {
    PATCHABLE(UI_CellYachtCity::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_CellYachtCity::OnCellCityClick));
}

void UI_CellYachtCity::ShowUI(const YachtTravelPlace& city, UI_YachtTravelCtrl& ctrl) {
    PATCHABLE(UI_CellYachtCity::ShowUI, city, ctrl);
    _ctrl = ctrl;
    // The cell's own copy, which RestData, OnSelected and UnSelect change later without a new list
    // from ClientYacht.
    cityData = city;
    spriteSelect->SetActive(city.isSelect);
    ShowMarks();
    spriteIcon->SetSpriteName(Utility::Text::Format("menu_icon{0}", city.placeId));
    labCityName->SetText(city.placeConfig ? city.placeConfig->f_Name() : std::string());
    GetNode().SetActive(true);
}

void UI_CellYachtCity::ShowMarks() {
    PATCHABLE(UI_CellYachtCity::ShowMarks);
    spriteUnlock->SetActive(cityData.isUnLock);
    spriteLock->SetActive(!cityData.isUnLock);
}

const YachtTravelPlace& UI_CellYachtCity::CityData() const {
    SCRIPT_CALLABLE(UI_CellYachtCity::CityData);
    return cityData;
}

// Works out the state from the place ids alone, which relies on ids rising along the travel. With
// 3 as the current place, 2 is unlocked and complete, 3 is unlocked and unfinished, and 4 is
// locked.
void UI_CellYachtCity::RestData(uint8_t cityId) {
    PATCHABLE(UI_CellYachtCity::RestData, cityId);
    if (cityId == cityData.placeId) {
        cityData.isUnLock = true;
        cityData.isComplete = false;
    } else {
        cityData.isUnLock = cityId >= cityData.placeId;
        cityData.isComplete = cityData.placeId < cityId;
    }
    ShowMarks();
}

void UI_CellYachtCity::OnSelected() {
    PATCHABLE(UI_CellYachtCity::OnSelected);
    cityData.isSelect = true;
    spriteSelect->SetActive(true);
    // The selected mark stands in for the unlocked one; UnSelect brings that back from isUnLock.
    spriteUnlock->SetActive(false);
}

void UI_CellYachtCity::UnSelect() {
    PATCHABLE(UI_CellYachtCity::UnSelect);
    cityData.isSelect = false;
    spriteSelect->SetActive(false);
    spriteUnlock->SetActive(cityData.isUnLock);
}

void UI_CellYachtCity::HideUI() {
    PATCHABLE(UI_CellYachtCity::HideUI);
    GetNode().SetActive(false);
}

void UI_CellYachtCity::OnCellCityClick() {
    PATCHABLE(UI_CellYachtCity::OnCellCityClick);
    // A place without a table row, or one already selected, ignores the tap silently; a locked one
    // answers with a tip.
    if (!cityData.placeConfig || cityData.isSelect || !_ctrl) return;
    if (!cityData.isUnLock) return UIMessageMgr::ShowMessageTips(Localize("通关前一处景点解锁!"));
    _ctrl->OnCellCityClick(*this);
}

// ---- A stage

void UI_CellYachtTravel::OnCreate() {
    PATCHABLE(UI_CellYachtTravel::OnCreate);
    WhenClicked(btnTravel, Bind(this, &UI_CellYachtTravel::OnTravelClick));
}

// Cuts off the fraction instead of rounding, so 1999 of 2000, or 99.95, reads 99% and the stage
// does not look finished early. A total of 0 gives 0 and avoids the division.
int32_t UI_CellYachtTravel::ProgressPercent(uint32_t score, uint32_t total) {
    PATCHABLE_STATIC(UI_CellYachtTravel::ProgressPercent, score, total);
    if (total == 0) return 0;
    return static_cast<int32_t>(std::trunc(static_cast<float>(score) / static_cast<float>(total) * 100));
}

void UI_CellYachtTravel::ShowUI(const YachtTravelStage& data) {
    PATCHABLE(UI_CellYachtTravel::ShowUI, data);
    GetNode().SetName(std::to_string(data.stageId));
    // Has to precede SetModeState, which takes the stage's total from _data.
    _data = data;
    const DanceModeType mode = data.stageConfig ? data.stageConfig->f_Pattern : DanceModeType::All;
    labMode->SetText(Utility::LocalizationText::GetDanceModeText(mode));
    spriteMode->SetSpriteName(Utility::Text::Format("mode_icon_{0}", static_cast<int32_t>(mode)));
    SetModeState(data.isComplete, data.isUnLock);
    GetNode().SetActive(true);
}

// Completion is tested first and wins over the lock. A complete stage keeps its button, tinted
// black, and a tap on it still gets a tip; a locked one swaps the button for the lock.
void UI_CellYachtTravel::SetModeState(bool isComplete, bool isUnLock) {
    PATCHABLE(UI_CellYachtTravel::SetModeState, isComplete, isUnLock);
    labMode->SetColor(isComplete ? Color::kWhite : kCurrentColor);
    const Color& tint = isComplete ? Color::kBlack : Color::kWhite;
    spriteMode->SetColor(tint);
    background->SetColor(tint);
    Tint(btnTravel, tint);
    spriteComplete->SetActive(isComplete);
    if (isComplete) {
        labPlan->SetText("100%");
        btnTravel->SetActive(true);
        lockObj->SetActive(false);
    } else if (!isUnLock) {
        labPlan->SetText("0%");
        btnTravel->SetActive(false);
        lockObj->SetActive(true);
    } else {
        const auto travel = Yacht().CurrYachtTravelInfo;
        const uint32_t total = _data.stageConfig ? _data.stageConfig->TotalScores() : 0;
        // The score is that of the stage the travel is at, so this branch counts on the unlocked,
        // unfinished stage being that one. Missing travel info counts as a score of 0, and a
        // missing table row as a total of 0.
        labPlan->SetText(PercentText(ProgressPercent(travel ? travel->m_nCurScore : 0, total)));
        btnTravel->SetActive(true);
        lockObj->SetActive(false);
    }
}

void UI_CellYachtTravel::HideUI() {
    PATCHABLE(UI_CellYachtTravel::HideUI);
    GetNode().SetActive(false);
}

void UI_CellYachtTravel::OnTravelClick() {
    PATCHABLE(UI_CellYachtTravel::OnTravelClick);
    if (_data.isComplete) return UIMessageMgr::ShowMessageTips(Localize("该景点已完成出游!"));
    UI_YachtTravelWnd::CreateWnd();
}

// ---- A mark of the plan

void UI_CellYachtPlan::ShowUI(const YachtTravelPlan& data) {
    PATCHABLE(UI_CellYachtPlan::ShowUI, data);
    spriteLock->SetActive(!data.isUnLock);
    spriteUnlock->SetSpriteName(data.isUnLock ? "plan_light" : "plan_grey");
    // Rounded to the nearest, unlike the truncated progress labels: 0.667 reads 67%.
    labPlan->SetText(PercentText(static_cast<int32_t>(std::lround(data.va * 100))));
    const int32_t mode = data.stageConfig ? static_cast<int32_t>(data.stageConfig->f_Pattern) : 0;
    // The last mark shows the gift instead of its stage's mode. The native size is taken after the
    // sprite changes because it follows the sprite, and the gift sits 10 units higher.
    spriteMode->SetSpriteName(data.isLast ? std::string("item_gift") : Utility::Text::Format("item_{0}", mode));
    spriteMode->UseNativeSize();
    spriteMode->GetNode().SetLocalPosition(data.isLast ? kLastMarkIcon : kMarkIcon);
    GetNode().SetActive(true);
}

// ---- The panel

void UI_YachtTravelCtrl::OnCreate() {
    PATCHABLE(UI_YachtTravelCtrl::OnCreate);
    WhenClicked(btnAddOil, Bind(this, &UI_YachtTravelCtrl::OnAddOilClick));
}

void UI_YachtTravelCtrl::InitUI() {
    PATCHABLE(UI_YachtTravelCtrl::InitUI);
    YachtPanelBase::InitUI();
    // The pools and the list's fill callback are set up once. Until then the pools are empty
    // optionals, which HideUI and ResetCity check for.
    if (!std::exchange(isInit, true)) {
        m_poolCellCity.emplace(cellCity, tableCity);
        m_poolCellPlan.emplace(cellPlan, planRoot);
        wrapContent->FillWith<UI_CellYachtTravel>(Bind(this, &UI_YachtTravelCtrl::OnInitializeItem));
    }
    // Has to come first: it sets the selection, and ShowMode and ShowPlan return at once while no
    // place is selected.
    ShowCity();
    ShowMode(true);
    ShowSupply();
    ShowPlan();
}

void UI_YachtTravelCtrl::ShowUI() {
    PATCHABLE(UI_YachtTravelCtrl::ShowUI);
    YachtPanelBase::ShowUI();
}

void UI_YachtTravelCtrl::RefreshUI() {
    PATCHABLE(UI_YachtTravelCtrl::RefreshUI);
    YachtPanelBase::RefreshUI();
}

void UI_YachtTravelCtrl::CloseUI() {
    PATCHABLE(UI_YachtTravelCtrl::CloseUI);
    YachtPanelBase::CloseUI();
}

void UI_YachtTravelCtrl::HideUI() {
    PATCHABLE(UI_YachtTravelCtrl::HideUI);
    if (m_poolCellCity) m_poolCellCity->FreeAll();
    if (m_poolCellPlan) m_poolCellPlan->FreeAll();
    // The selected cell has gone back to the pool, where it may later serve another place, so the
    // handle must not outlive this.
    currSelectCity = nullptr;
    YachtPanelBase::HideUI();
}

void UI_YachtTravelCtrl::ShowCity() {
    PATCHABLE(UI_YachtTravelCtrl::ShowCity);
    m_poolCellCity->FreeAll();
    currSelectCity = nullptr;
    Yacht().GetYachtTrvelCityList(currCity);
    for (const YachtTravelPlace& city : currCity) {
        UI_CellYachtCity& cell = m_poolCellCity->GetOne();
        cell.ShowUI(city, *this);
        if (city.isSelect) currSelectCity = cell;
    }
    if (const Handle<Grid> grid = tableCity->GetComponent<Grid>()) grid->Reposition();
}

void UI_YachtTravelCtrl::ShowMode(bool isRestPanel) {
    PATCHABLE(UI_YachtTravelCtrl::ShowMode, isRestPanel);
    if (!currSelectCity) return;
    // Filled before the list draws, since OnInitializeItem reads its rows from currMode by index.
    Yacht().GetYachtTrvelList(currSelectCity->CityData().placeId, currMode);
    if (isRestPanel) return wrapContent->ShowItems(currMode.size());
    wrapContent->RefreshItems(currMode.size());
}

void UI_YachtTravelCtrl::OnInitializeItem(UI_CellYachtTravel& cell, int index) {
    PATCHABLE(UI_YachtTravelCtrl::OnInitializeItem, cell, index);
    // An index outside the current stages hides its cell, so none keeps showing a stage of a
    // longer list.
    if (index < 0 || static_cast<size_t>(index) >= currMode.size()) return cell.HideUI();
    cell.ShowUI(currMode[static_cast<size_t>(index)]);
}

void UI_YachtTravelCtrl::ShowSupply() {
    PATCHABLE(UI_YachtTravelCtrl::ShowSupply);
    const Client::ClientYacht& yacht = Yacht();
    // CurrSupplyID is the last refuel taken, so after refuel 2 this looks up row 3. When there is
    // no such row, none is left for today: the button is tinted black and OnAddOilClick shows a
    // tip instead of sending a request.
    yachtSupplyConfig = Config_t_yacht_supply::Instance()->GetConfig(static_cast<uint8_t>(yacht.CurrSupplyID + 1));
    TintButton(btnAddOil, static_cast<bool>(yachtSupplyConfig));
    if (yachtSupplyConfig) {
        const bool isPriced = yachtSupplyConfig->f_SupplyType != 0;
        spriteCurrency->GetNode().SetActive(isPriced);
        if (isPriced) {
            spriteCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(
                static_cast<CurrencyType>(yachtSupplyConfig->f_SupplyType)));
        }
        // A free refuel's price is its cost of nothing, never the last priced one's.
        labPrice->SetText(std::to_string(yachtSupplyConfig->f_SupplyCost));
        labAddOilDes->SetText(Localize(isPriced ? "加油" : "免费加油"));
    } else {
        spriteCurrency->GetNode().SetActive(false);
    }
    labOilCount->SetText(std::to_string(yacht.CurrOilCount));
}

void UI_YachtTravelCtrl::OnAddOilClick() {
    PATCHABLE(UI_YachtTravelCtrl::OnAddOilClick);
    if (!yachtSupplyConfig) return UIMessageMgr::ShowMessageTips(Localize("今天加油次数已用完，请明天再来!"));
    Yacht().SendYachtSupply(yachtSupplyConfig->f_SupplyID);
}

void UI_YachtTravelCtrl::OnYachtSupplyRes() {
    PATCHABLE(UI_YachtTravelCtrl::OnYachtSupplyRes);
    ShowSupply();
}

// Cut off like a stage's progress, so 1999 of 2000 reads 99. Completion is tested before the
// total, so a finished place gives 100 even with a total of 0.
int32_t UI_YachtTravelCtrl::PlanPercent(uint32_t reached, uint32_t total, bool isComplete) {
    PATCHABLE_STATIC(UI_YachtTravelCtrl::PlanPercent, reached, total, isComplete);
    if (isComplete) return 100;
    if (total == 0) return 0;
    return static_cast<int32_t>(std::trunc(static_cast<float>(reached) / static_cast<float>(total) * 100));
}

void UI_YachtTravelCtrl::ShowPlan() {
    PATCHABLE(UI_YachtTravelCtrl::ShowPlan);
    if (!currSelectCity) return;
    const YachtTravelPlace& city = currSelectCity->CityData();
    m_poolCellPlan->FreeAll();
    const std::string name = city.placeConfig ? city.placeConfig->f_Name() : std::string();
    labCityDes->SetText(Utility::Text::FormatLocalized("{0}的行程", name));
    Yacht().GetYachtTravelPlanList(city.placeId, currPlan);
    for (const YachtTravelPlan& plan : currPlan) {
        // The bar's marker stands where the value puts it, and each mark takes its place.
        slider->SetValue(plan.va);
        UI_CellYachtPlan& mark = m_poolCellPlan->GetOne();
        mark.GetNode().SetLocalPosition(planPos->GetNode().LocalPosition());
        mark.ShowUI(plan);
    }
    const auto travel = Yacht().CurrYachtTravelInfo;
    float ratio = 1;
    if (!city.isComplete && travel && city.placeConfig) {
        const uint32_t before =
            Config_t_yacht_place::Instance()->GetStageCurrScoresById(travel->m_nPlaceID, travel->m_nStageID);
        const uint32_t total = city.placeConfig->StageTotalScores();
        // With 200 from the stages before and 50 in this one, of 1000, the bar stands at 0.25 and
        // the label reads 25%. The score comes from the travel's place and the total from the
        // selected one, so this counts on both being the same place; finished places take the
        // other branch, and a tap cannot select a locked one.
        ratio = total > 0 ? static_cast<float>(before + travel->m_nCurScore) / static_cast<float>(total) : 0;
        labCityPlan->SetText(PercentText(PlanPercent(before + travel->m_nCurScore, total, false)));
    } else {
        labCityPlan->SetText("100%");
    }
    // Has to follow the loop, which leaves the slider at the last mark's value.
    slider->SetValue(ratio);
    labOilCount->SetText(std::to_string(Yacht().CurrOilCount));
}

void UI_YachtTravelCtrl::ResetCity(uint8_t placeId) {
    PATCHABLE(UI_YachtTravelCtrl::ResetCity, placeId);
    if (!m_poolCellCity) return;
    Handle<UI_CellYachtCity> current;
    for (const Handle<UI_CellYachtCity>& cell : m_poolCellCity->ListData()) {
        cell->RestData(placeId);
        if (cell->CityData().placeId == placeId) current = cell;
    }
    // Waits for the loop to end, so UnSelect sees the old place's new lock state. Calling the
    // panel's handler directly passes by the cell's own checks, so a place that is already
    // selected is redrawn too. An id without a cell leaves the selection as it was.
    if (current) OnCellCityClick(*current);
}

void UI_YachtTravelCtrl::OnCellCityClick(UI_CellYachtCity& cell) {
    PATCHABLE(UI_YachtTravelCtrl::OnCellCityClick, cell);
    // The old cell is released first, so choosing the same cell again still ends with it selected.
    // currSelectCity then has to change before ShowPlan and ShowMode, which read the place from
    // it.
    if (currSelectCity) currSelectCity->UnSelect();
    cell.OnSelected();
    currSelectCity = cell;
    ShowPlan();
    ShowMode(true);
    if (_wnd) ChangeTxBg(*_wnd);
}

void UI_YachtTravelCtrl::ChangeTxBg(UI_YachtWnd& wnd) {
    PATCHABLE(UI_YachtTravelCtrl::ChangeTxBg, wnd);
    // Stored before the early return, so a later tap on a place can load its background even if
    // nothing is selected yet. OnCellCityClick leaves the background alone until a window has been
    // stored here.
    _wnd = wnd;
    if (!currSelectCity || !currSelectCity->CityData().placeConfig) return;
    wnd.LoadTxBg(currSelectCity->CityData().placeConfig->f_Icon);
}

// Also false while no place is selected or there is no travel info.
bool UI_YachtTravelCtrl::IsSelectCurrCity() const {
    PATCHABLE(UI_YachtTravelCtrl::IsSelectCurrCity);
    const auto travel = Yacht().CurrYachtTravelInfo;
    return currSelectCity && travel && currSelectCity->CityData().placeId == travel->m_nPlaceID;
}

}  // namespace Modules::UI
