/// Turns a held press into repeated clicks, as on the buttons that count up and down.
#pragma once

#include "core/Game.h"
#include "engine/ui/pointer/Listener.h"

namespace Common {

class UIContinuousClick : public Component {
    REFLECTED(UIContinuousClick, Component)

    /// The node's component, added when it is missing. It takes over the node's click and press callbacks.
    static UIContinuousClick& Get(NodeRef node) { return node->GetOrAddComponent<UIContinuousClick>(); }

    void SendOnClick() { onClick(); }
    /// Stops the repeats of the present press.
    void EndOnPressed() { isPressed = false; }

    Action<> onClick;
    Action<bool> onPress;
    float thresholdValue = 0.8f;  ///< Seconds until the first repeat.
    float minInterval = 0.05f;    ///< Seconds between repeats.
    FIELDS(thresholdValue, minInterval)

private:
    static constexpr float kFirstInterval = 0.2f;

    void OnFirstFrame() override;
    void OnDisable() override { EndOnPressed(); }
    void OnUpdate() override;
    void OnPressed(Node& node, bool pressed);
    void OnClicked();

    bool isPressed = false;
    bool isBegin = false;
    double beginPressedTime = 0;  // of the press, and then of the last repeat
    float interval = kFirstInterval;
};

}  // namespace Common
