/// The settings' sound tab: three volumes, the voice volume and the hit-sound switch.
#pragma once

#include "core/audio/AudioManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "ui/widgets/UICheckBox.h"

namespace Modules::UI {

// Four groups of controls are declared here, each with an add node, a subtract node, a slider and
// a value label, while Rows() returns exactly three entries.
class UI_Setting_Sound final : public Component {
    REFLECTED(UI_Setting_Sound, Component)

    void Show();

private:
    // Keeps an audio channel beside the four controls that belong to it, so that one loop can
    // serve every row instead of a branch for each channel.
    struct VolumeRow {
        AudioChannel channel;
        Handle<Slider> slider;
        Handle<Label> label;
        Handle<Node> add;
        Handle<Node> subtract;
    };

    void OnCreate() override;
    // The array is returned by value, so changing a returned row leaves the tab's own fields
    // alone. The count is part of the type: a further channel needs the 3 raised here as well.
    std::array<VolumeRow, 3> Rows() const;

    float oneStepValue = 0.01f;
    Bound<Node> btnAddBGMusic;
    Bound<Node> btnSubBGMusic;
    Bound<Node> btnAddEffectSound;
    Bound<Node> btnSubEffectSound;
    Bound<Node> btnAddHitSound;
    Bound<Node> btnSubHitSound;
    /// The voice row's controls; they change nothing yet.
    Bound<Node> btnAddVoiceSound;
    Bound<Node> btnSubVoiceSound;
    Bound<Slider> sliderBGMusic;
    Bound<Slider> sliderEffectSound;
    Bound<Slider> sliderHitSound;
    Bound<Slider> sliderVoiceSound;
    Bound<Label> lblValue_BGMusic;
    Bound<Label> lblValue_EffectSound;
    Bound<Label> lblValue_HitSound;
    Bound<Label> lblValue_VoiceSound;
    Bound<UICheckBox> checkBoxHit;
    // Every Bound member above is listed here; oneStepValue is not.
    FIELDS(btnAddBGMusic, btnSubBGMusic, btnAddEffectSound, btnSubEffectSound, btnAddHitSound, btnSubHitSound,
           btnAddVoiceSound, btnSubVoiceSound, sliderBGMusic, sliderEffectSound, sliderHitSound, sliderVoiceSound,
           lblValue_BGMusic, lblValue_EffectSound, lblValue_HitSound, lblValue_VoiceSound, checkBoxHit)
};

}  // namespace Modules::UI
