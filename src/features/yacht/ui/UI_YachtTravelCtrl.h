/// The yacht window's travel tab: the chain of places, the stages of the place chosen, the place's plan as marks along
/// a bar, and the fuel with the next refuel on offer.
#pragma once

#include <optional>
#include <vector>

#include "core/pool/MonoPool.h"
#include "data/Found.h"
#include "features/yacht/YachtRecords.h"
#include "features/yacht/ui/YachtPanelBase.h"

namespace Common {
struct Item_t_yacht_supply;
class UIWrapContentEyHelper;
}  // namespace Common

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
class Widget;
}  // namespace Engine

namespace Modules::UI {

class UI_YachtTravelCtrl;
class UI_YachtWnd;

/// A place of the travel.
class UI_CellYachtCity final : public Component {
    REFLECTED(UI_CellYachtCity, Component)

    void ShowUI(const YachtTravelPlace& city, UI_YachtTravelCtrl& ctrl);
    /// The travel has reached the place `cityId`.
    void RestData(uint8_t cityId);
    void OnSelected();
    void UnSelect();
    void HideUI();
    void OnCellCityClick();

    const YachtTravelPlace& CityData() const;

private:
    void OnCreate() override;
    void ShowMarks();

    YachtTravelPlace cityData;
    Handle<UI_YachtTravelCtrl> _ctrl;

    Bound<Node> spriteLock, spriteUnlock, spriteSelect;
    Bound<Sprite> spriteIcon;
    Bound<Label> labCityName;
    FIELDS(spriteLock, spriteUnlock, spriteSelect, spriteIcon, labCityName)
};

/// A stage of the chosen place.
class UI_CellYachtTravel final : public Component {
    REFLECTED(UI_CellYachtTravel, Component)

    void ShowUI(const YachtTravelStage& data);
    void SetModeState(bool isComplete, bool isUnLock);
    void HideUI();
    void OnTravelClick();

    /// The stage's share of its target, in whole percent, truncated; 0 for a stage without a target.
    static int32_t ProgressPercent(uint32_t score, uint32_t total);

private:
    void OnCreate() override;

    YachtTravelStage _data;

    Bound<Sprite> background, spriteMode;
    Bound<Label> labMode, labPlan;
    Bound<Node> btnTravel, lockObj, spriteComplete;
    FIELDS(background, spriteMode, spriteComplete, labMode, labPlan, btnTravel, lockObj)
};

/// A mark on the plan's bar.
class UI_CellYachtPlan final : public Component {
    REFLECTED(UI_CellYachtPlan, Component)

    void ShowUI(const YachtTravelPlan& data);

private:
    Bound<Sprite> spriteUnlock, spriteMode;
    Bound<Node> spriteLock;
    Bound<Label> labPlan;
    FIELDS(spriteUnlock, spriteLock, spriteMode, labPlan)
};

class UI_YachtTravelCtrl final : public YachtPanelBase {
    REFLECTED(UI_YachtTravelCtrl, YachtPanelBase)

    void InitUI() override;
    void ShowUI() override;
    void RefreshUI() override;
    void HideUI() override;
    void CloseUI() override;
    void ShowCity();
    void ShowMode(bool isRestPanel);
    void ShowSupply();
    void ShowPlan();
    /// The travel moved: the places are marked anew and the current one is chosen.
    void ResetCity(uint8_t placeId);
    void OnCellCityClick(UI_CellYachtCity& cell);
    /// Shows the chosen place's picture behind the window.
    void ChangeTxBg(UI_YachtWnd& wnd);
    void OnAddOilClick();
    void OnYachtSupplyRes();
    void OnInitializeItem(UI_CellYachtTravel& cell, int index);
    bool IsSelectCurrCity() const;

    /// The place's plan in whole percent, truncated: full for a place behind the travel.
    static int32_t PlanPercent(uint32_t reached, uint32_t total, bool isComplete);

private:
    void OnCreate() override;

    std::vector<YachtTravelPlace> currCity;
    std::vector<YachtTravelStage> currMode;
    std::vector<YachtTravelPlan> currPlan;
    std::optional<MonoPool<UI_CellYachtCity>> m_poolCellCity;
    std::optional<MonoPool<UI_CellYachtPlan>> m_poolCellPlan;
    Handle<UI_CellYachtCity> currSelectCity;
    Found<const Item_t_yacht_supply> yachtSupplyConfig;
    Handle<UI_YachtWnd> _wnd;
    bool isInit = false;

    Bound<UI_CellYachtCity> cellCity;
    Bound<Node> tableCity;
    Bound<UI_CellYachtPlan> cellPlan;
    Bound<Node> planRoot;
    Bound<UIWrapContentEyHelper> wrapContent;
    Bound<Label> labCityDes, labCityPlan, labOilCount, labPrice, labAddOilDes;
    Bound<ProgressBar> slider;
    Bound<Widget> planPos;
    Bound<Node> btnAddOil;
    Bound<Sprite> spriteCurrency;
    FIELDS(cellCity, tableCity, cellPlan, planRoot, wrapContent, labCityDes, labCityPlan, labOilCount, labPrice,
           labAddOilDes, slider, planPos, btnAddOil, spriteCurrency)
};

}  // namespace Modules::UI
