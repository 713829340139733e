/// A rectangle given by its top left corner, with y growing upward.
#pragma once

namespace PelloroUISystem {

// Describes a rectangle by its left, top, width and height, read and changed through an abstract
// interface. The bottom and right edges are not stored but worked out on each call, so they follow
// any change at once. Setting the left or top therefore moves the rectangle, and setting a size
// moves only the far edge.
enum class UIChildAlignment { UpperLeft = 0, MiddleCenter = 1 };
enum class UIAxis { Vertical = 0, Horizontal = 1 };

class IUILayout {
public:
    // Lets an implementation be deleted through a pointer to the interface.
    virtual ~IUILayout() = default;

    virtual float Top() const = 0;
    virtual void set_Top(float value) = 0;
    virtual float Left() const = 0;
    virtual void set_Left(float value) = 0;
    virtual float Width() const = 0;
    virtual void set_Width(float value) = 0;
    virtual float Height() const = 0;
    virtual void set_Height(float value) = 0;
    virtual float Bottom() const = 0;
    virtual float Right() const = 0;
};

class UILayout final : public IUILayout {
public:
    UILayout(float left, float top, float width, float height) : left(left), top(top), width(width), height(height) {}

    float Top() const override { return top; }
    void set_Top(float value) override { top = value; }
    float Left() const override { return left; }
    void set_Left(float value) override { left = value; }
    float Width() const override { return width; }
    void set_Width(float value) override { width = value; }
    float Height() const override { return height; }
    void set_Height(float value) override { height = value; }
    // Subtracted because y grows upward: a top of 100 and a height of 30 give 70.
    float Bottom() const override { return top - height; }
    float Right() const override { return left + width; }

private:
    float left;
    float top;
    float width;
    float height;
};

}  // namespace PelloroUISystem
