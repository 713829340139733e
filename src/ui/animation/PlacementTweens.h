/// Tween actions on a node's local position, rotation and scale. Each run starts from the node's present value. A
/// reset takes a tween towards a target back to the value that the node had at first; a relative one leaves it alone.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "ui/animation/TweenActionBase.h"

namespace UIAnimation::Tween {

// Shared work of the tweens on one Vec3 of the node. A subclass picks the property and the aim and
// supplies Setting. Two values are remembered: the original, taken once for resets, and the start,
// taken anew by Begin, which must run before Lerp or ApplyEnd.
class PlacementTween : public Actions::TweenActionBase {
protected:
    /// Rotations are Euler angles, interpolated without wrapping: from 350 to 10 degrees turns back through 180.
    enum class Property { Position, Rotation, Scale };
    // Decides two things at once: whether Setting is the end itself or is added to the start, and
    // whether a reset writes the original back.
    enum class Aim { Target, Offset };

    PlacementTween(Property property, Aim aim) : m_property(property), m_aim(aim) {}

    /// The target, or the offset from the start.
    virtual Vec3 Setting() const = 0;
    // Override this to bend the path. It does not decide where the tween ends, as ApplyEnd writes
    // the end directly.
    virtual Vec3 Between(const Vec3& start, const Vec3& end, float progress) const;

    void Restore() override;
    // An override must call this one, or the run would start from the value of an earlier run.
    void Begin() override;

private:
    void Capture() final { m_original = Value(); }
    void Lerp(float normalizedTime) final { SetValue(Between(m_start, End(), normalizedTime)); }
    // The last Lerp comes before the clock passes the duration and may fall short, so the exact
    // end is written separately.
    void ApplyEnd() final { SetValue(End()); }

    // Worked out at each use, so a setting changed during a run moves the end. From a start of 10,
    // a setting of 5 ends at 5 as a target and at 15 as an offset.
    Vec3 End() const { return m_aim == Aim::Target ? Setting() : m_start + Setting(); }
    Vec3 Value() const;
    void SetValue(const Vec3& value);

    Property m_property;
    Aim m_aim;
    Vec3 m_original{0};
    Vec3 m_start{0};
};

class TweenTransformMoveBy final : public PlacementTween {
    // The parent named here is TweenActionBase because PlacementTween itself is not reflected.
    REFLECTED(TweenTransformMoveBy, TweenActionBase)

    TweenTransformMoveBy() : PlacementTween(Property::Position, Aim::Offset) {}

    // Runs add up, as a reset does not take the offset back: two runs of 100 from 0 end at 200.
    Vec3 deltaVec3{0};
    FIELDS(deltaVec3)

private:
    Vec3 Setting() const override { return deltaVec3; }
};

class TweenTransformMoveTo final : public PlacementTween {
    REFLECTED(TweenTransformMoveTo, TweenActionBase)

    TweenTransformMoveTo() : PlacementTween(Property::Position, Aim::Target) {}

    Vec3 toPosition{0};
    FIELDS(toPosition)

private:
    Vec3 Setting() const override { return toPosition; }
};

class TweenTransformRotationBy final : public PlacementTween {
    REFLECTED(TweenTransformRotationBy, TweenActionBase)

    TweenTransformRotationBy() : PlacementTween(Property::Rotation, Aim::Offset) {}

    // Added to the start angles without wrapping: 20 degrees from 350 heads for 370, and so turns
    // forward.
    Vec3 deltaVec3{0};
    FIELDS(deltaVec3)

private:
    Vec3 Setting() const override { return deltaVec3; }
};

class TweenTransformRotationTo final : public PlacementTween {
    REFLECTED(TweenTransformRotationTo, TweenActionBase)

    TweenTransformRotationTo() : PlacementTween(Property::Rotation, Aim::Target) {}

