/*
 * Turns a value from 0 to 1 into a fill amount and a thumb position, and a pointer position back
 * into a value, with Travel giving the end points for both. SetValue stores a changed value,
 * redraws and then calls onChange, so a callback reads the new value.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Engine {
namespace {

constexpr float kShortestScrollThumb = 32;

}  // namespace

REFLECT(ProgressBar);

void ProgressBar::SetValue(float value) {
    // NaN would differ from any stored value and count as a change each time, so it becomes 0.
    value = std::isnan(value) ? 0 : Clamp01(value);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (steps > 1) value = std::round(value * (steps - 1)) / (steps - 1);
    if (value == m_value) return;
    m_value = value;
    ShowValue();
    onChange();
}

void ProgressBar::SetAlpha(float alpha) {
    GetNode().GetComponent<Widget>()->SetAlpha(alpha);
}

void ProgressBar::OnEnable() {
    ShowValue();
}

Rect ProgressBar::Track() const {
    return GetNode().GetComponent<Widget>()->LocalRect();
}

Vec2 ProgressBar::Travel() const {
    const float low = Track().Min()[Axis()] + ThumbInset();
    const float high = Track().Max()[Axis()] - ThumbInset();
    return direction == BarDirection::Down ? Vec2(high, low) : Vec2(low, high);
}

void ProgressBar::ShowValue() {
    if (fill) fill->SetFillAmount(m_value);
    if (!thumb) return;
    Vec3 position = thumb->GetNode().LocalPosition();
    // The widget's centre may lie off its node's origin, so that offset is taken out.
    position[Axis()] = Lerp(Travel().x, Travel().y, m_value) - thumb->LocalRect().Center()[Axis()];
    thumb->GetNode().SetLocalPosition(position);
}

REFLECT(Slider);

void Slider::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
}

void Slider::OnPress(bool pressed) {
    if (!pressed) return onRelease();
    const std::optional<float> along = PointerAlongAxis();
    if (!along) return;
    const float fromThumb = *along - Lerp(Travel().x, Travel().y, Value());
    const bool isOnThumb = thumb && std::abs(fromThumb) <= thumb->Size()[Axis()] / 2;
    // A thumb taken 5 units off its centre keeps that distance while dragged; a press elsewhere
    // brings the centre to the pointer.
    m_grip = isOnThumb ? fromThumb : 0;
    if (!isOnThumb) FollowPointer();
}

void Slider::OnDrag(Vec2) {
    FollowPointer();
}

std::optional<float> Slider::PointerAlongAxis() const {
    const std::optional<Vec2> local = ScreenToPlane(GetNode(), PointerRouter::Get().Current().position);
    return local ? std::optional((*local)[Axis()]) : std::nullopt;
}

void Slider::FollowPointer() {
    if (const std::optional<float> along = PointerAlongAxis()) {
        SetValue(InverseLerp(Travel().x, Travel().y, *along - m_grip));
    }
}

REFLECT(ScrollBar);

void ScrollBar::SetVisibleShare(float share) {
    if (!thumb) return;
    const float track = Track().Size()[Axis()];
    Vec2 size = thumb->Size();
    // The track's length has the last word: a share of 0.05 gives 32 on a track of 400, but 20 on
    // a track of 20.
    size[Axis()] = std::min(std::max(track * share, kShortestScrollThumb), track);
    thumb->SetSize(size);
    thumb->GetNode().SetActive(share < 1);
    // The inset follows the thumb's new length, so the same value may now have another position.
    ShowValue();
}

float ScrollBar::ThumbInset() const {
    return thumb ? thumb->Size()[Axis()] / 2 : 0;
}

}  // namespace Engine
