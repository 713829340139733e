// Opening gift packs and decomposing.

#include "commons/items/GeneData.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_gift.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_primp.h"
#include "data/tables/Config_t_title.h"
#include "sandbox/attainment/Attainments.h"
#include "sandbox/attainment/Titles.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Beautify.h"
#include "sandbox/player/Profile.h"
#include "sandbox/task/Tasks.h"

namespace Sandbox {
namespace {

using namespace Common;

// Lets a player use pieces of a stack or decompose them. A use goes to the gift table first; an
// item without a gift row is tried as a gene card. Checks come before the bag changes, so a
// refusal costs the player nothing. For packs and decomposing, the gains are first summed into one
// list, then the pieces are removed through ChangeBag and Grant gives the list.
enum Refusal : uint32_t {
    kTooFewToUse = 128201,
    kCannotBeUsed,
    kNoSuchChoice,
    kTooFewToDecompose = 129201,
    kCannotBeDecomposed,
};

/// Null unless the stack has that many pieces, and at least one is asked for.
const Item* FindPieces(Role& role, int64_t singleId, uint8_t count) {
    // Zero is refused like too many: of a stack of 3, counts 1 to 3 pass, while 0 and 4 give null.
    // Read what you need from the result before the bag changes.
    const Item* stack = role.Section<Bag>().Find(singleId);
    return stack && count > 0 && count <= stack->m_nCount ? stack : nullptr;
}

// Merges by item id and m_nMatune together, so a timed and a permanent piece of one item stay
// separate entries. Decomposing 3 pieces that yield 2 each adds 2 * 3 = 6 to the entry.
void AddUp(std::vector<ItemInfo>& sum, const std::vector<ItemInfo>& items, uint32_t times = 1) {
    for (const ItemInfo& item : items) {
        auto same = std::ranges::find_if(sum, [&](const ItemInfo& other) {
            return other.m_nItemID == item.m_nItemID && other.m_nMatune == item.m_nMatune;
        });
        // insert may move the vector's storage, so the iterator it returns must replace the old
        // one.
        if (same == sum.end()) same = sum.insert(same, {item.m_nItemID, 0, item.m_nMatune});
        same->m_nCount += item.m_nCount * times;
    }
}

/// Empty for a choice that the pack does not offer.
std::vector<ItemInfo> OpenOne(Game& game, const Item_t_gift& gift, SexType sex, uint8_t choice) {
    const std::vector<ItemInfo>& listed = BySex(sex, gift.RewardMaleItemList(), gift.RewardFemaleItemList());
    if (gift.f_Type == ItemGift_Type::Gift_Common) return listed;
    if (gift.f_Type == ItemGift_Type::Gift_Selectable) {
        return choice < listed.size() ? std::vector{listed[choice]} : std::vector<ItemInfo>{};
    }
    // Other pack types draw once for each listed drop id, so two ids give two rewards, which may
    // be the same item.
    std::vector<ItemInfo> drawn;
    for (const uint32_t dropId : BySex(sex, gift.DropMaleIds(), gift.DropFemaleId())) {
        drawn.push_back(RollDrop(game, dropId));
    }
    return drawn;
}

/// A card whose gene grants a title or a background: the pieces used are gone and what they give is the role's, told
/// before the answer. Chat props and club experience belong to features that the sandbox does not keep.
bool UseGene(Session& session, const Item& stack, uint8_t count) {
    const std::optional<GeneData> gene = GeneData::Parse(Config_t_item::Instance()->GetConfig(stack.m_nType)->f_Gene);
    if (!gene) return false;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    // The id is copied out so that nothing reads the stack once the removal has begun.
    const int64_t singleId = stack.m_nID;
    // The title must be in its table before a piece is spent; otherwise control reaches the final
    // false with the bag untouched.
    if (gene->geneId == EGeneID::TitleItem && Config_t_title::Instance()->GetConfig(uint32_t(gene->gene2rdType))) {
        ChangeBag(game, role, [&](Bag& bag) { bag.RemoveFromStack(singleId, count); });
        // Each piece renews the title for its time.
        for (int i = 0; i < count; ++i) GrantTitle(game, role, static_cast<uint16_t>(gene->gene2rdType));
        return true;
    }
    // For this gene perAddExp holds the background's id, which is also looked up before the pieces
    // go.
    if (gene->geneId == EGeneID::AddBeautify && gene->gene2rdType == 1 &&
        Config_t_primp::Instance()->GetConfig(static_cast<uint8_t>(gene->perAddExp))) {
        ChangeBag(game, role, [&](Bag& bag) { bag.RemoveFromStack(singleId, count); });
        UnlockBeautify(game, role, EBeautifyType::Background, static_cast<uint32_t>(gene->perAddExp));
        return true;
    }
    return false;
}

void OnUse(Session& session, const GameMsg_C2S_Item_Use& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_Item_UseRes>(code); };
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const Item* stack = FindPieces(role, request.m_nSingleID, request.m_nCount);
    if (!stack) return answer(kTooFewToUse);
    const auto gift = Config_t_gift::Instance()->GetConfig(stack->m_nType);
    if (!gift) {
        if (!UseGene(session, *stack, request.m_nCount)) return answer(kCannotBeUsed);
        CountDeed(game, role, ETask_Complete_Type::ETask_Complete_UseItem, request.m_nCount);
        return answer(0);
    }

