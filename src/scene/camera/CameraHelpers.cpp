/*
 * Small components that act on their own node: they switch or widen a camera, or turn the node to
 * face something. Each finds its camera or target itself and does nothing while it has none.
 */
#include "scene/camera/CameraHelpers.h"

#include "core/event/IEventModule.h"
#include "engine/reflect/Class.h"
#include "engine/render/Screen.h"
#include "scene/ISceneModule.h"

namespace Modules {

REFLECT(SceneCameraEnable);
REFLECT(SceneAdjustCamera);
REFLECT(FxLookAtCamera);
REFLECT(OneShotLookAt);

void SceneCameraEnable::OnCreate() {
    m_camera = GetNode().GetComponent<Camera>();
    // Without a camera there is no subscription, so the handler can use `m_camera` unchecked.
    if (m_camera) Events().Subscribe(Bind(this, &SceneCameraEnable::OnMessengerChangeEnable));
}

void SceneCameraEnable::OnMessengerChangeEnable(const FullScreenUIEnableRefresh& event) {
    // Two windows raise the count to 2; closing one leaves 1, and the camera stays off until the
    // second closes.
    m_nRef = event.IsEnable ? std::max(m_nRef - 1, 0) : m_nRef + 1;
    m_camera->SetEnabled(m_nRef == 0);
}

void SceneAdjustCamera::OnFirstFrame() {
    m_camera = GetNode().GetComponent<Camera>();
    // Kept as the base, so that the factor does not pile up from frame to frame.
    m_fOrthFov = m_camera->fieldOfView;
    m_fOrthSize = m_camera->orthographicSize;
}

void SceneAdjustCamera::OnUpdate() {
    if (!m_camera) return;
    const Vec2 ratio = Screen::Size() / Vec2(m_AspectWidth, m_AspectHeight);
    // At 1200 by 1600 against 800 by 480 the ratios are 1.5 and 3.33, so the view grows by 2.22.
    // Wider screens keep 1.
    const float factor = ratio.x < ratio.y ? ratio.y / ratio.x : 1;
    if (m_CameraMode == CameraMode::Perspective) {
        m_camera->fieldOfView = m_fOrthFov * factor;
    } else {
        m_camera->orthographicSize = m_fOrthSize * factor;
    }
}

void FxLookAtCamera::OnUpdate() {
    if (m_cameraNode) return GetNode().SetRotation(Facing());
    if (AppInterface::SceneModule) m_cameraNode = AppInterface::SceneModule->SceneCamera()->GetNode();
}

Quat FxLookAtCamera::Facing() const {
    const Vec3 view = m_cameraNode->Forward();
    switch (mode) {
        case LookMode::Billboard: return m_cameraNode->Rotation();
        // Dropping the height keeps the effect upright.
        case LookMode::Stretched: return LookRotation({view.x, 0, view.z});
        case LookMode::Horizontal: return LookRotation(kUp, -kForward);
        default: return LookRotation(kForward);
    }
}

void OneShotLookAt::OnLateUpdate() {
    if (!mIsLooking || !mLookTarget) return;
    mIsLooking = false;
    GetNode().LookAt(mLookTarget->Position(), mLookTarget->Up());
}

}  // namespace Modules
