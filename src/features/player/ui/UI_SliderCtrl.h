/// A slider for one face group. Each move goes to the model and into the editor's face map.
#pragma once

#include "commons/player/EditedLook.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"

namespace Modules {
class Player;
}

namespace Modules::UI {

class UI_SliderCtrl final : public Component {
    REFLECTED(UI_SliderCtrl, Component)

    /// `value` becomes the base value. A price of 0 hides the price tag.
    void InitData(Handle<Player> model, uint8_t value, std::shared_ptr<FaceMap> face, uint32_t price);
    void SetSliderValue(uint8_t value, bool asBase = false);

    /// From 0 to 100.
    uint8_t SliderValue() const;
    /// Whether that differs from the base value.
    bool IsChange() const;

    Bound<Slider> slider;
    Bound<Label> labNum;
    /// What the label shows at the far end, and the number of the buttons' steps.
    int32_t maxIndex = 100;
    Handle<Node> btnAdd;
    Handle<Node> btnReduce;
    FacialGroupType facialType = FacialGroupType::ModifyBegin;
    /// Its parent is the price tag.
    Handle<Label> labPrice;
    FIELDS(slider, labNum, maxIndex, btnAdd, btnReduce, facialType, labPrice)

private:
    void OnCreate() override;
    void Step(int direction);
    void OnMove();
    void ShowValue();

    Handle<Player> _Player;
    /// The base value: what the group had when the editor loaded or last saved.
    uint8_t facialValue = 0;
    std::shared_ptr<FaceMap> _FaceDic = std::make_shared<FaceMap>();
};

}  // namespace Modules::UI
