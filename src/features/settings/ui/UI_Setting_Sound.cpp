/*
 * Links volume sliders to the audio channels and a check box to the hit sound switch. Rows gathers
 * the controls of each channel, so OnCreate and Show treat all three alike. The buttons only move
 * a slider; its onChange then sets the volume and the label.
 */
#include "features/settings/ui/UI_Setting_Sound.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerSwitches.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {
namespace {

/// While this switch is on, hit sounds are off.
constexpr EPlayerSwitch kMuteHits = EPlayerSwitch::EPlayerSwitch_DanceMusic;

// The slack keeps a sum of steps, such as 0.28999998, from showing as 28.
std::string VolumeText(float volume) {
    // The cast cuts off decimals: 0.28999998 becomes 28.999998, the slack lifts it to about
    // 29.001, and 29 is shown.
    return std::to_string(static_cast<int>(volume * 100 + 1e-3f));
}

}  // namespace

REFLECT(UI_Setting_Sound);

std::array<UI_Setting_Sound::VolumeRow, 3> UI_Setting_Sound::Rows() const {
    PATCHABLE(UI_Setting_Sound::Rows);
    return {{{AudioChannel::BGM, sliderBGMusic, lblValue_BGMusic, btnAddBGMusic, btnSubBGMusic},
             {AudioChannel::Effect, sliderEffectSound, lblValue_EffectSound, btnAddEffectSound, btnSubEffectSound},
             {AudioChannel::Hit, sliderHitSound, lblValue_HitSound, btnAddHitSound, btnSubHitSound}}};
}

void UI_Setting_Sound::OnCreate() {
    PATCHABLE(UI_Setting_Sound::OnCreate);
    for (const VolumeRow& row : Rows()) {
        // The row is captured by value, because the array from Rows is gone once the loop ends
        // while the handlers live on.
        WhenClicked(row.add, Bind(this, [this, row] { row.slider->SetValue(row.slider->Value() + oneStepValue); }));
        WhenClicked(row.subtract,
                    Bind(this, [this, row] { row.slider->SetValue(row.slider->Value() - oneStepValue); }));
        row.slider->onChange.Add(Bind(this, [row] {
            AudioManager::Instance().SetAudioVolume(row.channel, row.slider->Value());
            row.label->SetText(VolumeText(row.slider->Value()));
        }));
    }
    // The voice row sets no volume, but its label still reads what its slider shows.
    sliderVoiceSound->onChange.Add(
        Bind(this, [this] { lblValue_VoiceSound->SetText(VolumeText(sliderVoiceSound->Value())); }));
    // The box means that hits are heard and the switch that they are muted, so the value is
    // inverted here and again in Show.
    checkBoxHit->onChange = [](UICheckBox& box) {
        Clients().CPlayer().Switches().SetPlayerSwitch(kMuteHits, !box.value());
    };
}

void UI_Setting_Sound::Show() {
    PATCHABLE(UI_Setting_Sound::Show);
    for (const VolumeRow& row : Rows()) {
        row.slider->SetValue(AudioManager::Instance().GetAudioVolume(row.channel));
        // Set directly, so the label is right even if the slider already had this value and
        // reports no change.
        row.label->SetText(VolumeText(row.slider->Value()));
    }
    lblValue_VoiceSound->SetText(VolumeText(sliderVoiceSound->Value()));
    checkBoxHit->Set(!Clients().CPlayer().Switches().IsOpenPlayerSwitch(kMuteHits), false);
}

}  // namespace Modules::UI
