/*
 * Gives, takes and counts items whatever they are kept as. Grant and Take sort each entry by its
 * kind: currencies go to the wallet and ordinary items to the bag, while Grant also turns two
 * kinds into experience. Both work inside ChangeBag, so a whole list reaches the player as one bag
 * difference. The file also works out what a role visibly wears and rolls one item from a weighted
 * drop.
 */
#include "sandbox/bag/Inventory.h"

#include <numeric>

#include "commons/items/SuitRules.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_drop.h"
#include "data/tables/Config_t_item.h"
#include "sandbox/attainment/Attainments.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/battlepass/BattlePass.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Wallet.h"

namespace Sandbox {
namespace {

using namespace Common;

eConsumeItemType KindOf(uint32_t itemId) {
    return Config_t_consume::Instance()->GetConsumeItemType(itemId);
}

// No value means that the item is not kept in the wallet; CountOf and Take then turn to the bag.
std::optional<CurrencyType> CurrencyOf(uint32_t itemId) {
    switch (KindOf(itemId)) {
        case eConsumeItemType::Gold: return CurrencyType::CurrencyType_Gold;
        case eConsumeItemType::Pt: return CurrencyType::CurrencyType_Pt;
        case eConsumeItemType::Gem: return CurrencyType::CurrencyType_Gem;
        case eConsumeItemType::PetCoin: return CurrencyType::CurrencyType_PetCoin;
        default: return std::nullopt;
    }
}

bool CanPay(Role& role, const std::vector<ItemInfo>& items) {
    // Added up per item first, because a list may name one twice: 5 and 5 against 8 owned must
    // fail, though each alone would pass. The 64-bit sums keep large counts from wrapping.
    std::map<uint32_t, uint64_t> totals;
    for (const ItemInfo& item : items) totals[item.m_nItemID] += item.m_nCount;
    return std::ranges::all_of(totals, [&](const auto& total) { return total.second <= CountOf(role, total.first); });
}

}  // namespace

void Grant(Game& game, Role& role, const std::vector<ItemInfo>& items) {
    // Looks up the whole list before anything is given, so an unknown id is reported before the
    // role has changed.
    for (const ItemInfo& item : items) {
        if (!Config_t_item::Instance()->GetConfig(item.m_nItemID)) Engine::Fail("there is no item {}", item.m_nItemID);
    }
    ChangeBag(game, role, [&](Bag& bag) {
        for (const ItemInfo& item : items) {
            if (const auto currency = CurrencyOf(item.m_nItemID)) {
                AddCurrency(game, role, *currency, item.m_nCount);
            } else if (KindOf(item.m_nItemID) == eConsumeItemType::Exp) {
                AddExp(game, role, item.m_nCount);
            } else if (KindOf(item.m_nItemID) == eConsumeItemType::IdolExp) {
                AddIdolRoadExp(game, role, item.m_nCount);
            } else {
                bag.Add(item, game.NowSeconds());
            }
        }
    });
    // Counts after ChangeBag has returned, when the bag holds all the new garments.
    CountWardrobe(game, role);
}

bool Take(Game& game, Role& role, const std::vector<ItemInfo>& items) {
    // All or nothing: a list that the role cannot cover in full takes no part of it.
    if (!CanPay(role, items)) return false;
    ChangeBag(game, role, [&](Bag& bag) {
        for (const ItemInfo& item : items) {
            if (const auto currency = CurrencyOf(item.m_nItemID)) {
                // The result can be ignored because CanPay has compared the summed amounts with
                // the balance.
                std::ignore = SpendCurrency(game, role, *currency, item.m_nCount);
            } else {
                bag.Remove(item.m_nItemID, item.m_nCount);
            }
        }
    });
    return true;
}

uint32_t CountOf(Role& role, uint32_t itemId) {
    const auto currency = CurrencyOf(itemId);
    return currency ? Balance(role, *currency) : role.Section<Bag>().Count(itemId);
}

std::vector<uint32_t> WornItems(Role& role) {
    Bag& bag = role.Section<Bag>();
    std::map<ItemCoustum_2rdType, uint32_t> worn;
    // `at` relies on SettleOutfits having removed the pieces whose stack is gone.
    for (const auto& [part, singleId] : bag.outfits[bag.wornOutfit]) worn[part] = bag.stacks.at(singleId).m_nType;
    for (const uint16_t repaintId : role.Section<Profile>().bodyParts) {
        const auto piece = Config_t_character_repaint::Instance()->GetConfigById(repaintId);
        // Face pieces are left out, and so are those that ClashesWithSuit rejects against what is
        // worn so far. That is why the outfit is filled in first.
        if (piece->IsFace() || ClashesWithSuit(worn, piece->f_part)) continue;
        // Leaves a part that is already taken alone, so a garment from the outfit hides the body
        // part beneath it.
        worn.try_emplace(piece->f_part, piece->f_ItemID);
    }

    std::vector<uint32_t> itemIds;
    for (const auto& [part, itemId] : worn) itemIds.push_back(itemId);
    return itemIds;
}

ItemInfo RollDrop(Game& game, uint32_t dropId) {
    const Item_t_drop& drop = *Config_t_drop::Instance()->GetConfig(dropId);
    const std::vector<int32_t> weights = Utility::ConvertExcel::ParseIntArray(drop.f_RewardWeight);
    // The roll is used up weight by weight. With weights 50, 30 and 20, a roll of 85 drops to 35,
    // then to 5, which is below 20 and picks the third entry. An entry of weight 0 is never
    // picked.
    int roll = game.GetRandom().Range(0, std::reduce(weights.begin(), weights.end()));
    size_t index = 0;
    while (roll >= weights.at(index)) roll -= weights[index++];
    // Weights and drop data are matched by position, so both lists must have the same order.
    return drop.m_DropData.at(index);
}

}  // namespace Sandbox
