/*
 * Moves, turns and scales nodes by writing their local values. The shared base notes the start in
 * Begin and then writes a value between that and the end at each step; the Bezier tweens replace
 * only the path between the two. The scale tween with a pivot also has to undo its pivot change,
 * and the last tween works from a configured origin instead of a captured value.
 */
#include "ui/animation/PlacementTweens.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "ui/library/Mathematics.h"

namespace Mathematics = PelloroUISystem::Mathematics;

namespace UIAnimation::Tween {

REFLECT(TweenTransformMoveBy);
REFLECT(TweenTransformMoveTo);
REFLECT(TweenTransformRotationBy);
REFLECT(TweenTransformRotationTo);
REFLECT(TweenTransformScaleBy);
REFLECT(TweenTransformScaleTo);
REFLECT(TweenQuadraticBezier);
REFLECT(TweenCubicBezier);

Vec3 PlacementTween::Between(const Vec3& start, const Vec3& end, float progress) const {
    return Mathematics::LerpVec3(start, end, progress);
}

void PlacementTween::Restore() {
    if (m_aim == Aim::Target) SetValue(m_original);
}

void PlacementTween::Begin() {
    m_start = Value();
}

Vec3 PlacementTween::Value() const {
    const Node& node = GetNode();
    if (m_property == Property::Position) return node.LocalPosition();
    return m_property == Property::Rotation ? node.LocalEuler() : node.LocalScale();
}

void PlacementTween::SetValue(const Vec3& value) {
    switch (m_property) {
        case Property::Position: return GetNode().SetLocalPosition(value);
        case Property::Rotation: return GetNode().SetLocalEuler(value);
        case Property::Scale: return GetNode().SetLocalScale(value);
    }
}

void TweenTransformScaleTo::Restore() {
    PlacementTween::Restore();
    // Taking the saved state out leaves it empty, so a second reset does not touch the pivot again
    // and the next run can save afresh. A saved state also means that Begin found a widget.
    const std::optional<Pivoting> before = std::exchange(m_beforePivoting, std::nullopt);
    if (!before) return;
    Mathematics::ChangePivot(*GetNode().GetComponent<Widget>(), before->pivot);
    // The position is written after the pivot, so the saved one stands whatever the pivot change
    // does to it.
    GetNode().SetLocalPosition(before->position);
}

void TweenTransformScaleTo::Begin() {
    PlacementTween::Begin();
    const Handle<Widget> rectTrans = GetNode().GetComponent<Widget>();
    if (!rectTrans || rectTrans->Pivot() == pivot) return;
    // Only the first change since the last reset is saved; a further run would otherwise save a
    // pivot that this tween had set itself.
    if (!m_beforePivoting) m_beforePivoting = {rectTrans->Pivot(), GetNode().LocalPosition()};
    Mathematics::ChangePivot(*rectTrans, pivot);
}

Vec3 TweenQuadraticBezier::Between(const Vec3& start, const Vec3& end, float progress) const {
    return Mathematics::QuadraticBezier3(start, end, controlPosition, progress);
}

Vec3 TweenCubicBezier::Between(const Vec3& start, const Vec3& end, float progress) const {
    return Mathematics::CubicBezier3(start, end, controlPosition1, controlPosition2, progress);
}

}  // namespace UIAnimation::Tween

namespace Tamsel::FrameWork::Tween {

REFLECT(TweenRealLocalScaleTo);

void TweenRealLocalScaleTo::Begin() {
    fromScaleX = GetNode().LocalScale().x;
    fromScaleY = GetNode().LocalScale().y;
}

void TweenRealLocalScaleTo::Lerp(float normalizedTime) {
    // The target is a multiple of the origin, not of the present scale: with an origin of 2 and a
    // factor of 1.5, a run from 1 ends at 3 and is at 2 halfway.
    SetScale(Mathematics::LerpFloat(fromScaleX, originX * toScaleX, normalizedTime),
             Mathematics::LerpFloat(fromScaleY, originY * toScaleY, normalizedTime));
}

void TweenRealLocalScaleTo::SetScale(float x, float y) {
    GetNode().SetLocalScale({x, y, GetNode().LocalScale().z});
}

}  // namespace Tamsel::FrameWork::Tween
