// The local player's name plate takes the colour that the player has chosen.

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "features/vip/ClientVip.h"
#include "features/vip/VipEvents.h"
#include "scene/SceneBase.h"
#include "scene/SceneHooks.h"
#include "scene/ScenePlayer.h"

namespace Modules {
namespace {

using Event::ChangeVIPNameColorResEventArgs;

void Follow(SceneBase& scene, Object& subscriber) {
    Events().Subscribe<ChangeVIPNameColorResEventArgs>(
        Bind(&subscriber, [&scene](const ChangeVIPNameColorResEventArgs&) {
            if (!scene.SelfHaveAvatar()) return;
            scene.SelfPlayer()->PlayerData()->m_nNameColor = Clients().CVip().NameColor;
            scene.SelfPlayer()->RefreshPlayerInfo();
        }));
}

const SceneFollowHook kHook = SceneFollowHook::On(Follow);

}  // namespace
}  // namespace Modules
