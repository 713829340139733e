/// The camera's move towards the winner, behind the result window.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"

class VirtualCameraAssetBundleItem;

namespace Modules {

class EndDanceShot final : public Object {
public:
    EndDanceShot();
    ~EndDanceShot() override;

    Routine Init(Handle<Node> sceneRoot);
    /// Carries the camera along. Without its rig, it leaves the camera where it is.
    void Play(Node& camera);
    /// Hangs the camera back under the scene's root first.
    void Destroy();

private:
    Owned<VirtualCameraAssetBundleItem> m_asset;
    Handle<Node> m_rig;
    Handle<Node> m_camera;
};

}  // namespace Modules
