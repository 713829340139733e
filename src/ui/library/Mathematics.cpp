/*
 * Computes interpolation, Bézier curves and easing as pure functions of their arguments, and adds
 * helpers for pivots and for tagged text. The public curve and easing functions are thin wrappers
 * that fix the point type or the degree of the shared templates and helpers below. Only the pivot
 * change writes to anything outside.
 */
#include "ui/library/Mathematics.h"

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace PelloroUISystem::Mathematics {
namespace {

template <class Point>
Point QuadraticBezier(Point start, Point end, Point control, float t) {
    const float rest = 1 - t;
    // The three weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so start 0, control 4
    // and end 8 give 4.
    return rest * rest * start + 2 * rest * t * control + t * t * end;
}

template <class Point>
Point CubicBezier(Point start, Point end, Point control1, Point control2, float t) {
    // Blends two quadratics that overlap by one control point. The end comes before the control in
    // the argument list, so `control2` ends the first curve and `control1` starts the second.
    return (1 - t) * QuadraticBezier(start, control2, control1, t) + t * QuadraticBezier(control1, end, control2, t);
}

float EaseIn(float start, float end, float value, float degree) {
    return LerpFloat(start, end, std::pow(value, degree));
}

float EaseOut(float start, float end, float value, float degree) {
    // The mirror image of easing in: with degree 2, a value of 0.5 gives 0.75 of the way, where
    // easing in gives 0.25.
    return LerpFloat(start, end, 1 - std::pow(1 - value, degree));
}

}  // namespace

float LerpFloat(float from, float to, float t) {
    return from + (to - from) * t;
}

Vec3 LerpVec3(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

Vec2 QuadraticBezier2(Vec2 start, Vec2 end, Vec2 control, float t) {
    return QuadraticBezier(start, end, control, t);
}

Vec3 QuadraticBezier3(Vec3 start, Vec3 end, Vec3 control, float t) {
    return QuadraticBezier(start, end, control, t);
}

Vec2 CubicBezier2(Vec2 start, Vec2 end, Vec2 control1, Vec2 control2, float t) {
    return CubicBezier(start, end, control1, control2, t);
}

Vec3 CubicBezier3(Vec3 start, Vec3 end, Vec3 control1, Vec3 control2, float t) {
    return CubicBezier(start, end, control1, control2, t);
}

float EaseInQuad(float start, float end, float value) {
    return EaseIn(start, end, value, 2);
}

float EaseOutQuad(float start, float end, float value) {
    return EaseOut(start, end, value, 2);
}

float EaseInCubic(float start, float end, float value) {
    return EaseIn(start, end, value, 3);
}

float EaseOutCubic(float start, float end, float value) {
    return EaseOut(start, end, value, 3);
}

float EaseInQuart(float start, float end, float value) {
    return EaseIn(start, end, value, 4);
}

float EaseOutQuart(float start, float end, float value) {
    return EaseOut(start, end, value, 4);
}

void ChangePivot(Engine::Widget& rectTrans, Vec2 targetPivot) {
    // Must be taken before the pivot is set, as it needs the old one. From pivot 0 to 0.5 on a
    // width of 200, it is 100 across.
    const Vec3 shift((targetPivot - rectTrans.Pivot()) * rectTrans.Size(), 0);
    rectTrans.SetPivot(targetPivot);
    Engine::Node& node = rectTrans.GetNode();
    node.SetLocalPosition(node.LocalPosition() + shift);
    // Children are placed relative to the node, so they go back by what it moved.
    for (Engine::Node* child : node.Children()) child->SetLocalPosition(child->LocalPosition() - shift);
}

float Frac(float value) {
    // Rounding down rather than toward zero makes -0.25 give 0.75.
    return value - std::floor(value);
}

std::regex GenerateRegex(const std::string& pattern) {
    return std::regex(pattern);
}

std::string ExtractTags(const std::string& text) {
    // Compiled once, on the first call. The quoted alternatives let a closing bracket inside
    // quotes pass without ending the tag.
    static const std::regex kTag = GenerateRegex(R"(<("[^"]*"|'[^']*'|[^'">])*>)");
    return std::regex_replace(text, kTag, "");
}

}  // namespace PelloroUISystem::Mathematics
