/*
 * Projects a target's world position through its camera and writes the result as this node's local
 * position, then, if asked, sets a scale from the distance. Nothing moves until the target and
 * both cameras are set.
 */
#include "ui/billboard/UIFollow3DPosition.h"

#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRoot.h"

namespace Common {

REFLECT(UIFollow3DPosition);

void UIFollow3DPosition::OnCreate() {
    if (const Handle<UiRoot> root = UiRoot::Current()) uiCa = root->GetNode().GetComponentInTree<Camera>();
}

void UIFollow3DPosition::QuickUpdate() {
    if (!targetTrans || !targetCa || !uiCa) return;
    Place();
    if (isAutoScale) Scale();
}

void UIFollow3DPosition::Place() {
    const Vec3 screenPos = targetCa->WorldToScreen(targetTrans->Position() + (is2DOffset ? Vec3(0) : offsetPos));
    // A negative depth means behind the camera, where the projected x and y would mislead.
    if (screenPos.z < 0) return GetNode().SetLocalPosition(backPos);
    GetNode().SetLocalPosition(Vec3(screenPos.x, screenPos.y, 0) + (is2DOffset ? offsetPos : Vec3(0)));
}

void UIFollow3DPosition::Scale() {
    const float dis = glm::distance(targetTrans->Position(), targetCa->GetNode().Position());
    const float ratio = Clamp01((dis - NearDistance) / (FarDistance - NearDistance));
    // At a distance of 23.25 the ratio is 0.5 and the scale 0.75.
    GetNode().SetLocalScale(glm::mix(MaxScale, MinScale, ratio));
}

}  // namespace Common
