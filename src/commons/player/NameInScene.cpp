// The local player's name plate shows the player's new name.

#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "scene/SceneBase.h"
#include "scene/SceneHooks.h"
#include "scene/ScenePlayer.h"

namespace Modules {
namespace {

using Event::ChangeRoleNameResEventArgs;

// The handler holds `scene` by reference, so the subscription must not outlive the scene.
void Follow(SceneBase& scene, Object& subscriber) {
    Events().Subscribe<ChangeRoleNameResEventArgs>(Bind(&subscriber, [&scene](const ChangeRoleNameResEventArgs& event) {
        if (!scene.SelfHaveAvatar()) return;
        // The refresh is given no name, so the record must hold the new one first.
        scene.SelfPlayer()->PlayerData()->m_strRoleName = event.RoleName;
        scene.SelfPlayer()->RefreshPlayerInfo();
    }));
}

// Initialising this constant is what hands `Follow` to the scene hooks.
const SceneFollowHook kHook = SceneFollowHook::On(Follow);

}  // namespace
}  // namespace Modules
