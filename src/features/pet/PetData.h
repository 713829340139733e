/// The pet features' small records: a recipe with its unlock state, a workshop id, and one result of opening eggs.
#pragma once

#include <cstdint>

#include "commons/items/ClientItemData.h"
#include "commons/items/GeneData.h"
#include "data/tables/Config_t_sprite_formula.h"

namespace Modules::Client {

using Common::EGeneID;
using Common::GeneData;
using Common::Item_t_sprite_formula;

/// One recipe and whether the player has unlocked it.
class ClientPetFormula {
public:
    explicit ClientPetFormula(const Item_t_sprite_formula& row);

    const Item_t_sprite_formula* ConfigData = nullptr;
    bool Unlock = false;
    int32_t UnlockPlan = 0;
};

/// A workshop id. The workshops themselves are kept as the server's records.
class ClientPetWorkShop {
public:
    uint8_t WorkShopID = 0;
};

/// How one egg came out.
NAMED_ENUM(EggRewardType, int32_t, ENone, EPetNew, EPetExp, EPetClip, EPetBreak);

/// One result of opening eggs, as the incubation and reward windows show it.
struct OpenEggRewardData {
    ItemDataPtr itemData;
    /// All zero for an item without a gene.
    GeneData geneData;
    EggRewardType rewardType = EggRewardType::ENone;
    /// For `EPetBreak` the star that the owned pet had before; else 0.
    int32_t count = 0;
    FIELDS(itemData, geneData, rewardType, count)
};

}  // namespace Modules::Client
