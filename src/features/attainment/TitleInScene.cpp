// The local player's avatar wears the title that the player has put on or taken off.

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "features/attainment/AttainmentEvents.h"
#include "features/attainment/ClientAttainment.h"
#include "scene/SceneBase.h"
#include "scene/SceneHooks.h"
#include "scene/ScenePlayer.h"

namespace Modules {
namespace {

using Event::EquipTitleResEventArgs;

void Follow(SceneBase& scene, Object& subscriber) {
    Events().Subscribe<EquipTitleResEventArgs>(Bind(&subscriber, [&scene](const EquipTitleResEventArgs&) {
        if (!scene.SelfHaveAvatar()) return;
        scene.SelfPlayer()->PlayerData()->m_nTitleID = Clients().CAttainment().EquipTitle;
        scene.SelfPlayer()->RefreshPlayerTitle();
    }));
}

const SceneFollowHook kHook = SceneFollowHook::On(Follow);

}  // namespace
}  // namespace Modules
