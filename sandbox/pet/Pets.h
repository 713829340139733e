/// A role's pets as the sandbox keeps them, and what it tells the client of them as the player enters and as days turn.
#pragma once

#include <vector>

#include "features/pet/PetMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct Pets {
    static constexpr const char* kSection = "pets";
    /// 0 when no pet is carried.
    uint8_t carried = 0;
    Common::PetClothSkillType clothSkill{};
    uint8_t toolChestsPicked = 0;
    /// The server day on which `toolChestsPicked` counts.
    uint32_t pickDay = 0;
    uint8_t workShopsBought = 0;
    uint32_t ticketEnd = 0;
    std::vector<Modules::Network::PetBase> pets;
    std::vector<uint8_t> formulas;
    /// The pet bag, kept apart from the bag's own stacks.
    std::vector<Modules::Network::PetItemData> bag;
    std::vector<Modules::Network::PetWorkShopBase> workShops;
    std::vector<Modules::Network::PetAssistWorkShop> assists;
    FIELDS(carried, clothSkill, toolChestsPicked, pickDay, workShopsBought, ticketEnd, pets, formulas, bag, workShops,
           assists)

    Modules::Network::PetBase* Find(uint8_t petId);
};

/// The role's pets, with the day's tool-chest count started again on a new server day.
Pets& PetsOf(Game& game, Role& role);

}  // namespace Sandbox
