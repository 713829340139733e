/// What the player's pages read of the bag: how many of an item the player holds, whether they hold one at all, and
/// whether they wear it.
/// The bag says once, as the program starts, where they are read, and which head frame the player has now seen, so
/// the pages name no feature.
#pragma once

#include <cstdint>

namespace Modules::ItemsView {

/// Until it is given, the player holds nothing.
struct Source {
    /// Of every stack of the item.
    uint32_t (*countOf)(uint32_t itemId) = nullptr;
    bool (*holds)(uint32_t itemId) = nullptr;
    /// Whether the player wears or rides it now.
    bool (*isWorn)(uint32_t itemId) = nullptr;
    /// The head frame is no longer new to the player.
    void (*seeHeadFrame)(uint32_t itemId) = nullptr;
};

void ReadFrom(const Source& source);

uint32_t CountOf(uint32_t itemId);
bool Holds(uint32_t itemId);
bool IsWorn(uint32_t itemId);
void SeeHeadFrame(uint32_t itemId);

}  // namespace Modules::ItemsView
