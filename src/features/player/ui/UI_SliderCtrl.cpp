/*
 * Ties a slider position from 0 to 1 to a face value from 0 to 100 and to a label counted in
 * maxIndex steps. Moves by hand, by the buttons or from code all end in ShowValue, which updates
 * the label and the model; OnMove also writes the face map and fires the change event. InitData
 * supplies the model, the map and the base value that IsChange compares with.
 */
#include "features/player/ui/UI_SliderCtrl.h"

#include <cmath>

#include "character/Player.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {
namespace {

constexpr float kFullValue = 100;

}  // namespace

REFLECT(UI_SliderCtrl);

void UI_SliderCtrl::OnCreate() {
    PATCHABLE(UI_SliderCtrl::OnCreate);
    slider->onChange.Add(Bind(this, &UI_SliderCtrl::OnMove));
    if (btnAdd) WhenClicked(btnAdd, Bind(this, [this] { Step(1); }));
    if (btnReduce) WhenClicked(btnReduce, Bind(this, [this] { Step(-1); }));
}

void UI_SliderCtrl::InitData(Handle<Player> model, uint8_t value, std::shared_ptr<FaceMap> face, uint32_t price) {
    PATCHABLE(UI_SliderCtrl::InitData, model, value, face, price);
    // The map and the model are replaced before the slider is set, so that the resulting move is
    // written to the new ones. The map must not be null, because OnMove dereferences it.
    _FaceDic = std::move(face);
    _Player = model;
    if (labPrice) {
        labPrice->SetText(std::to_string(price));
        labPrice->GetNode().Parent()->SetActive(price != 0);
    }
    SetSliderValue(value, true);
}

void UI_SliderCtrl::SetSliderValue(uint8_t value, bool asBase) {
    PATCHABLE(UI_SliderCtrl::SetSliderValue, value, asBase);
    // First, so that those who hear of the move find the slider unchanged.
    if (asBase) facialValue = value;
    slider->SetValue(value / kFullValue);
    // Called here too, so the label and the model are right even if the slider reports no move.
    ShowValue();
}

uint8_t UI_SliderCtrl::SliderValue() const {
    PATCHABLE(UI_SliderCtrl::SliderValue);
    // Rounded, not cut off: 53 is stored as 0.53, which can come back as 52.999996 and would
    // otherwise read as 52 and count as a change.
    return static_cast<uint8_t>(std::nearbyint(slider->Value() * kFullValue));
}

bool UI_SliderCtrl::IsChange() const {
    PATCHABLE(UI_SliderCtrl::IsChange);
    return SliderValue() != facialValue;
}

void UI_SliderCtrl::Step(int direction) {
    PATCHABLE(UI_SliderCtrl::Step, direction);
    // With maxIndex 10 a step is 0.1, which is 10 in the face value. maxIndex must be above 0.
    const float everyChange = 1.0f / maxIndex;
    slider->SetValue(slider->Value() + direction * everyChange);
}

void UI_SliderCtrl::OnMove() {
    PATCHABLE(UI_SliderCtrl::OnMove);
    ShowValue();
    (*_FaceDic)[facialType] = SliderValue();
    // Fired after the map is written, so listeners that read the map find the new value.
    Events().FireNow(this, ChangeFaceEventArgs::Create());
}

void UI_SliderCtrl::ShowValue() {
    PATCHABLE(UI_SliderCtrl::ShowValue);
    // Whole steps, rounded as the value is, so that a position of 0.53 never shows as 52.999996.
    labNum->SetText(std::to_string(std::lround(std::nearbyint(slider->Value() * float(maxIndex)))));
    // The model gets the 0 to 100 value whatever maxIndex is: at 0.3 with maxIndex 10 the label
    // shows 3 and the model gets 30.
    if (_Player) _Player->SetFacialValue(facialType, SliderValue());
}

}  // namespace Modules::UI
