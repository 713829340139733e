/// Small components for cameras, and for the things that face them.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "ui/window/WindowEvents.h"

namespace Modules {

/// Switches the camera on its node off while full-screen windows cover it.
class SceneCameraEnable final : public Component {
    REFLECTED(SceneCameraEnable, Component)

private:
    void OnCreate() override;
    void OnMessengerChangeEnable(const FullScreenUIEnableRefresh& event);

    Handle<Camera> m_camera;
    /// How many there are.
    int m_nRef = 0;
};

/// Widens the view of the camera on its node on screens that are taller than those it was set up for.
class SceneAdjustCamera final : public Component {
    REFLECTED(SceneAdjustCamera, Component)

    NAMED_MEMBER_ENUM(CameraMode, int, Perspective, Orthographic);

    float m_AspectWidth = 800;
    float m_AspectHeight = 480;
    CameraMode m_CameraMode = CameraMode::Perspective;
    FIELDS(m_AspectWidth, m_AspectHeight, m_CameraMode)

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Handle<Camera> m_camera;
    // The camera's own field of view and size.
    float m_fOrthFov = 0;
    float m_fOrthSize = 0;
};

/// Keeps an effect turned towards the scene camera.
class FxLookAtCamera final : public Component {
    REFLECTED(FxLookAtCamera, Component)

    NAMED_MEMBER_ENUM(LookMode, int, Billboard, Stretched, Horizontal, Vertical);

    LookMode mode = LookMode::Billboard;
    FIELDS(mode)

private:
    void OnUpdate() override;
    Quat Facing() const;

    Handle<Node> m_cameraNode;
};

/// Turns its node towards a target once, and again whenever `mIsLooking` is set.
class OneShotLookAt final : public Component {
    REFLECTED(OneShotLookAt, Component)

    bool Looking() const { return mIsLooking; }
    void set_Looking(bool looking) { mIsLooking = looking; }
    Handle<Node> LookTarget() const { return mLookTarget; }
    void set_LookTarget(Handle<Node> target) { mLookTarget = target; }

    bool mIsLooking = true;
    Handle<Node> mLookTarget;
    FIELDS(mIsLooking, mLookTarget)

private:
    void OnLateUpdate() override;
};

}  // namespace Modules
