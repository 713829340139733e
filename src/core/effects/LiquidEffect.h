/// Makes a liquid slosh when its node moves, through the material's "_WobbleX" and "_WobbleZ".
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Common {

class LiquidEffect : public Engine::Component {
    REFLECTED(LiquidEffect, Engine::Component)

    float MaxWobble = 0.005f;  ///< The most that one frame's movement adds.
    float WobbleSpeed = 1;     ///< Swings a second.
    float Recovery = 2;
    FIELDS(MaxWobble, WobbleSpeed, Recovery)

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Swing(float seconds);
    void TakeUpMovement(float seconds);

    Engine::Handle<Engine::Renderer> rend;
    Engine::Vec3 lastPos{0};
    Engine::Vec3 lastRot{0};
    float wobbleAmountToAddX = 0;
    float wobbleAmountToAddZ = 0;
    float time = 0.5f;
};

}  // namespace Common
