/// Why a request of the pet island is refused. The texts are in content/texts/pet_island.yaml.
#pragma once

#include <cstdint>

namespace Sandbox {

enum PetIslandRefusal : uint32_t {
    kNotATicket = 5888101,
    kNoTicket,
    kNoEggThere,
    kNoSuchGlove,
    kNoGlove,
    kNoChestThere,
    kNoPicksLeft,
    kNotOnTheIsland,
    kNoSuchPet,
    kCarryingNoPet,
    kNotFullStar,
    kNoSuchSkill,
};

}  // namespace Sandbox
