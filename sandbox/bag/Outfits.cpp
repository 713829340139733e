// Saving and selecting outfits.

#include "commons/items/SuitRules.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_vip.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/player/Profile.h"
#include "sandbox/vip/Vip.h"

namespace Sandbox {
namespace {

using namespace Common;

// Saves the pieces of an outfit and switches between outfits, both only for outfits open to the
// role. A save is checked as a whole, then written in one bag change, and the reply carries the
// saved pieces or, on refusal, an empty map.
enum Refusal : uint32_t { kOutfitLocked = 128801, kPieceMissing = 129001, kPieceDoesNotFit };

bool IsOpen(Role& role, uint8_t outfit) {
    const uint8_t vipLevel = role.Section<Vip>().Level();
    // Outfits count from 0, so a VIP row with 3 opens 0, 1 and 2. The fixed count caps whatever
    // the table says.
    return outfit < kClothGroupCount && outfit < Config_t_vip::Instance()->GetConfig(vipLevel)->f_BagClothGroupNum;
}

bool Fits(const Item& stack, ItemCoustum_2rdType part, SexType sex) {
    const Item_t_item& row = *Config_t_item::Instance()->GetConfig(stack.m_nType);
    return row.f_Type1 == Item_1stType::Equip && row.Part() == part && !row.IsFace() && Suits(row.f_SexNeed, sex);
}

/// 0 when the role can wear all of it at once.
uint32_t RefusalOf(Role& role, const ClothMap& clothes) {
    for (const auto& [part, singleId] : clothes) {
        const Item* stack = role.Section<Bag>().Find(singleId);
        if (!stack) return kPieceMissing;
        // ClashesWithSuit gets the whole map, since pieces that each fit their part may still not
        // go together. An empty map skips the loop, so an outfit can be saved bare.
        if (!Fits(*stack, part, role.Section<Profile>().sex) || ClashesWithSuit(clothes, part)) return kPieceDoesNotFit;
    }
    return 0;
}

void OnSave(Session& session, const GameMsg_C2S_Item_UpdateClothGroup& request) {
    Role& role = session.GetRole();
    // The outfit number is checked before it serves as an index below.
    const uint32_t refusal = IsOpen(role, request.m_nGroupID) ? RefusalOf(role, request.m_mapClothes) : kOutfitLocked;
    if (refusal != 0) return session.Send<GameMsg_S2C_Item_UpdateClothGroupRes>(refusal, ClothMap{});

    ChangeBag(session.GetGame(), role, [&](Bag& bag) {
        // Replaces the outfit and does not merge: a part missing from the request is bare
        // afterwards.
        bag.outfits[request.m_nGroupID] = request.m_mapClothes;
        if (request.m_bSelectClothGroup) bag.wornOutfit = request.m_nGroupID;
    });
    session.Send<GameMsg_S2C_Item_UpdateClothGroupRes>(0u, request.m_mapClothes);
}

void OnSelect(Session& session, const GameMsg_C2S_Item_SelectClothGroup& request) {
    Role& role = session.GetRole();
    if (!IsOpen(role, request.m_nGroupID)) return session.Send<GameMsg_S2C_Item_SelectClothGroupRes>(kOutfitLocked);
    ChangeBag(session.GetGame(), role, [&](Bag& bag) { bag.wornOutfit = request.m_nGroupID; });
    session.Send<GameMsg_S2C_Item_SelectClothGroupRes>(0u);
}

const Feature kOutfits("outfits", [](Handlers& on) {
    on.Request(OnSave);
    on.Request(OnSelect);
});

}  // namespace
}  // namespace Sandbox
