/*
 * Shows a button for each questionnaire that ClientFunctionTips offers and opens the one that is
 * clicked. Init copies the rows into Data and matches them by index with the buttons in UnitList,
 * which are kept and used again when the strip is filled anew.
 */
#include "features/hud/HUDSurveyPanel.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "core/utility/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/function/ClientFunctionTips.h"

namespace Modules::UI {
namespace {

constexpr float kPadding = 10;
constexpr std::string_view kCaption = "caption";

}  // namespace

REFLECT(HUDSurveyPanel);
REFLECT(HUDQuest);

void HUDSurveyPanel::Init() {
    PATCHABLE(HUDSurveyPanel::Init);
    if (!Grid) return;
    Data.clear();
    for (const auto& [id, row] : Clients().CFuncTip().Show()) Data.push_back(row);

    // Buttons left over from a longer list stay in UnitList but are switched off, so no visible
    // button points past the end of Data.
    for (const Handle<Node>& unit : UnitList) unit->SetActive(false);
    for (size_t i = 0; i < Data.size(); ++i) {
        Node& unit = GetUnit(i);
        unit.SetActive(true);
        // Numbered as the strip orders them, so that a questionnaire offered later reads as another one.
        if (const Handle<Node> caption = unit.FindDescendant(kCaption))
            caption->GetComponent<Label>()->SetText(Utility::Text::FormatLocalized("问卷{0}", i + 1));
        // The handler keeps the index and looks the row up at the click, so it finds what Data
        // holds by then.
        WhenClicked(unit, Bind(this, [this, i] { OnUnitClick(Data.at(i)); }));
    }
    Grid->Reposition();
    // A cell width of 80.6 counts as 80, so three buttons give 3 * 80 + 10 = 250.
    BG->SetWidth(static_cast<float>(Data.size()) * std::trunc(Grid->cellWidth) + kPadding);
}

// Adds at most one button, at the end, so indexes must be asked for in rising order from 0, as
// Init does.
Node& HUDSurveyPanel::GetUnit(size_t index) {
    PATCHABLE(HUDSurveyPanel::GetUnit, index);
    if (index < UnitList.size()) return *UnitList[index];
    Node& unit = SceneObjectExtensionMethods::AddChild(Grid->GetNode(), *Temp);
    unit.SetName(std::to_string(index));
    if (const Handle<Node> nested = unit.Find("SurveyPanel")) nested->SetActive(false);
    UnitList.emplace_back(unit);
    return unit;
}

void HUDSurveyPanel::OnUnitClick(const Item_t_activity_questionnaire& row) {
    PATCHABLE(HUDSurveyPanel::OnUnitClick, row);
    Clients().CFuncTip().OpenQuestionnaire(row);
}

}  // namespace Modules::UI
