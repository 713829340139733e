// Hatching eggs: the eggs and boosts are taken, each egg rolls one of its results by weight, and each result, a pet
// item, becomes a new pet, a star more, experience, or clips for a pet already at full star.
#include <numeric>

#include "commons/items/GeneData.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite.h"
#include "data/tables/Config_t_sprite_const.h"
#include "data/tables/Config_t_sprite_egg.h"
#include "sandbox/pet/PetWorkshop.h"
#include "sandbox/pet/Pets.h"

namespace Sandbox {
namespace {

using namespace Common;
using Utility::ConvertExcel::ParseIntArray;
using Utility::ConvertExcel::ParseReward;

constexpr uint8_t kFullStar = 4;

/// The weights of an egg's results, with the chosen one raised by the boost.
std::vector<int32_t> WeightsOf(const Item_t_sprite_egg& egg, uint8_t upIndex) {
    std::vector<int32_t> weights = ParseIntArray(egg.f_WeightValue);
    weights.resize(egg.RewardList().size(), 0);
    if (upIndex != 0)
        weights.at(upIndex - 1) += static_cast<int32_t>(Config_t_sprite_const::Instance()->First().f_UPEggDropWeight);
    return weights;
}

const ItemInfo& Roll(Game& game, const Item_t_sprite_egg& egg, const std::vector<int32_t>& weights) {
    const int32_t total = std::reduce(weights.begin(), weights.end());
    int32_t roll = game.GetRandom().Range(0, std::max(total, 1));
    size_t index = 0;
    while (index + 1 < weights.size() && roll >= weights[index]) roll -= weights[index++];
    return egg.RewardList().at(index);
}

/// What one hatched pet item does to the role's pets: the pets changed go to `changed`, clips to `clips`.
void Apply(Pets& pets, const ItemInfo& reward, std::vector<PetBase>& changed, uint32_t& clips) {
    const auto item = Config_t_item::Instance()->GetConfig(reward.m_nItemID);
    const auto gene = item ? GeneData::Parse(item->f_Gene) : std::nullopt;
    if (!gene || gene->geneId != EGeneID::Pet || !std::in_range<uint8_t>(gene->gene2rdType)) return;
    const auto petId = static_cast<uint8_t>(gene->gene2rdType);
    const auto star = static_cast<uint8_t>(std::clamp(gene->perAddExp, 1, int32_t{kFullStar}));
    if (!Config_t_sprite::Instance()->GetConfig(petId)) return;

    PetBase* pet = pets.Find(petId);
    const auto remember = [&](const PetBase& now) {
        std::erase_if(changed, [&](const PetBase& earlier) { return earlier.m_nSpriteID == now.m_nSpriteID; });
        changed.push_back(now);
    };
    if (!pet) {
        const uint16_t mood = Config_t_sprite::Instance()->GetConfig(petId)->f_MoodValue;
        pets.pets.push_back({petId, star, 1, 0, mood, 0, ""});
        return remember(pets.pets.back());
    }
    const uint32_t sameStarExp = Config_t_sprite::Instance()->GetPetTransitionValue(petId, star);
    if (pet->m_nStarLevel >= kFullStar) {
        const uint32_t perClip = Config_t_sprite_const::Instance()->First().f_OneChipToExp;
        clips += perClip == 0 ? 0 : sameStarExp / perClip;
        return;
    }
    if (star > pet->m_nStarLevel) {
        pet->m_nStarLevel = star;
    } else {
        pet->m_nExp += sameStarExp;
    }
    remember(*pet);
}

void OnOpenEgg(Session& session, const GameMsg_C2S_Sprite_OpenEgg& request) {
    const auto refuse = [&](PetWorkshopRefusal code) {
        session.Send<GameMsg_S2C_Sprite_OpenEggRes>(code, std::vector<ItemInfo>{});
    };
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto egg = Config_t_sprite_egg::Instance()->GetConfig(request.m_nEggItemType);
    if (!egg || egg->RewardList().empty()) return refuse(kNoSuchEgg);
    if (request.m_nUpIndex > egg->RewardList().size()) return refuse(kNoSuchChance);

    const uint32_t eggs = request.m_nOpenEggTyp == 0 ? 1 : 10;
    std::vector<ItemInfo> cost{{egg->f_EggItemID, eggs}};
    if (request.m_nUpIndex != 0) {
        const auto up = ParseReward(Config_t_sprite_const::Instance()->First().f_UPConsumeItem);
        if (up) cost.push_back({up->m_nItemID, up->m_nCount * eggs});
    }
    if (PetItemCount(role, egg->f_EggItemID) < eggs) return refuse(kTooFewEggs);
    if (!TakePetItems(session, cost)) return refuse(kTooFewBoosts);

    Pets& pets = PetsOf(game, role);
    const std::vector<int32_t> weights = WeightsOf(*egg, request.m_nUpIndex);
    std::vector<ItemInfo> rewards;
    std::vector<PetBase> changed;
    uint32_t clips = 0;
    for (uint32_t k = 0; k < eggs; ++k) {
        rewards.push_back(Roll(game, *egg, weights));
        Apply(pets, rewards.back(), changed, clips);
    }
    // The pets first, then the pet bag, then the results, which the client judges against the pets it had.
    if (!changed.empty()) session.Send<GameMsg_S2C_Sprite_InfoUpdate>(changed);
    if (clips != 0) AddToPetBag(session, {Config_t_sprite_const::Instance()->First().f_PetClipID, clips});
    session.Send<GameMsg_S2C_Sprite_OpenEggRes>(kPetGranted, rewards);
}

const Feature kPetHatch("pet hatch", [](Handlers& on) { on.Request(OnOpenEgg); });

}  // namespace
}  // namespace Sandbox