    std::vector<ItemInfo> contents;
    // Packs are opened one by one so that each random pack gets its own draws. A selectable pack
    // repeats the same choice, so 3 packs that give {2002, 1} end as one entry of 3.
    for (int i = 0; i < request.m_nCount; ++i) {
        AddUp(contents, OpenOne(game, *gift, role.Section<Profile>().sex, request.m_nOptional));
    }
    // Still ahead of the removal, so a choice outside the list, such as 4 in a list of 4, leaves
    // the packs in the bag.
    if (contents.empty()) return answer(kNoSuchChoice);

    ChangeBag(game, role, [&](Bag& bag) { bag.RemoveFromStack(request.m_nSingleID, request.m_nCount); });
    Grant(game, role, contents);
    // The gift window listens for the contents only until the reply closes it.
    session.Send<GameMsg_S2C_Item_OpenGiftRes>(contents);
    answer(0);
    CountDeed(game, role, ETask_Complete_Type::ETask_Complete_UseItem, request.m_nCount);
    CountAttainment(game, role, EAttainmentEvent::EAttainmentEvent_OpenGift, request.m_nCount);
}

void OnDecompose(Session& session, const GameMsg_C2S_Item_Decompose& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_Item_DecomposeRes>(code); };
    Role& role = session.GetRole();
    std::vector<ItemInfo> products;
    // This pass only checks and sums. One bad stack refuses the whole request before the second
    // pass has removed a piece.
    for (const auto& [singleId, count] : request.m_mapItems) {
        const Item* stack = FindPieces(role, singleId, count);
        if (!stack) return answer(kTooFewToDecompose);
        const std::string& yield = Config_t_item::Instance()->GetConfig(stack->m_nType)->f_DecomposeProductID;
        if (yield.empty() || stack->m_nExpiredTime != 0) return answer(kCannotBeDecomposed);
        AddUp(products, Utility::ConvertExcel::ParseRewards(yield), count);
    }

    ChangeBag(session.GetGame(), role, [&](Bag& bag) {
        for (const auto& [singleId, count] : request.m_mapItems) bag.RemoveFromStack(singleId, count);
    });
    Grant(session.GetGame(), role, products);
    answer(0);
}

const Feature kItemUse("item use", [](Handlers& on) {
    on.Request(OnUse);
    on.Request(OnDecompose);
});

}  // namespace
}  // namespace Sandbox