    Vec3 toRotation{0};
    FIELDS(toRotation)

private:
    Vec3 Setting() const override { return toRotation; }
};

class TweenTransformScaleBy final : public PlacementTween {
    REFLECTED(TweenTransformScaleBy, TweenActionBase)

    TweenTransformScaleBy() : PlacementTween(Property::Scale, Aim::Offset) {}

    // Added to the scale, not multiplied: 0.5 on a scale of 2 gives 2.5, and 0 leaves the axis as
    // it was.
    float deltaScaleX = 0;
    float deltaScaleY = 0;
    float deltaScaleZ = 0;
    FIELDS(deltaScaleX, deltaScaleY, deltaScaleZ)

private:
    Vec3 Setting() const override { return {deltaScaleX, deltaScaleY, deltaScaleZ}; }
};

/// Scales about `pivot` when the node has a widget.
class TweenTransformScaleTo final : public PlacementTween {
    REFLECTED(TweenTransformScaleTo, TweenActionBase)

    TweenTransformScaleTo() : PlacementTween(Property::Scale, Aim::Target) {}

    float toScaleX = 1;
    float toScaleY = 1;
    float toScaleZ = 1;
    // The widget takes this pivot when a run begins and keeps it after the end, until a reset.
    Vec2 pivot{0.5f, 0.5f};
    FIELDS(toScaleX, toScaleY, toScaleZ, pivot)

private:
    Vec3 Setting() const override { return {toScaleX, toScaleY, toScaleZ}; }
    void Restore() override;
    void Begin() override;

    struct Pivoting {
        Vec2 pivot;
        Vec3 position;
    };
    // Empty while there is no pivot change to undo, which includes nodes without a widget and
    // widgets that already had the right pivot.
    std::optional<Pivoting> m_beforePivoting;
};

class TweenQuadraticBezier final : public PlacementTween {
    REFLECTED(TweenQuadraticBezier, TweenActionBase)

    TweenQuadraticBezier() : PlacementTween(Property::Position, Aim::Target) {}

    Vec3 endPosition{0};
    // A local position like endPosition, not an offset from the start, so the shape of the path
    // depends on where the node stands when the run begins.
    Vec3 controlPosition{0};
    FIELDS(endPosition, controlPosition)

private:
    Vec3 Setting() const override { return endPosition; }
    Vec3 Between(const Vec3& start, const Vec3& end, float progress) const override;
};

class TweenCubicBezier final : public PlacementTween {
    REFLECTED(TweenCubicBezier, TweenActionBase)

    TweenCubicBezier() : PlacementTween(Property::Position, Aim::Target) {}

    Vec3 endPosition{0};
    Vec3 controlPosition1{0};
    Vec3 controlPosition2{0};
    FIELDS(endPosition, controlPosition1, controlPosition2)

private:
    Vec3 Setting() const override { return endPosition; }
    Vec3 Between(const Vec3& start, const Vec3& end, float progress) const override;
};

}  // namespace UIAnimation::Tween

namespace Tamsel::FrameWork::Tween {

/// Scales x and y to a multiple of the origin, to which a reset returns.
class TweenRealLocalScaleTo final : public UIAnimation::Actions::TweenActionBase {
    REFLECTED(TweenRealLocalScaleTo, TweenActionBase)

    float toScaleX = 1;
    float toScaleY = 1;
    // Set by the layout, not read from the node: a reset writes this scale even if the node had
    // another one before the first run.
    float originX = 1;
    float originY = 1;
    FIELDS(toScaleX, toScaleY, originX, originY)

private:
    void Restore() override { SetScale(originX, originY); }
    void Begin() override;
    void Lerp(float normalizedTime) override;
    void ApplyEnd() override { SetScale(originX * toScaleX, originY * toScaleY); }
    void SetScale(float x, float y);

    // Read from the node by Begin, so a run that follows an interrupted one continues from the
    // scale reached.
    float fromScaleX = 1;
    float fromScaleY = 1;
};

}  // namespace Tamsel::FrameWork::Tween
