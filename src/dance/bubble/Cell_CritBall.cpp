/*
 * Moves a ball in fixed steps through a small state machine: Appear starts a drop, landing turns
 * it into a rebound, and the end of the rebound stops it. Flyback can be called in any state and
 * sends the ball along a five-point curve to a target. The phases share dTime, which restarts from
 * zero with each of them.
 */
#include "dance/bubble/Cell_CritBall.h"

#include "engine/base/Random.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Time.h"

namespace Modules {
namespace {

/// A Bezier curve through the points, by repeated linear interpolation.
Vec3 Bezier(std::array<Vec3, 5> points, float t) {
    // The array is a copy, so it doubles as scratch space: each pass turns count points into count
    // - 1, from five down to one. t = 0 gives the first point, t = 1 the last.
    for (size_t count = points.size(); count > 1; --count) {
        for (size_t i = 0; i + 1 < count; ++i) points[i] = glm::mix(points[i], points[i + 1], t);
    }
    return points[0];
}

}  // namespace

REFLECT(Cell_CritBall);

void Cell_CritBall::Appear(const Curve& curve, const Vec3& bPos, const Vec3& ePos) {
    if (TrailingEffect) TrailingEffect->SetActive(false);
    animCurve = curve;
    beginPos = bPos;
    endPos = ePos + Vec3(0, ballRadius, 0);
    moveType = BallMoveType::Drop;
    dTime = 0;
    GetNode().SetPosition(beginPos);
    // A throw that reaches the end after `time` under `g`.
    speed = (endPos - beginPos) / time;
    // With time 0.5 and g -10, a fall of 1 needs -2 + 2.5 = 0.5 upwards, so the ball first rises a
    // little. time must be above zero.
    speed.y -= g * time / 2;
    Gravity = Vec3(0);
}

void Cell_CritBall::Flyback(Handle<Node> endTrans, Action<> onFinished) {
    onFlybackFinish = std::move(onFinished);
    if (TrailingEffect) TrailingEffect->SetActive(true);
    moveType = BallMoveType::Flyback;
    dTime = 0;
    beginPoint = GetNode().Position();
    EndTrans = endTrans;
    Random& random = Random::Shared();
    MoveTime = random.Range(1.2f, 2.0f);
    const Vec3 target = EndTrans ? EndTrans->Position() : beginPoint;
    leftPoint = target + Vec3(4 + random.Range(-1.0f, 1.0f), random.Range(-0.7f, 3.0f), 0);
    rightPoint = target + Vec3(-(4 + random.Range(-1.0f, 1.0f)), random.Range(-0.7f, 3.0f), 0);
    const float depth = 4 + random.Range(-1.0f, 1.0f);
    centerPoint = target + Vec3(0, 0, beginPos.z > target.z ? -depth : depth);
    // The first bend lies on the far side of the target from where the drop began, so the path
    // swings past it.
    if (beginPos.x > target.x) std::swap(leftPoint, rightPoint);
}

void Cell_CritBall::ResetData() {
    factor = 0;
    moveType = BallMoveType::Stop;
    dTime = 0;
}

void Cell_CritBall::OnFixedStep() {
    Node& ball = GetNode();
    switch (moveType) {
        case BallMoveType::Drop:
            if (ball.Position().y <= endPos.y) {
                moveType = BallMoveType::Rebound;
                dTime = 0;
                // A step can overshoot the place, so the bounce starts from where the ball really
                // is and shows no jump.
                endPos = ball.Position();
                endBouncePos = endPos + Vec3(0, bounceVal + Random::Shared().Range(-0.1f, 0.4f), 0);
                return;
            }
            dTime += Time::kFixedStep;
            Gravity.y = g * dTime;
            ball.SetPosition(ball.Position() + speed * Time::kFixedStep + Gravity * Time::kFixedStep);
            return;
        case BallMoveType::Rebound:
            dTime += Time::kFixedStep;
            factor = std::clamp(dTime * bounceSpeed, 0.0f, 1.0f);
            ball.SetPosition(glm::mix(endPos, endBouncePos, animCurve.Evaluate(factor)));
            if (factor >= 1) moveType = BallMoveType::Stop;
            return;
        case BallMoveType::Flyback: {
            dTime += Time::kFixedStep;
            const Vec3 target = EndTrans ? EndTrans->Position() : beginPoint;
            CtrlPos = {beginPoint, leftPoint, centerPoint, rightPoint, target};
            ball.SetPosition(Bezier(CtrlPos, std::clamp(dTime / MoveTime, 0.0f, 1.0f)));
            if (dTime / MoveTime <= 1) return;
            moveType = BallMoveType::Stop;
            ball.SetActive(false);
            // Copied and called last: the callback may start a new Flyback, which replaces
            // onFlybackFinish and moveType.
            const Action<> finished = onFlybackFinish;
            finished();
            return;
        }
        case BallMoveType::Stop: return;
    }
}

}  // namespace Modules
