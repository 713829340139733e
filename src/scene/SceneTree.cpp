/*
 * Builds the persistent root, with a node for characters and the scene's camera beneath it.
 */
#include "scene/SceneTree.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace Modules::SceneTree {
namespace {

/// Beneath every other camera.
constexpr float kCameraDepth = -1;

}  // namespace

Node& Create() {
    Node& root = Node::Create(kRoot);
    root.SetPersistent(true);
    // Being children of the persistent root, this node and the camera outlast scenes with it.
    Node::Create(kCharacterRoot, root).SetLayer(kAvatarLayer);

    Camera& camera = Node::Create(kCamera, root).AddComponent<Camera>();
    camera.layerMask = kDrawnLayers;
    camera.depth = kCameraDepth;
    camera.fieldOfView = kFieldOfView;
    return root;
}

}  // namespace Modules::SceneTree
