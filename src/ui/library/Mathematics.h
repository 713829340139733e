/// Interpolation, Bézier curves and easing for UI animations. Nothing here clamps its parameter, so a curve that
/// overshoots carries the value past its end points.
#pragma once

#include <regex>
#include <string>

#include "engine/base/Math.h"

namespace Engine {
class Widget;
}

namespace PelloroUISystem::Mathematics {

using Engine::Vec2;
using Engine::Vec3;

float LerpFloat(float from, float to, float t);
Vec3 LerpVec3(Vec3 from, Vec3 to, float t);

Vec2 QuadraticBezier2(Vec2 start, Vec2 end, Vec2 control, float t);
Vec3 QuadraticBezier3(Vec3 start, Vec3 end, Vec3 control, float t);
Vec2 CubicBezier2(Vec2 start, Vec2 end, Vec2 control1, Vec2 control2, float t);
Vec3 CubicBezier3(Vec3 start, Vec3 end, Vec3 control1, Vec3 control2, float t);

float EaseInQuad(float start, float end, float value);
float EaseOutQuad(float start, float end, float value);
float EaseInCubic(float start, float end, float value);
float EaseOutCubic(float start, float end, float value);
float EaseInQuart(float start, float end, float value);
float EaseOutQuart(float start, float end, float value);

/// Moves a widget's pivot without moving its rectangle or its children.
void ChangePivot(Engine::Widget& rectTrans, Vec2 targetPivot);

/// The value less its floor, so never negative.
float Frac(float value);

std::regex GenerateRegex(const std::string& pattern);
/// The text without its tags in angle brackets.
std::string ExtractTags(const std::string& text);

}  // namespace PelloroUISystem::Mathematics
