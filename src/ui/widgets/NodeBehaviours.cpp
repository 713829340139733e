/*
 * Compares the time with a stored moment on each update to call back or deactivate, or fits a
 * node's scale to the screen's shape.
 */
#include "ui/widgets/NodeBehaviours.h"

#include "engine/reflect/Class.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Common {

REFLECT(AutoHideObj);

void AutoHideObj::OnEnable() {
    startTime = Time::Now();
    isNotify = false;
}

void AutoHideObj::OnUpdate() {
    if (isNotify || Time::Now() - startTime <= lifeTime) return;
    // Set before the call, as a callback that reactivates the node has it reset in OnEnable.
    isNotify = true;
    finishCallback(GetNode());
}

REFLECT(ObjectDelayDisable);

void ObjectDelayDisable::SetActive(bool active, bool immediately) {
    CurrentActive = active;
    if (active || immediately) {
        delayDisable = false;
        GetNode().SetActive(active);
    } else if (!delayDisable) {
        // With a delay of 0.5, requests at 10.0 and 10.3 both take effect just after 10.5.
        delayDisable = true;
        disableTime = Time::Now() + delayTime;
    }
}

void ObjectDelayDisable::OnUpdate() {
    if (delayDisable && Time::Now() > disableTime) SetActive(false, true);
}

REFLECT(AutoScaleSize);

void AutoScaleSize::OnFirstFrame() {
    Adjust();
    if (runOnlyOnce) SetEnabled(false);
}

void AutoScaleSize::Adjust() {
    const Vec2 ratio = Screen::Size() / Vec2(m_AspectWidth, m_AspectHeight);
    // A screen of 1280 by 960 gives the ratios 1 and 1.33 and so a scale of 1.33; the design's own
    // shape gives 1 at any size.
    GetNode().SetLocalScale(Vec3(std::max(ratio.x, ratio.y) / std::min(ratio.x, ratio.y)));
}

}  // namespace Common
