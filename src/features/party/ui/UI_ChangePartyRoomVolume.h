/// The party room's music volume: a button that opens a slider, kept as a preference when the slider closes.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class PositionTween;
class Slider;
}  // namespace Engine

namespace Modules::UI {

class UI_ChangePartyRoomVolume final : public Component {
    REFLECTED(UI_ChangePartyRoomVolume, Component)

    void OnClickBtnVolume();
    void OnClickClose();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnVolumeChange();

    Handle<PositionTween> tpBG;
    float currentRatioValue = 0;

    Bound<Node> btnVolume, sliderRoot, closeCollider;
    Bound<Slider> sliderVolume;
    FIELDS(currentRatioValue, btnVolume, sliderRoot, closeCollider, sliderVolume)
};

}  // namespace Modules::UI
