/*
 * Stores a role's items as stacks and keeps its outfits, which refer to stacks by single id, in
 * step with them. ChangeBag frames a change: it copies the stacks, runs the change, settles the
 * outfits and sends an online player the difference. Bag's own methods send nothing, and removing
 * a stack leaves outfits pointing at it until SettleOutfits runs. On entering, the player gets the
 * whole bag in pages, and a repeating check removes what has run out for players online.
 */
#include "sandbox/bag/Bag.h"

#include <limits>

#include "data/tables/Config_t_item.h"
#include "sandbox/room/Roommates.h"

namespace Sandbox {
namespace {

using namespace Common;

constexpr double kExpiryCheckSeconds = 1;
/// Well within one frame.
constexpr size_t kStacksPerPage = 500;

// An item that is not in the table counts as not wearable.
bool IsWearable(uint32_t itemId) {
    const auto row = Config_t_item::Instance()->GetConfig(itemId);
    return row && row->f_Type1 == Item_1stType::Equip;
}

// An expiry of 0 means that the stack never runs out; one equal to `now` already has.
bool HasExpired(const Item& stack, uint32_t now) {
    return stack.m_nExpiredTime != 0 && stack.m_nExpiredTime <= now;
}

// A positive m_nMatune is a number of seconds added to `start`. Zero or less gives 0, the mark of
// a permanent item.
uint32_t ExpiryOf(const ItemInfo& item, uint32_t start) {
    return item.m_nMatune > 0 ? start + static_cast<uint32_t>(item.m_nMatune) : 0;
}

// Goes through the stacks by rising single id, so the oldest match wins. Map elements do not move,
// so the pointer holds until that stack is erased.
Item* FindStack(Bag& bag, uint32_t itemId, const auto& isWanted) {
    for (auto& [singleId, stack] : bag.stacks) {
        if (stack.m_nType == itemId && isWanted(stack)) return &stack;
    }
    return nullptr;
}

Item& NewStack(Bag& bag, uint32_t itemId, uint32_t expiry) {
    // Raised before use, so the first id is 1 and 0 stays free to mean no stack. The counter does
    // not go back when stacks are removed.
    const int64_t singleId = ++bag.lastSingleId;
    return bag.stacks[singleId] = {.m_nID = singleId, .m_nType = itemId, .m_nExpiredTime = expiry};
}

void AddGarment(Bag& bag, const ItemInfo& item, uint32_t now) {
    Item* timed = FindStack(bag, item.m_nItemID, [](const Item& stack) { return stack.m_nExpiredTime != 0; });
    // A new stack gets `now` as a provisional expiry, so that the std::max below starts its time
    // from now.
    Item& stack = timed ? *timed : NewStack(bag, item.m_nItemID, now);
    stack.m_nCount = 1;
    // At second 1000, 300 more seconds turn an expiry of 1500 into 1800, and a new garment gets
    // 1300. A permanent one sets it to 0, whatever was left.
    stack.m_nExpiredTime = ExpiryOf(item, std::max(stack.m_nExpiredTime, now));
    stack.m_nIncreaseUpdateTime = now;
}

void FillStacks(Bag& bag, const ItemInfo& item, uint32_t now) {
    // The item must be in the table, as the row is used without a check. The limit is at least 1,
    // because with 0 nothing would ever be added and the loop below would not end.
    const uint32_t limit = std::max<uint32_t>(Config_t_item::Instance()->GetConfig(item.m_nItemID)->f_MaxStackCount, 1);
    const uint32_t expiry = ExpiryOf(item, now);
    // Only stacks with the same expiry are merged, so timed items given at different seconds
    // usually lie in separate stacks.
    const auto hasRoom = [&](const Item& stack) { return stack.m_nExpiredTime == expiry && stack.m_nCount < limit; };
    for (uint32_t left = item.m_nCount; left > 0;) {
        Item* open = FindStack(bag, item.m_nItemID, hasRoom);
        Item& stack = open ? *open : NewStack(bag, item.m_nItemID, expiry);
        // With a limit of 99 and a stack of 90, adding 120 puts 9 into that stack, 99 into a new
        // one and 12 into another.
        const uint32_t added = std::min(left, limit - stack.m_nCount);
        stack.m_nCount += added;
        stack.m_nIncreaseUpdateTime = now;
        left -= added;
    }
}

void SendDifference(Session& session, const std::map<int64_t, Item>& before, const Bag& bag) {
    GameMsg_S2C_Item_Update update;
    for (const auto& [singleId, stack] : before) {
        if (!bag.Find(singleId)) update.m_setDelete.push_back(singleId);
    }
    for (const auto& [singleId, stack] : bag.stacks) {
        // Skips stacks equal to their copy from before the change, which leaves the new and the
        // altered ones.
        if (before.contains(singleId) && before.at(singleId) == stack) continue;
        update.m_setUpdate.push_back(stack);
        // std::exchange hands over the full page and leaves an empty one, so the deletions go out
        // once, with the first page.
        if (update.m_setUpdate.size() == kStacksPerPage) session.Send(std::exchange(update, {}));
    }
    if (!update.m_setDelete.empty() || !update.m_setUpdate.empty()) session.Send(update);
}

void SendBag(Session& session) {
    Bag& bag = session.GetRole().Section<Bag>();
    // Done directly and not through ChangeBag, since the client is about to receive everything and
    // needs no difference.
    bag.RemoveExpired(session.GetGame().NowSeconds());
    bag.SettleOutfits();

    std::vector<Item> page;
    for (const auto& [singleId, stack] : bag.stacks) {
        // A full page leaves only when another stack follows, so the last page is still to be sent
        // below with `true`. 1000 stacks make two pages, and an empty bag makes one empty page.
        if (page.size() == kStacksPerPage) session.Send<GameMsg_S2C_Item_Sync>(false, std::exchange(page, {}));
        page.push_back(stack);
    }
    session.Send<GameMsg_S2C_Item_Sync>(true, page);

    std::vector<ClothGroupInfo> outfits;
    for (const auto& [outfit, clothes] : bag.outfits) outfits.push_back({outfit, clothes});
    session.Send<GameMsg_S2C_Item_SyncClothGroup>(bag.wornOutfit, outfits);
}

void WatchExpiry(Game& game) {
    game.After(kExpiryCheckSeconds, Engine::Bind(&game, [&game] { WatchExpiry(game); }));
    const uint32_t now = game.NowSeconds();
    const auto hasExpired = [now](const auto& entry) { return HasExpired(entry.second, now); };
    for (const auto& player : game.Players()) {
        // Passes over players with nothing expired; ChangeBag would copy their bag and tell their
        // roommates at every check.
        if (std::ranges::none_of(player->GetRole().Section<Bag>().stacks, hasExpired)) continue;
        ChangeBag(game, player->GetRole(), [now](Bag& bag) { bag.RemoveExpired(now); });
    }
}

void OnGetExpiredList(Session& session, const GameMsg_C2S_Item_GetExpiredList&) {
    const auto& expired = session.GetRole().Section<Bag>().expired;
    GameMsg_S2C_Item_GetExpiredListRes reply;
    reply.m_mapExpiredItemList.insert(expired.begin(), expired.end());
    session.Send(reply);
}

const Feature kBag("bag", [](Handlers& on) {
    on.Start(WatchExpiry);
    on.Enter(SendBag, Turn::Bag);
    on.Request(OnGetExpiredList);
});

}  // namespace

const Item* Bag::Find(int64_t singleId) const {
    const auto found = stacks.find(singleId);
    return found == stacks.end() ? nullptr : &found->second;
}

// Single ids rise with each new stack and the map is sorted by them, so the first match is the
// oldest.
int64_t Bag::StackOf(uint32_t itemId) const {
    const auto found = std::ranges::find(stacks, itemId, [](const auto& entry) { return entry.second.m_nType; });
    return found == stacks.end() ? 0 : found->first;
}

uint32_t Bag::Count(uint32_t itemId) const {
    uint32_t count = 0;
    for (const auto& [singleId, stack] : stacks) {
        if (stack.m_nType == itemId) count += stack.m_nCount;
    }
    return count;
}

void Bag::Add(const ItemInfo& item, uint32_t now) {
    expired.erase(item.m_nItemID);
    if (!IsWearable(item.m_nItemID)) return FillStacks(*this, item, now);
    // Each unit of a timed garment extends it once more: three units of 100 seconds give 300.
    for (uint32_t i = 0; i < item.m_nCount; ++i) AddGarment(*this, item, now);
}

void Bag::Remove(uint32_t itemId, uint32_t count) {
    // Copies, because RemoveFromStack erases emptied stacks from the map.
    std::vector<Item> held;
    for (const auto& [singleId, stack] : stacks) {
        if (stack.m_nType == itemId) held.push_back(stack);
    }
    // Stacks that run out soonest are used first, and permanent ones count as latest. The sort is
    // stable, so equal expiries keep the older stack in front.
    std::ranges::stable_sort(held, {}, [](const Item& stack) {
        return stack.m_nExpiredTime == 0 ? std::numeric_limits<uint32_t>::max() : stack.m_nExpiredTime;
    });
    for (const Item& stack : held) {
        // Taking 4 from a timed stack of 3 and a permanent one of 5 takes 3, then 1. Once `count`
        // is 0 the remaining stacks lose nothing.
        const uint32_t taken = std::min(count, stack.m_nCount);
        RemoveFromStack(stack.m_nID, taken);
        count -= taken;
    }
}

void Bag::RemoveFromStack(int64_t singleId, uint32_t count) {
    // Throws when there is no such stack, so the id must be a current one. Too large a count just
    // empties the stack.
    Item& stack = stacks.at(singleId);
    stack.m_nCount -= std::min(count, stack.m_nCount);
    if (stack.m_nCount > 0) return;
    // Must come before the erase, which destroys `stack`. The count test keeps each wearable in
    // the list once.
    if (IsWearable(stack.m_nType) && std::ranges::count(onceOwned, stack.m_nType) == 0) {
        onceOwned.push_back(stack.m_nType);
    }
    stacks.erase(singleId);
}

void Bag::RemoveExpired(uint32_t now) {
    // Loops over a copy of the map, since RemoveFromStack erases from the real one during the
    // loop.
    for (const auto& [singleId, stack] : std::map(stacks)) {
        if (!HasExpired(stack, now)) continue;
        expired[stack.m_nType] = stack.m_nExpiredTime;
        RemoveFromStack(singleId, stack.m_nCount);
    }
}

std::vector<uint8_t> Bag::SettleOutfits() {
    std::vector<uint8_t> changed;
    for (auto& [outfit, clothes] : outfits) {
        const auto isGone = [this](const auto& piece) { return !Find(piece.second); };
        if (std::erase_if(clothes, isGone) > 0) changed.push_back(outfit);
    }
    // The flags are rebuilt from the worn outfit each time, so a piece that was taken off loses
    // its mark.
    for (auto& [singleId, stack] : stacks) stack.m_bEquiped = false;
    // `at` finds every piece because the loop above has just removed those whose stack is gone. A
    // worn outfit that does not exist yet is created empty.
    for (const auto& [part, singleId] : outfits[wornOutfit]) stacks.at(singleId).m_bEquiped = true;
    return changed;
}

void ChangeBag(Game& game, Role& role, const std::function<void(Bag&)>& change) {
    Bag& bag = role.Section<Bag>();
    const std::map<int64_t, Item> before = bag.stacks;
    change(bag);
    // Runs before the difference is worked out, so the stacks sent carry their new worn marks. An
    // offline role's bag is settled too.
    const std::vector<uint8_t> changedOutfits = bag.SettleOutfits();

    const auto session = game.SessionOf(role.id);
    if (!session) return;
    SendDifference(*session, before, bag);
    for (const uint8_t outfit : changedOutfits) {
        session->Send<GameMsg_S2C_Item_NotifyUpdateClothGroup>(outfit, bag.outfits[outfit]);
    }
    TellRoommates(*session);
}

}  // namespace Sandbox
