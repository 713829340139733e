#include "ui/widgets/UI_Sound.h"

#include "engine/reflect/Class.h"

namespace Common {

REFLECT(UI_Sound);
NAMED_OPERATION(UI_Sound, Play);

void UI_Sound::Play() {
    if (AudioName.empty()) {
        AudioManager::Instance().OnPlayUIButtonSound(soundType);
    } else {
        AudioManager::Instance().OnPlayUIButtonSound(AudioName);
    }
}

void UI_Sound::PlayOn(Trigger moment) {
    if (moment == trigger) Play();
}

}  // namespace Common
