/// Makes a node look and feel like a button. What a click does is attached with `WhenClicked`.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {

class Widget;

class Button : public Component, public PointerHandler {
    REFLECTED(Button, Component)

    bool IsAvailable() const { return m_available; }
    /// An unavailable button is grey and ignores pointers.
    void SetAvailable(bool available);

    Handle<Widget> face;  ///< What turns grey; by default the node's own widget.
    float pressedScale = 0.94f;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;

    void ShowAvailability();
    Routine FollowPress();
    void Rest();

    bool m_available = true;
    Color m_faceColor;  // while it is grey
    bool m_grey = false;
    int m_presses = 0;
    std::optional<Vec3> m_restingScale;  // while it is squeezed

    FIELDS(face, pressedScale, m_available, m_faceColor, m_grey)
};

}  // namespace Engine
