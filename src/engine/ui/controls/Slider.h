/// Bars that show a value from 0 to 1 along the widget of their node, and those that let the player set it.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {

class Sprite;
class Widget;

NAMED_ENUM(BarDirection, int, Right, Up, Down);

class ProgressBar : public Component {
    REFLECTED(ProgressBar, Component)

    float Value() const { return m_value; }
    /// Clamps, rounds to a step, and tells `onChange` when that gives another value.
    void SetValue(float value);
    void SetAlpha(float alpha);

    BarDirection direction = BarDirection::Right;  ///< In which the value grows.
    int steps = 0;                                 ///< How many values there are, both ends included; below 2, any.
    Handle<Sprite> fill;                           ///< Filled to the value.
    Handle<Widget> thumb;                          ///< A child that is moved to the value.
    CallbackList<> onChange;

protected:
    void OnEnable() override;

    /// 0 for x, 1 for y.
    int Axis() const { return direction == BarDirection::Right ? 0 : 1; }
    Rect Track() const;
    /// Where along the axis the thumb's centre is at the values 0 (x) and 1 (y).
    Vec2 Travel() const;
    /// How far the thumb's centre stays from the track's ends.
    virtual float ThumbInset() const { return 0; }
    void ShowValue();

private:
    float m_value = 0;

    FIELDS(m_value, direction, steps, fill, thumb, onChange)
};

class Slider : public ProgressBar, public PointerHandler {
    REFLECTED(Slider, ProgressBar)

public:
    /// Told when the pointer that held the slider lets go.
    CallbackList<> onRelease;

protected:
    void OnCreate() override;

private:
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    bool ClaimsDrag(Vec2) const override { return true; }

    std::optional<float> PointerAlongAxis() const;
    void FollowPointer();

    float m_grip = 0;  // from the thumb's centre to where it was taken
};

/// A slider whose thumb is as long as the share of the content that is in view.
class ScrollBar : public Slider {
    REFLECTED(ScrollBar, Slider)

    /// At 1 or more there is nothing to scroll, and the thumb is hidden.
    void SetVisibleShare(float share);

private:
    float ThumbInset() const override;
};

}  // namespace Engine
