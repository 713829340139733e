// The local player's avatar in the club's base casts its line where fishing has started, and winds it in as it ends.

#include "core/event/IEventModule.h"
#include "features/club/scene/SceneDanceClub.h"
#include "features/fishing/FishingEvents.h"
#include "scene/SceneHooks.h"

namespace Modules {
namespace {

using Event::BeginFishingEventArgs;
using Event::CancelFishingResEventArgs;

void Follow(SceneBase& scene, Object& subscriber) {
    auto* base = dynamic_cast<SceneDanceClub*>(&scene);
    if (!base) return;
    Events().Subscribe<BeginFishingEventArgs>(Bind(
        &subscriber, [base](const BeginFishingEventArgs& event) { base->BeginOwnFishing(event.Point, event.IsAuto); }));
    Events().Subscribe<CancelFishingResEventArgs>(Bind(&subscriber, [base] { base->EndOwnFishing(); }));
}

const SceneFollowHook kHook = SceneFollowHook::On(Follow);

}  // namespace
}  // namespace Modules
