#include "ui/widgets/UI_Sound.h"

#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PanelStack.h"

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
    // A window that is made while it loads is enabled and disabled unseen.
    const bool isUnseen =
        (moment == Trigger::OnEnable || moment == Trigger::OnDisable) && Service<PanelStack>().IsMakingAhead();
    if (moment == trigger && !isUnseen) Play();
}

}  // namespace Common
