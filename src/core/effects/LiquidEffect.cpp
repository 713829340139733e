/*
 * Turns the node's movement into two swings that die away, and writes them to the material. Each
 * frame first swings with what earlier frames added, then adds its own movement, and last notes
 * the node's place and angles for the next frame to compare with.
 */
#include "core/effects/LiquidEffect.h"

#include "engine/reflect/Class.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Common {
namespace {

constexpr float kShareOfTurning = 0.2f;

}  // namespace

REFLECT(LiquidEffect);

void LiquidEffect::OnFirstFrame() {
    rend = GetNode().GetComponent<Engine::Renderer>();
}

void LiquidEffect::OnUpdate() {
    const float seconds = Engine::Time::Delta();
    Swing(seconds);
    // A paused frame has no velocity.
    if (seconds > 0) TakeUpMovement(seconds);
    // Noted in paused frames too, so a move made during a pause causes no slosh afterwards.
    lastPos = GetNode().Position();
    lastRot = GetNode().Euler();
}

void LiquidEffect::Swing(float seconds) {
    time += seconds;
    // At a `Recovery` of 2, a frame of 0.02 s takes off 4% of what is left.
    wobbleAmountToAddX = Engine::Lerp(wobbleAmountToAddX, 0.0f, seconds * Recovery);
    wobbleAmountToAddZ = Engine::Lerp(wobbleAmountToAddZ, 0.0f, seconds * Recovery);

    const float pulse = 2 * Engine::kPi * WobbleSpeed;
    const float wobbleAmountX = wobbleAmountToAddX * std::sin(pulse * time);
    const float wobbleAmountZ = wobbleAmountToAddZ * std::sin(pulse * time);
    const auto material = rend ? rend->OwnMaterial() : nullptr;
    if (!material) return;
    material->SetFloat("_WobbleX", wobbleAmountX);
    material->SetFloat("_WobbleZ", wobbleAmountZ);
}

void LiquidEffect::TakeUpMovement(float seconds) {
    const Engine::Vec3 velocity = (lastPos - GetNode().Position()) / seconds;
    const Engine::Vec3 angularVelocity = GetNode().Euler() - lastRot;
    auto push = [this](float moving, float turning) {
        // With a `MaxWobble` of 0.005, moving 0.4 and turning 1 give 0.6 of it, 0.003; a sum
        // beyond 1 either way is cut to the full amount.
        return glm::clamp((moving + turning * kShareOfTurning) * MaxWobble, -MaxWobble, MaxWobble);
    };
    // Turning about z tips the liquid along x, and turning about x tips it along z, hence the
    // crossed axes.
    wobbleAmountToAddX += push(velocity.x, angularVelocity.z);
    wobbleAmountToAddZ += push(velocity.z, angularVelocity.x);
}

}  // namespace Common
