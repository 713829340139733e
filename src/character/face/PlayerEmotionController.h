/// Lets an avatar blink, and plays the face clip that goes with a body animation.
#pragma once

#include <optional>
#include <string>

#include "character/face/FacialGroupType.h"
#include "core/Game.h"
#include "engine/base/Object.h"

namespace Modules {

class Player;

class PlayerEmotionController final : public Object {
public:
    void Init(Player& character);
    /// The owner calls this every frame.
    void Update();

    /// A body animation has started. `name` is its face clip, or empty.
    void OnPlayAnimCallback(const std::string& name);
    void SetEmotionWeight(FacialGroupType group, float weight);
    /// Brings back the avatar's own face.
    void ResetEmotionBlendShape();

private:
    enum class EyeBlinkState { CloseEye, Pause, OpenEye };

    void TryBlink();
    void Blink();
    void EndBlink();
    /// From 0 for shut to 1 for the avatar's own eyes.
    void OpenEyes(float share);

    Handle<Player> m_character;
    bool m_isPlayingFaceAnim = false;

    /// None until the face has loaded.
    std::optional<double> m_lastBlinkTime;
    float m_blinkRandom = 0;
    bool m_isEyeBlink = false;
    EyeBlinkState m_blinkState = EyeBlinkState::CloseEye;
    /// Runs down while the eyes close, and up while they open.
    float m_nowEyeBlinkTime = 0;
    float m_pauseTime = 0;
};

}  // namespace Modules
