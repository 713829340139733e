/*
 * Drives the eyelid blend shapes through a blink that closes, pauses and opens, and hands the face
 * over to a clip when a body animation brings one. `Update` either waits for the next blink or
 * advances the current one, and does neither while a clip has the face. The animation callback,
 * hooked up in `Init`, switches between the two and restores the avatar's own face in between.
 */
#include "character/face/PlayerEmotionController.h"

#include "character/GeneralCharacterData.h"
#include "character/Player.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"

namespace Modules {
namespace {

constexpr float Try_Blink_Eye_Interval = 2;
/// A draw above this starts a blink.
constexpr float kEyeOpenHold = 0.5f;
/// The eyes close over this time, stay shut, and snap open when they are half-way back.
constexpr float Eye_Blink_Time = 0.2f;
constexpr float kShutTime = 0.06f;
constexpr float kOpeningTime = 0.1f;

constexpr std::array kEyelids{FacialGroupType::UpEyelidRotate, FacialGroupType::DownEyelidRotate};
constexpr float kNeutral = 0.5f;
/// The shapes before it belong to the sliders.
constexpr int kFirstExpressionShape = 28;

}  // namespace

void PlayerEmotionController::Init(Player& character) {
    m_character = character;
    character.OnPlayAnimCallback = Bind(this, &PlayerEmotionController::OnPlayAnimCallback);
}

void PlayerEmotionController::Update() {
    if (!m_character || !m_character->IsLoadComplete() || m_isPlayingFaceAnim) return;
    if (m_isEyeBlink) {
        Blink();
    } else {
        TryBlink();
    }
}

// A face first takes its own point of the cycle: a crowd that loads together would otherwise blink in unison, and
// reshape all its faces in the same frames.
void PlayerEmotionController::TryBlink() {
    if (!m_lastBlinkTime) {
        // Sets the last attempt up to two seconds back. With draws of 0.75 and then 0.4, it lies
        // 1.5 seconds back and the next attempt is due at 2.4, so 0.9 seconds from now.
        m_lastBlinkTime = Time::Now() - Random::Shared().Value() * Try_Blink_Eye_Interval;
        m_blinkRandom = Random::Shared().Value();
        return;
    }
    if (Time::Now() - *m_lastBlinkTime < m_blinkRandom + Try_Blink_Eye_Interval) return;
    m_lastBlinkTime = Time::Now();
    m_blinkRandom = Random::Shared().Value();
    // One draw decides both this blink and the wait after it: 0.7 blinks and waits 2.7 seconds,
    // 0.3 skips and waits 2.3.
    m_isEyeBlink = m_blinkRandom > kEyeOpenHold;
}

void PlayerEmotionController::Blink() {
    switch (m_blinkState) {
        case EyeBlinkState::CloseEye:
            m_nowEyeBlinkTime -= Time::Delta();
            if (m_nowEyeBlinkTime < 0) m_blinkState = EyeBlinkState::Pause;
            // The time may have just gone below zero; `OpenEyes` clamps the share, so the eyes end
            // fully shut.
            return OpenEyes(m_nowEyeBlinkTime / Eye_Blink_Time);
        case EyeBlinkState::Pause:
            m_pauseTime += Time::Delta();
            if (m_pauseTime < kShutTime) return;
            m_blinkState = EyeBlinkState::OpenEye;
            m_nowEyeBlinkTime = 0;
            return;
        case EyeBlinkState::OpenEye:
            m_nowEyeBlinkTime += Time::Delta();
            if (m_nowEyeBlinkTime >= kOpeningTime) return EndBlink();
            return OpenEyes(m_nowEyeBlinkTime / Eye_Blink_Time);
    }
}

// Also rewinds the state for the next blink, whose closing counts down from the full time.
void PlayerEmotionController::EndBlink() {
    m_isEyeBlink = false;
    m_blinkState = EyeBlinkState::CloseEye;
    m_nowEyeBlinkTime = Eye_Blink_Time;
    m_pauseTime = 0;
    OpenEyes(1);
}

// Scales the avatar's own lid value, so a lid set to 0.6 is at 0.3 for a share of one half, and a
// share of 1 restores it.
void PlayerEmotionController::OpenEyes(float share) {
    for (const FacialGroupType lid : kEyelids) {
        SetEmotionWeight(lid, Clamp01(share) * m_character->GetDefaultFacialValue(lid));
    }
}

void PlayerEmotionController::OnPlayAnimCallback(const std::string& name) {
    const Handle<ClipPlayer> face = m_character ? m_character->FaceAnimation() : nullptr;
    if (!face) return;
    // The old clip is stopped and its shapes cleared before the new name is looked at, so an empty
    // or unknown name still brings back the avatar's face and lets it blink again.
    if (std::exchange(m_isPlayingFaceAnim, false)) {
        face->Stop();
        ResetEmotionBlendShape();
    }
    if (name.empty() || !face->HasClip(name)) return;

    for (const FacialGroupType lid : kEyelids) SetEmotionWeight(lid, kNeutral);
    face->CrossFade(name);
    m_isPlayingFaceAnim = true;
}

void PlayerEmotionController::SetEmotionWeight(FacialGroupType group, float weight) {
    if (const auto face = m_character->FaceSMR()) GeneralCharacterData::ChangeFacialBone(*face, group, weight);
}

void PlayerEmotionController::ResetEmotionBlendShape() {
    EndBlink();
    const Handle<SkinnedMeshRenderer> face = m_character->FaceSMR();
    if (!face) return;
    // Starts past the slider shapes, so the face keeps the form its owner gave it.
    for (int shape = kFirstExpressionShape; shape < face->BlendShapeCount(); ++shape) {
        face->SetBlendShapeWeight(shape, 0);
    }
}

}  // namespace Modules
