/// The local player's carried pet changed, which the panels that show the pet's skill button follow.
#pragma once

#include <cstdint>

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The player carries another pet, or none.
struct PetCarryResEventArgs : EventOf<PetCarryResEventArgs> {
    /// 0 when the pet was put away.
    uint8_t PetID = 0;
    FIELDS(PetID)
};

/// The carried pet's cloth skill was switched on or off.
struct PetChangeClothSkillEventArgs : EventOf<PetChangeClothSkillEventArgs> {};

}  // namespace Modules::Event
