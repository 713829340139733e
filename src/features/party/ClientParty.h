/// The local player in party rooms. So far: the gift values that every role push brings.
#pragma once

#include "core/module/IClientSystem.h"

namespace Modules::Client {

class ClientParty final : public IClientSystem {
    REFLECTED(ClientParty, IClientSystem)

    /// The value of all the gifts that the player has received in party rooms.
    uint32_t TotalGiftValue = 0;
    uint32_t CurrentGiftValue = 0;
    uint32_t GoldMasterValue = 0;
    FIELDS(TotalGiftValue, CurrentGiftValue, GoldMasterValue)
};

}  // namespace Modules::Client
