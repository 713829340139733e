/// A role's stored bag, with its outfits and magazines. Other features go through Inventory.h.
#pragma once

#include "commons/items/ItemMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct Bag {
    static constexpr const char* kSection = "bag";

    /// Null when there is no such stack.
    const Item* Find(int64_t singleId) const;
    /// The single id of the item's oldest stack; 0 when it has none.
    int64_t StackOf(uint32_t itemId) const;
    uint32_t Count(uint32_t itemId) const;

    /// More of a timed garment renews it, or makes it permanent. Anything else fills stacks of the same expiry.
    void Add(const ItemInfo& item, uint32_t now);
    /// At most what there is.
    void Remove(uint32_t itemId, uint32_t count);
    void RemoveFromStack(int64_t singleId, uint32_t count);
    void RemoveExpired(uint32_t now);
    /// Takes the stacks that have gone out of the outfits, and marks the worn ones. Gives the outfits that it changed.
    std::vector<uint8_t> SettleOutfits();

    /// By single id.
    std::map<int64_t, Item> stacks;
    int64_t lastSingleId = 0;
    std::map<uint8_t, Common::ClothMap> outfits;
    uint8_t wornOutfit = 0;
    /// When each item ran out, by item id, until the role has it again.
    std::map<uint32_t, uint32_t> expired;
    /// The wearables of which a stack has left the bag. They stay collected for the magazines.
    std::vector<uint32_t> onceOwned;
    FIELDS(stacks, lastSingleId, outfits, wornOutfit, expired, onceOwned)
};

/// Every change goes through here, which keeps the outfits whole and sends an online player what differs.
void ChangeBag(Game& game, Role& role, const std::function<void(Bag&)>& change);

}  // namespace Sandbox
