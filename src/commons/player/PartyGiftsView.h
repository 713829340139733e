/// All the gift value that the local player ever received in party rooms, which the party keeps. The party says once,
/// as the program starts, where it is read, so the player's own page shows it without naming the party.
#pragma once

#include <cstdint>

namespace Modules::PartyGiftsView {

/// 0 until the party has said where it is read.
uint32_t TotalGiftValue();
void ReadFrom(uint32_t (*totalGiftValue)());

}  // namespace Modules::PartyGiftsView
