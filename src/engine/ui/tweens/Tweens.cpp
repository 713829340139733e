/*
 * Reads and writes the node and frame properties that the tweens move. `Begin` takes its start
 * from `Value`, and `Apply` hands each blend of `from` and `to` to `SetValue`, so the two methods
 * of a tween must keep to the same space and units.
 */
#include "engine/ui/tweens/Tweens.h"

#include "engine/reflect/Class.h"
#include "engine/ui/Widget.h"

namespace Engine {
namespace {

/// Alpha passes down from a frame to those inside it, so this stops at the first ones.
void SetAlphaOfTree(const Node& node, float alpha) {
    if (const Handle<Frame> frame = node.GetComponent<Frame>()) {
        frame->SetAlpha(alpha);
        return;
    }
    for (int i = 0; i < node.ChildCount(); ++i) SetAlphaOfTree(node.Child(i), alpha);
}

}  // namespace

REFLECT(PositionTween);

// `Begin` calls this at once, so `worldSpace` must already be set on the component by then; set
// afterwards, `from` still holds a local position.
Vec3 PositionTween::Value() const {
    return worldSpace ? GetNode().Position() : GetNode().LocalPosition();
}

void PositionTween::SetValue(const Vec3& value) {
    if (worldSpace) {
        GetNode().SetPosition(value);
    } else {
        GetNode().SetLocalPosition(value);
    }
}

REFLECT(ScaleTween);

Vec3 ScaleTween::Value() const {
    return GetNode().LocalScale();
}

void ScaleTween::SetValue(const Vec3& value) {
    GetNode().SetLocalScale(value);
}

REFLECT(RotationTween);

Vec3 RotationTween::Value() const {
    return GetNode().LocalEuler();
}

void RotationTween::SetValue(const Vec3& value) {
    GetNode().SetLocalEuler(value);
}

REFLECT(AlphaTween);

float AlphaTween::Value() const {
    const Handle<Frame> frame = GetNode().GetComponentInTree<Frame>();
    return frame ? frame->Alpha() : 1;
}

void AlphaTween::SetValue(float value) {
    // An overshooting ease leaves 0..1: fading from 0 to 1 at progress 1.1 gives 1.1, which is
    // shown as 1.
    SetAlphaOfTree(GetNode(), Clamp01(value));
}

REFLECT(HeightTween);

float HeightTween::Value() const {
    return GetNode().GetComponent<Widget>()->Height();
}

void HeightTween::SetValue(float value) {
    GetNode().GetComponent<Widget>()->SetHeight(value);
}

}  // namespace Engine
