/// What features do at moments of a scene other than the steps of its load, registered beside the feature's code:
///
///     const PlayerTapHook kHook = PlayerTapHook::On(OfferInteractions);
#pragma once

#include <vector>

#include "engine/base/Hooks.h"
#include "engine/base/Math.h"
#include "types/ItemInfo.h"

namespace Engine {
class Object;
}

namespace Modules {

class SceneBase;

/// A tap on the scene is about to be looked at. A handler sets `ignore` to have it do nothing.
using SceneTapHook = Engine::Hooks<Engine::Unkeyed, bool&>;

/// A scene has begun to follow the room's events. A handler subscribes the scene to a feature's own events, owned by
/// `subscriber`, so that they end with the scene's:
///
///     Events().Subscribe<XEventArgs>(Bind(&subscriber, [&scene](const XEventArgs& event) { ... }));
using SceneFollowHook = Engine::Hooks<Engine::Unkeyed, SceneBase&, Engine::Object&>;

/// The local player has tapped another player's avatar, by role id, at that point of the screen.
using PlayerTapHook = Engine::Hooks<Engine::Unkeyed, uint32_t, Engine::Vec3>;

/// A catch in the scene has won these items, of which there is at least one.
using CatchRewardHook = Engine::Hooks<Engine::Unkeyed, const std::vector<ItemInfo>&>;

}  // namespace Modules
