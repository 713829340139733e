/// Tweens of a node's placement and of its widget.
///
///     AlphaTween::Begin(node, 0.15f, 0).onFinish.Add(Bind(this, &Tip::Hide));
#pragma once

#include "engine/ui/tweens/Tweener.h"

namespace Engine {

/// Local, unless `worldSpace` is set.
class PositionTween : public ValueTween<PositionTween, Vec3> {
    REFLECTED(PositionTween, Tweener)

    Vec3 Value() const;
    void SetValue(const Vec3& value);

    bool worldSpace = false;
    FIELDS(from, to, worldSpace)
};

class ScaleTween : public ValueTween<ScaleTween, Vec3> {
    REFLECTED(ScaleTween, Tweener)

    Vec3 Value() const;
    void SetValue(const Vec3& value);

    FIELDS(from, to)
};

/// In Euler angles, so it may turn further than half a circle.
class RotationTween : public ValueTween<RotationTween, Vec3> {
    REFLECTED(RotationTween, Tweener)

    Vec3 Value() const;
    void SetValue(const Vec3& value);

    FIELDS(from, to)
};

/// Of the node's widget or panel, or else of the outermost ones below it.
class AlphaTween : public ValueTween<AlphaTween, float> {
    REFLECTED(AlphaTween, Tweener)

    float Value() const;
    void SetValue(float value);

    FIELDS(from, to)
};

/// Of the node's widget, which must have one.
class HeightTween : public ValueTween<HeightTween, float> {
    REFLECTED(HeightTween, Tweener)

    float Value() const;
    void SetValue(float value);

    FIELDS(from, to)
};

}  // namespace Engine
