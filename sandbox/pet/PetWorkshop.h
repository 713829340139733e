/// What the sandbox's hatching, recipes and workshops share: their refusals, the pet bag, and the workshops of the
/// friends whom the sandbox plays.
#pragma once

#include <cstdint>

#include "sandbox/pet/Pets.h"
#include "types/ItemInfo.h"

namespace Sandbox {

enum PetWorkshopRefusal : uint32_t {
    kPetGranted = 0,
    kNoSuchEgg = 233001,
    kNoSuchChance,
    kTooFewEggs,
    kTooFewBoosts,
    kNoSuchFormula,
    kFormulaUnlocked,
    kFormulaLocked,
    kFormulaClosed,
    kTooFewMaterials,
    kPetCannotPay,
    kNoSuchWorkShop,
    kWorkShopOpen,
    kWorkShopNotNext,
    kWorkShopLocked,
    kWorkShopBusy,
    kNoSuchPet,
    kPetBusy,
    kPetTooSad,
    kNothingToCollect,
    kNotAFriend,
    kAlreadyHelping,
    kBadSynthesisCount,
};

/// Counts the pet bag's stacks too.
uint32_t PetItemCount(Role& role, uint32_t itemId);
/// Takes from the pet bag first, telling the client, then from the bag; all of it, or nothing.
[[nodiscard]] bool TakePetItems(Session& session, const std::vector<ItemInfo>& items);
/// Into the pet bag, telling the client.
void AddToPetBag(Session& session, const ItemInfo& item);

/// The workshops of a role that the sandbox plays: its pets are given jobs the first time anybody looks, so that a
/// friend always has something to show and a place to help at.
Pets& SimulatedWorkshopsOf(Game& game, Role& role);

}  // namespace Sandbox
