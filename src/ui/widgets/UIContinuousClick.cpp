/*
 * Press and click callbacks set the state from which OnUpdate repeats onClick during a long press.
 */
#include "ui/widgets/UIContinuousClick.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Time.h"

namespace Common {

REFLECT(UIContinuousClick);

void UIContinuousClick::OnFirstFrame() {
    WhenClicked(*this, Bind(this, &UIContinuousClick::OnClicked));
    Listener::Of(*this).onPress.Set(Bind(this, &UIContinuousClick::OnPressed));
}

void UIContinuousClick::OnUpdate() {
    if (!isPressed) return;
    const double held = Time::RealNow() - beginPressedTime;
    isBegin = isBegin || held > thresholdValue;
    if (!isBegin || held <= interval) return;
    // With the defaults the first repeat comes after 0.8 seconds, and the later ones 0.05 apart.
    interval = std::min(interval, minInterval);
    beginPressedTime = Time::RealNow();
    SendOnClick();
}

void UIContinuousClick::OnPressed(Node&, bool pressed) {
    isPressed = pressed;
    if (pressed) {
        beginPressedTime = Time::RealNow();
        isBegin = false;
        interval = kFirstInterval;
    }
    onPress(pressed);
}

void UIContinuousClick::OnClicked() {
    // isBegin outlasts the release, so the click that ends a repeating press is not counted again.
    if (!isBegin) SendOnClick();
}

}  // namespace Common
