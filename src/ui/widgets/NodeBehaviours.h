/// Small components that time or scale the node that they are on.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Common {

/// Calls back once each time that its node has been active for a while. Hiding is left to the callback.
class AutoHideObj : public Component {
    REFLECTED(AutoHideObj, Component)

    float lifeTime = 0.5f;
    Action<Node&> finishCallback;
    FIELDS(lifeTime)

private:
    void OnEnable() override;
    void OnUpdate() override;

    double startTime = 0;
    bool isNotify = false;
};

/// Deactivates its node after a delay, unless it is activated again first.
class ObjectDelayDisable : public Component {
    REFLECTED(ObjectDelayDisable, Component)

    /// Asking again for a deactivation that is pending does not put it off.
    void SetActive(bool active, bool immediately = false);

    bool CurrentActive = false;  ///< What was asked for last.
    float delayTime = 0.5f;
    FIELDS(delayTime)

private:
    void OnUpdate() override;

    double disableTime = 0;
    bool delayDisable = false;
};

/// Scales its node up so that what covers the design's size covers a screen of any shape.
class AutoScaleSize : public Component {
    REFLECTED(AutoScaleSize, Component)

    float m_AspectWidth = 1280;
    float m_AspectHeight = 720;
    bool runOnlyOnce = true;
    FIELDS(m_AspectWidth, m_AspectHeight, runOnlyOnce)

private:
    void OnFirstFrame() override;
    void OnUpdate() override { Adjust(); }
    void Adjust();
};

}  // namespace Common
