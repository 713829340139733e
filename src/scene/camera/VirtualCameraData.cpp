/*
 * Copies the look-at node's name from the ShotCamera beside it; without a camera or a target,
 * lookatTarget keeps its old value.
 */
#include "scene/camera/VirtualCameraData.h"

#include "engine/animation/ShotCamera.h"
#include "engine/reflect/Class.h"

namespace Modules {

REFLECT(VirtualCameraData);

void VirtualCameraData::GetLookAtName() {
    const Handle<ShotCamera> camera = GetNode().GetComponent<ShotCamera>();
    if (camera && camera->lookAt) lookatTarget = camera->lookAt->Name();
}

}  // namespace Modules
