// The pet bag: stacks that the server keeps apart from the bag, which the client adds to it.
#include <algorithm>

#include "sandbox/bag/Inventory.h"
#include "sandbox/pet/PetWorkshop.h"

namespace Sandbox {
namespace {

// Sums in 64 bits, since an item may lie in several stacks whose counts together pass 32 bits. The
// result is capped at UINT32_MAX rather than wrapping to a small number.
uint32_t PetBagCount(const Pets& pets, uint32_t itemId) {
    uint64_t total = 0;
    for (const PetItemData& stack : pets.bag) {
        if (stack.m_nType == itemId) total += stack.m_nCount;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
}

/// The pet bag's single ids are negative, so that they never meet the bag's.
int64_t NextSingleId(const Pets& pets) {
    // Starting from 0 gives an empty bag -1 as its first id. With stacks -1 and -4 the next is -5:
    // gaps are not filled.
    int64_t lowest = 0;
    for (const PetItemData& stack : pets.bag) lowest = std::min(lowest, stack.m_nID);
    return lowest - 1;
}

}  // namespace

uint32_t PetItemCount(Role& role, uint32_t itemId) {
    const uint64_t total = uint64_t{PetBagCount(role.Section<Pets>(), itemId)} + CountOf(role, itemId);
    return static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
}

bool TakePetItems(Session& session, const std::vector<ItemInfo>& items) {
    Role& role = session.GetRole();
    Pets& pets = role.Section<Pets>();
    // Adds up repeated items first, so that two entries of 3 are checked as 6 and a role holding 5
    // is refused. The checks run for the whole list before any stack is touched.
    std::map<uint32_t, uint64_t> totals;
    for (const ItemInfo& item : items) totals[item.m_nItemID] += item.m_nCount;
    for (const auto& [itemId, count] : totals) {
        if (PetItemCount(role, itemId) < count) return false;
    }

    std::vector<int64_t> removed;
    std::vector<PetItemData> changed;
    std::vector<ItemInfo> rest;
    // The count is a copy and falls as stacks are used up. Needing 5 with a stack of 3 empties
    // that stack and leaves 2 in `rest` for the bag to pay.
    for (auto [itemId, count] : totals) {
        for (PetItemData& stack : pets.bag) {
            if (stack.m_nType != itemId || count == 0) continue;
            const uint32_t taken = static_cast<uint32_t>(std::min<uint64_t>(stack.m_nCount, count));
            stack.m_nCount -= taken;
            count -= taken;
            if (stack.m_nCount == 0) {
                removed.push_back(stack.m_nID);
            } else {
                changed.push_back(stack);
            }
        }
        if (count != 0) rest.push_back({itemId, static_cast<uint32_t>(count)});
    }
    // Emptied stacks go only after the loops, because erasing inside them would upset the walk
    // over the bag.
    std::erase_if(pets.bag, [](const PetItemData& stack) { return stack.m_nCount == 0; });
    if (!Take(session.GetGame(), role, rest)) return false;
    if (!removed.empty() || !changed.empty()) session.Send<GameMsg_S2C_Sprite_ItemUpdate>(removed, changed);
    return true;
}

void AddToPetBag(Session& session, const ItemInfo& item) {
    // Keeps a stack of zero from being made, or an update from being sent for no change.
    if (item.m_nCount == 0) return;
    Pets& pets = session.GetRole().Section<Pets>();
    const auto stack = std::ranges::find(pets.bag, item.m_nItemID, &PetItemData::m_nType);
    if (stack != pets.bag.end()) {
        stack->m_nCount += item.m_nCount;
        // The client gets the stack with its new total, not the amount added.
        return session.Send<GameMsg_S2C_Sprite_ItemUpdate>(std::vector<int64_t>{}, std::vector{*stack});
    }
    pets.bag.push_back({NextSingleId(pets), item.m_nItemID, item.m_nCount, 0});
    session.Send<GameMsg_S2C_Sprite_ItemUpdate>(std::vector<int64_t>{}, std::vector{pets.bag.back()});
}

}  // namespace Sandbox
