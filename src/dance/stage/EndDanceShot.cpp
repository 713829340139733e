/*
 * Moves the camera by hanging it on a node of an animated rig and playing the rig's clip. `Init`
 * makes the rig, `Play` attaches the camera, and `Destroy` gives it back; without a rig the last
 * two do nothing.
 */
#include "dance/stage/EndDanceShot.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "resources/LoadTogether.h"
#include "resources/loaders/AnimationLoaders.h"

namespace Modules {
namespace {

constexpr const char* kName = "EndDanceShot";
/// The node of the rig that its clip moves.
constexpr const char* kMount = "Mount";

}  // namespace

EndDanceShot::EndDanceShot() = default;
EndDanceShot::~EndDanceShot() = default;

Routine EndDanceShot::Init(Handle<Node> sceneRoot) {
    m_asset = MakeOwned<VirtualCameraAssetBundleItem>(kName);
    co_await Loaded({m_asset.get()});
    if (!m_asset->Template) co_return;

    m_rig = m_asset->Template->Instantiate(sceneRoot);
    m_rig->SetName(kName);
}

void EndDanceShot::Play(Node& camera) {
    if (!m_rig) return;
    m_camera = camera;
    camera.SetParent(*m_rig->FindDescendant(kMount));
    // Puts the camera exactly on the mount, so that the clip alone decides where it goes.
    camera.ResetLocalPlacement();
    m_rig->GetComponent<ClipPlayer>()->CrossFade("Win");
}

void EndDanceShot::Destroy() {
    if (!m_rig) return;
    // The rig hangs under the scene's root, so its parent is where the camera goes. It has to
    // leave the rig's tree before that is destroyed.
    if (m_camera) m_camera->SetParent(m_rig->Parent());
    m_rig->Destroy();
}

}  // namespace Modules
