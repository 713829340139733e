/// Plays an interface sound when its node is clicked, pressed, released, shown or hidden.
#pragma once

#include "core/Game.h"
#include "core/audio/AudioManager.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Common {

class UI_Sound : public Component, public PointerHandler {
    REFLECTED(UI_Sound, Component)

    NAMED_MEMBER_ENUM(Trigger, int, OnClick, OnPress, OnRelease, OnEnable, OnDisable);

    void Play();

    Trigger trigger = Trigger::OnClick;
    EUISoundType soundType = EUISoundType::common;
    std::string AudioName;  ///< In place of the type's sound.
    FIELDS(trigger, soundType, AudioName)

private:
    void OnEnable() override { PlayOn(Trigger::OnEnable); }
    void OnDisable() override { PlayOn(Trigger::OnDisable); }
    void OnClick() override { PlayOn(Trigger::OnClick); }
    void OnPress(bool pressed) override { PlayOn(pressed ? Trigger::OnPress : Trigger::OnRelease); }
    void PlayOn(Trigger moment);
};

}  // namespace Common
