/// A ball that drops onto a place, bounces once along a curve, and can fly back to a target along a smooth path, its
/// trail shown. The bubble mode keeps it ready; nothing in a round starts it yet.
#pragma once

#include <array>

#include "core/Game.h"
#include "engine/animation/Curve.h"
#include "engine/base/Callback.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Node.h"

namespace Modules {

NAMED_ENUM(BallMoveType, int32_t, Stop, Drop, Rebound, Flyback);

class Cell_CritBall final : public Component {
    REFLECTED(Cell_CritBall, Component)

    /// Drops from `bPos` to `ePos` (world positions), and then bounces along `curve`.
    virtual void Appear(const Curve& curve, const Vec3& bPos, const Vec3& ePos);
    /// Flies to `endTrans`, following it as it moves, and calls `onFinished` on arrival.
    virtual void Flyback(Handle<Node> endTrans, Action<> onFinished);
    void ResetData();

    Handle<Node> TrailingEffect;
    /// Seconds of the drop.
    float time = 0.5f;
    float g = -10;
    float ballRadius = 0.09f;
    float bounceVal = 0.2f;
    float bounceSpeed = 2;
    Curve animCurve;
    FIELDS(TrailingEffect, time, g, ballRadius, bounceVal, bounceSpeed, animCurve)

    BallMoveType moveType = BallMoveType::Stop;

private:
    void OnFixedStep() override;

    Vec3 beginPos{0}, endPos{0}, speed{0}, Gravity{0}, endBouncePos{0};
    float dTime = 0;
    float factor = 0;
    Handle<Node> EndTrans;
    std::array<Vec3, 5> CtrlPos{};
    Vec3 beginPoint{0}, centerPoint{0}, leftPoint{0}, rightPoint{0};
    Action<> onFlybackFinish;
    float MoveTime = 0;
};

}  // namespace Modules
