// Recipes: unlocked once with the unlock item, then used any number of times for their materials and price. The
// activity's recipes work only between the pet rules' two dates.
#include <algorithm>

#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_sprite_const.h"
#include "data/tables/Config_t_sprite_formula.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/pet/PetWorkshop.h"

namespace Sandbox {
namespace {

using namespace Common;

// The one recipe type bound to the dates; recipes of other types are usable at any time.
constexpr uint8_t kActivityFormula = 2;
/// The client asks for at most this many at once.
constexpr uint32_t kMostSyntheses = 9999;

// Both ends are exclusive: at the very second of either date the recipes are closed. A date that
// does not parse closes them too.
bool ActivityRuns(uint32_t now) {
    const auto& rules = Config_t_sprite_const::Instance()->First();
    const auto begin = DateTime::TryParse(rules.f_FormulaBeginDate);
    const auto end = DateTime::TryParse(rules.f_FormulaEndDate);
    if (!begin || !end) return false;
    return Utility::ConvertTime::Stamp(*begin) < now && now < Utility::ConvertTime::Stamp(*end);
}

bool IsUsable(const Item_t_sprite_formula& row, uint32_t now) {
    return row.f_FormulaType != kActivityFormula || ActivityRuns(now);
}

// Taking the unlock item is the last step that can refuse, so a recipe that is unknown, already
// unlocked or closed costs nothing.
void OnUnlock(Session& session, const GameMsg_C2S_Sprite_UnlockFormula& request) {
    const auto answer = [&](PetWorkshopRefusal code) { session.Send<GameMsg_S2C_Sprite_UnlockFormulaRes>(code); };
    Pets& pets = PetsOf(session.GetGame(), session.GetRole());
    const auto row = Config_t_sprite_formula::Instance()->GetConfig(request.m_nFormulaID);
    if (!row) return answer(kNoSuchFormula);
    if (std::ranges::count(pets.formulas, row->f_ID) != 0) return answer(kFormulaUnlocked);
    if (!IsUsable(*row, session.GetGame().NowSeconds())) return answer(kFormulaClosed);
    // A recipe without an unlock item is unlocked free.
    if (row->UnlockItem() && !TakePetItems(session, {*row->UnlockItem()})) return answer(kTooFewMaterials);
    pets.formulas.push_back(row->f_ID);
    answer(kPetGranted);
}

/// `count` times each of `items`, or none when a total does not fit.
std::optional<std::vector<ItemInfo>> Times(const std::vector<ItemInfo>& items, uint32_t count) {
    std::vector<ItemInfo> totals;
    for (const ItemInfo& item : items) {
        // Multiplied in 64 bits so that the overflow can be seen: 500000 times 9999 is 4999500000,
        // above UINT32_MAX, and gives no result at all instead of a wrapped, far smaller total.
        const uint64_t total = uint64_t{item.m_nCount} * count;
        if (total > UINT32_MAX) return std::nullopt;
        totals.push_back({item.m_nItemID, static_cast<uint32_t>(total), item.m_nMatune});
    }
    return totals;
}

void OnSynthesize(Session& session, const GameMsg_C2S_Sprite_FormulaSynthetize& request) {
    const auto answer = [&](PetWorkshopRefusal code) {
        session.Send<GameMsg_S2C_Sprite_FormulaSynthetizeRes>(code);
    };
    Pets& pets = PetsOf(session.GetGame(), session.GetRole());
    const auto row = Config_t_sprite_formula::Instance()->GetConfig(request.m_nFormulaID);
    // A recipe that makes nothing is answered as if it did not exist.
    if (!row || !row->SynthesisItem()) return answer(kNoSuchFormula);
    if (std::ranges::count(pets.formulas, row->f_ID) == 0) return answer(kFormulaLocked);
    // Checked at each use and not just at the unlocking, as an activity recipe stays in `formulas`
    // after its dates have passed.
    if (!IsUsable(*row, session.GetGame().NowSeconds())) return answer(kFormulaClosed);
    if (request.m_nCount == 0 || request.m_nCount > kMostSyntheses) return answer(kBadSynthesisCount);

    std::vector<ItemInfo> price = row->SynthesisConsumeItem();
    // The currency joins the materials as one more item, so a single call takes both or refuses
    // both. With 3 of a material and a price of 100, a request for 5 costs 15 and 500.
    if (row->f_CurrencyNum != 0) price.push_back({row->f_CurrencyType, row->f_CurrencyNum});
    const auto cost = Times(price, request.m_nCount);
    // The product is worked out before anything is taken, so that a total too large is refused
    // while the player still has the materials.
    const auto product = Times({*row->SynthesisItem()}, request.m_nCount);
    if (!cost || !product) return answer(kTooFewMaterials);
    if (!TakePetItems(session, *cost)) return answer(kTooFewMaterials);
    Grant(session.GetGame(), session.GetRole(), *product);
    answer(kPetGranted);
}

// The workshops have an OnUnlock of their own; the unnamed namespaces keep the two apart.
const Feature kPetRecipes("pet recipes", [](Handlers& on) {
    on.Request(OnUnlock);
    on.Request(OnSynthesize);
});

}  // namespace
}  // namespace Sandbox
