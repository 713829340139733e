/*
 * Opens and closes a volume slider and treats its value in two ways: each move goes straight to
 * AudioManager, while the preference in SettingManager is written only by OnClickClose. OnCreate
 * attaches the handlers, and OnFirstFrame hides the slider and puts the stored ratio on it.
 */
#include "features/party/ui/UI_ChangePartyRoomVolume.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"

namespace Modules::UI {

REFLECT(UI_ChangePartyRoomVolume);

void UI_ChangePartyRoomVolume::OnCreate() {
    PATCHABLE(UI_ChangePartyRoomVolume::OnCreate);
    WhenClicked(btnVolume, Bind(this, &UI_ChangePartyRoomVolume::OnClickBtnVolume));
    WhenClicked(closeCollider, Bind(this, &UI_ChangePartyRoomVolume::OnClickClose));
    sliderVolume->onChange.Add(Bind(this, &UI_ChangePartyRoomVolume::OnVolumeChange));
    tpBG = sliderRoot->GetComponent<PositionTween>();
}

void UI_ChangePartyRoomVolume::OnFirstFrame() {
    PATCHABLE(UI_ChangePartyRoomVolume::OnFirstFrame);
    sliderRoot->SetActive(false);
    closeCollider->SetActive(false);
    // The stored ratio is forced into the slider's range, so a stored 1.3 shows as 1.0.
    const float ratio = std::clamp(SettingManager::Instance().GetPartyRoomBGMVolumeRatio(), 0.0f, 1.0f);
    currentRatioValue = ratio;
    sliderVolume->SetValue(ratio);
}

void UI_ChangePartyRoomVolume::OnClickBtnVolume() {
    PATCHABLE(UI_ChangePartyRoomVolume::OnClickBtnVolume);
    // The button also closes an open slider, by way of OnClickClose, so the preference is kept on
    // this path too.
    if (sliderRoot->IsActiveSelf()) return OnClickClose();
    sliderRoot->SetActive(true);
    closeCollider->SetActive(true);
    if (tpBG) tpBG->Replay();
}

void UI_ChangePartyRoomVolume::OnVolumeChange() {
    PATCHABLE(UI_ChangePartyRoomVolume::OnVolumeChange);
    currentRatioValue = sliderVolume->Value();
    AudioManager::Instance().SetBGMVolumeRatio(currentRatioValue);
}

void UI_ChangePartyRoomVolume::OnClickClose() {
    PATCHABLE(UI_ChangePartyRoomVolume::OnClickClose);
    sliderRoot->SetActive(false);
    closeCollider->SetActive(false);
    SettingManager& settings = SettingManager::Instance();
    // The setting is written only when the value differs, so opening and closing without a change
    // stores nothing.
    if (sliderVolume->Value() != settings.GetPartyRoomBGMVolumeRatio()) {
        settings.SetPartyRoomBGMVolumeRatio(sliderVolume->Value());
    }
}

}  // namespace Modules::UI
