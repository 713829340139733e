/// Pins a flat widget to where an object of the scene appears. Its parent's space must be that of the screen's pixels.
#pragma once

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Common {

class UIFollow3DPosition final : public Component {
    REFLECTED(UIFollow3DPosition, Component)

    /// With `isAutoScale`, the widget shrinks from the one scale to the other between these distances.
    static constexpr float NearDistance = 6.5f;
    static constexpr float FarDistance = 40;
    static constexpr Vec3 MaxScale{1};
    static constexpr Vec3 MinScale{0.5f};

    /// Places the widget now, and not only at the end of the frame.
    void QuickUpdate();

    Handle<Node> targetTrans;
    Handle<Camera> targetCa;
    Handle<Camera> uiCa;
    /// On the screen with `is2DOffset`, and otherwise in the world.
    Vec3 offsetPos{0};
    bool is2DOffset = false;
    bool isAutoScale = false;
    /// Where the widget waits while the object is behind the camera.
    Vec3 backPos{3000, 0, 0};
    FIELDS(targetTrans, targetCa, uiCa, offsetPos, is2DOffset, isAutoScale, backPos)

private:
    void OnCreate() override;
    void OnFirstFrame() override { QuickUpdate(); }
    void OnLateUpdate() override { QuickUpdate(); }

    void Place();
    void Scale();
};

}  // namespace Common
