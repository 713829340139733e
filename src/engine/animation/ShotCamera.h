/// The cameras that a timeline cuts between, and the component through which they steer a real one.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace Engine {

struct CameraView {
    Vec3 position{0};
    Quat rotation;
    float fieldOfView = 60;

    static CameraView Blend(const CameraView& from, const CameraView& to, float share);
};

/// A place to film from. It draws nothing itself.
class ShotCamera final : public Component {
    REFLECTED(ShotCamera, Component)

    /// The view when `progress` (0 to 1) of a shot has passed. Call it once a frame, since the aim trails its target.
    CameraView View(float progress);

    /// Without one the camera looks along its node.
    Handle<Node> lookAt;
    Vec3 lookOffset{0};
    /// The seconds in which the aim closes about two thirds of its gap to the target.
    float lookLag = 0.4f;
    /// Offsets from the node, in the world's axes, that the camera is drawn along during a shot: a Bézier curve that
    /// starts at the node and ends at the last.
    std::vector<Vec3> dolly;
    float fieldOfView = 40;
    /// Added to the field of view over a shot.
    float zoom = 0;
    float roll = 0;
    /// Of two shots that run at once, that of the higher priority is shown.
    int priority = 10;
    FIELDS(lookAt, lookOffset, lookLag, dolly, fieldOfView, zoom, roll, priority)

private:
    Vec3 DollyOffset(float progress) const;
    Vec3 Aim();

    Vec3 m_aim{0};
    std::optional<uint64_t> m_aimedInFrame;
};

/// While enabled, gives the camera on its node the best view offered in each frame. With no offer it leaves it alone.
class CameraOperator final : public Component {
    REFLECTED(CameraOperator, Component)

    /// The later of two equal offers wins.
    void Offer(const CameraView& view, int priority);

private:
    uint64_t m_offerFrame = 0;
    std::optional<int> m_bestPriority;
};

}  // namespace Engine
