/*
 * Keeps one function that reads the gift total, and answers 0 while that function is null.
 */
#include "commons/player/PartyGiftsView.h"

namespace Modules::PartyGiftsView {
namespace {

uint32_t (*g_totalGiftValue)() = nullptr;

}  // namespace

uint32_t TotalGiftValue() {
    return g_totalGiftValue ? g_totalGiftValue() : 0;
}

void ReadFrom(uint32_t (*totalGiftValue)()) {
    g_totalGiftValue = totalGiftValue;
}

}  // namespace Modules::PartyGiftsView
