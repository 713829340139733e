/// Widens the view of the orthographic camera on its node where the screen is narrower than the design, so that the
/// design's whole width stays visible.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Modules::UI {

class UIAdjustCamera final : public Component {
    REFLECTED(UIAdjustCamera, Component)

    void AdjustOrthographicSize();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    float m_AspectWidth = 1280;
    float m_AspectHeight = 720;
    bool runOnlyOnce = true;
    FIELDS(m_AspectWidth, m_AspectHeight, runOnlyOnce)

    Handle<Camera> m_Camera;
};

}  // namespace Modules::UI
