/*
 * Sets the camera's size from the ratio of screen to design, normally once, in the first frame.
 */
#include "ui/screen/UIAdjustCamera.h"

#include "core/script/Patchable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace Modules::UI {

REFLECT(UIAdjustCamera);

void UIAdjustCamera::AdjustOrthographicSize() {
    PATCHABLE(UIAdjustCamera::AdjustOrthographicSize);
    const Vec2 ratio = Screen::Size() / Vec2(m_AspectWidth, m_AspectHeight);
    // For a design of 1280 by 720, a screen of 960 by 720 gives ratios 0.75 and 1, so the size is
    // 1.33.
    if (m_Camera) m_Camera->orthographicSize = ratio.x < ratio.y ? ratio.y / ratio.x : 1;
}

void UIAdjustCamera::OnFirstFrame() {
    PATCHABLE(UIAdjustCamera::OnFirstFrame);
    m_Camera = GetNode().GetComponent<Camera>();
    OnUpdate();
}

void UIAdjustCamera::OnUpdate() {
    PATCHABLE(UIAdjustCamera::OnUpdate);
    AdjustOrthographicSize();
    if (runOnlyOnce) SetEnabled(false);
}

}  // namespace Modules::UI
