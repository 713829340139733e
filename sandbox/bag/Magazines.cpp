// The collections that the bag completes, and their rewards.

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_magazine.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"

namespace Sandbox {
namespace {

using namespace Common;

// Tells a player on entering which magazines are claimed and which parts the role once owned, and
// pays a magazine's reward on request. The bag supplies the evidence, its onceOwned list and its
// present stacks, while the section here keeps only the claimed ids.
enum Refusal : uint32_t { kNotComplete = 130001, kAlreadyClaimed };

struct Magazines {
    static constexpr const char* kSection = "magazines";
    // Holds an f_Index at most once, since OnClaim refuses an id that is already here.
    std::vector<uint16_t> claimed;
    FIELDS(claimed)
};

std::vector<uint32_t> PartsOf(Role& role, const Item_t_magazine& magazine) {
    const SexType sex = role.Section<Profile>().sex;
    return Utility::ConvertExcel::ParseUIntArray2(BySex(sex, magazine.f_MagazineMaleID, magazine.f_MagazineFemaleID));
}

bool IsClaimed(Role& role, uint16_t magazineId) {
    return std::ranges::count(role.Section<Magazines>().claimed, magazineId) != 0;
}

bool WasOwned(const Bag& bag, uint32_t itemId) {
    return std::ranges::count(bag.onceOwned, itemId) != 0;
}

// A part counts if it was once owned or lies in the bag without an expiry; a piece lent for a week
// does not count by itself.
bool IsCollected(const Bag& bag, uint32_t itemId) {
    const auto isKept = [&](const auto& entry) {
        return entry.second.m_nType == itemId && entry.second.m_nExpiredTime == 0;
    };
    return WasOwned(bag, itemId) || std::ranges::any_of(bag.stacks, isKept);
}

void SendMagazines(Session& session) {
    Role& role = session.GetRole();
    std::vector<MagazineInfo> records;
    for (const Item_t_magazine& magazine : Config_t_magazine::Instance()->Array()) {
        std::vector<uint32_t> gone = PartsOf(role, magazine);
        // What stays in the list are the parts in onceOwned. A part that is only in a stack now is
        // left out, though IsCollected accepts it.
        std::erase_if(gone, [&](uint32_t part) { return !WasOwned(role.Section<Bag>(), part); });
        records.push_back({magazine.f_Index, IsClaimed(role, magazine.f_Index), gone});
    }
    session.Send<GameMsg_S2C_Item_SyncMagazine>(records);
}

void OnClaim(Session& session, const GameMsg_C2S_Item_GetMagazineReward& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_Item_GetMagazineRewardRes>(code); };
    Role& role = session.GetRole();
    const auto magazine = Config_t_magazine::Instance()->GetConfig(request.m_nMagazineID);
    const auto isCollected = [&](uint32_t part) { return IsCollected(role.Section<Bag>(), part); };
    if (IsClaimed(role, request.m_nMagazineID)) return answer(kAlreadyClaimed);
    // An unknown id gets this same answer, and the null test must come first because PartsOf needs
    // the row.
    if (!magazine || !std::ranges::all_of(PartsOf(role, *magazine), isCollected)) return answer(kNotComplete);

    const std::string& reward = BySex(role.Section<Profile>().sex, magazine->f_MaleReward, magazine->f_FemaleReward);
    Grant(session.GetGame(), role, Utility::ConvertExcel::ParseRewards(reward));
    // Recorded after Grant, which throws when a reward's item is unknown: the claim then stays
    // open.
    role.Section<Magazines>().claimed.push_back(magazine->f_Index);
    answer(0);
}

// Within a turn the features go by name, so this follows "bag".
const Feature kMagazines("magazines", [](Handlers& on) {
    on.Enter(SendMagazines, Turn::Bag);
    on.Request(OnClaim);
});

}  // namespace
}  // namespace Sandbox
