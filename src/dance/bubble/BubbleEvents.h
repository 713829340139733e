/// What the bubble mode's widgets, controller and pool tell each other. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"
#include "engine/reflect/Enum.h"

namespace Modules {

/// The hit bursts, and the effects of a held long note.
NAMED_ENUM(eBoomEffectType, int32_t, None, Boom_Blue, Boom_YellowLoop, Boom_BlueCrit, Boom_YellowLoopCrit, Boom_Yellow,
           Boom_YellowCrit);

}  // namespace Modules

namespace Modules::Event {

/// A burst is to be shown at a place under the note root.
struct BubbleShowBoomEventArgs : EventOf<BubbleShowBoomEventArgs> {
    eBoomEffectType EffectType = eBoomEffectType::None;
    float PosX = 0;
    float PosY = 0;
    FIELDS(EffectType, PosX, PosY)
};

}  // namespace Modules::Event
