// The lucky club's shops: the roulette, the four exchange shops and the clothing shop.

#include <algorithm>
#include <numeric>

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_clothing_shop.h"
#include "data/tables/Config_t_exchange_shop.h"
#include "data/tables/Config_t_head_frame.h"
#include "data/tables/Config_t_roulette.h"
#include "features/luckyclub/LuckyClubMessages.h"
#include "sandbox/attainment/Attainments.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"
#include "sandbox/task/Tasks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

// The codes count up from the first, so the order matters: kBadDraw is 131005.
enum Refusal : uint32_t {
    kCannotPay = 131001,
    kNoSuchOffer,
    kOwnedAlready,
    kNoWheel,
    kBadDraw,
};

constexpr uint32_t kWheel = 1;

// A new role has zeros here, so its first free call is open at once.
struct Roulette {
    static constexpr const char* kSection = "roulette";
    /// Server seconds from which the next call is free.
    uint32_t freeCallTime = 0;
    // Grows with each spin, free ones included, and falls back to 0 when it reaches the wheel's
    // maximum.
    uint32_t luck = 0;
    FIELDS(freeCallTime, luck)
};

// ---- The roulette

void OnGetRouletteInfo(Session& session, const GameMsg_C2S_LuckClub_GetRouletteInfo&) {
    const Roulette& roulette = session.GetRole().Section<Roulette>();
    session.Send<GameMsg_S2C_LuckClub_GetRouletteInfo>(roulette.freeCallTime, roulette.luck);
}

/// A slot, with the chance its rate gives it among all the slots.
int32_t SpinOnce(Game& game, const std::vector<int32_t>& rates) {
    // The roll is walked down through the rates. With rates 10, 30 and 60 it lies between 0 and
    // 99; a roll of 35 loses the first 10, and the 25 left is below 30, so slot 1 is drawn. A slot
    // with rate 0 is always passed over.
    int roll = game.GetRandom().Range(0, std::reduce(rates.begin(), rates.end()) - 1);
    int32_t slot = 0;
    while (roll >= rates.at(slot)) roll -= rates[slot++];
    return slot;
}

void OnRouletteCall(Session& session, const GameMsg_C2S_LuckClub_RouletteCall& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Roulette& roulette = role.Section<Roulette>();
    // Holds the section by reference, so a refusal also tells the client the free time and luck as
    // they stand.
    const auto refuse = [&](uint32_t code) {
        session.Send<GameMsg_S2C_LuckClub_RouletteCallRes>(code, roulette.freeCallTime, roulette.luck,
                                                           std::vector<int32_t>{}, std::vector<ItemInfo>{});
    };
    const auto wheel = Config_t_roulette::Instance()->GetConfig(kWheel);
    if (!wheel) return refuse(kNoWheel);
    const std::vector<int32_t> rates = Utility::ConvertExcel::ParseIntArray(wheel->f_Rate);
    const std::vector<ItemInfo>& prizes = wheel->GetItemInfoList();
    // The slot drawn from the rates indexes the prizes unchecked, so both lists must have the same
    // length.
    if (rates.empty() || rates.size() != prizes.size()) return refuse(kNoWheel);

    const bool isFree = request.m_nCallTimes == 0;
    // The unsigned difference is read as signed, so a time already past comes out negative. With
    // the free call due at 990 and the clock at 1000, it wraps to 4294967286, which reads as -10,
    // and the call is allowed; due at 1010 it gives 10 and is refused.
    if (isFree && static_cast<int32_t>(roulette.freeCallTime - game.NowSeconds()) >= 1) return refuse(kBadDraw);
    if (!isFree && request.m_nCallTimes != 1 && request.m_nCallTimes != 10) return refuse(kBadDraw);
    if (!isFree) {
        const std::optional<ItemInfo> price =
            ParseReward(request.m_nCallTimes == 1 ? wheel->f_Price : wheel->f_TenPrice);
        // Payment comes after the checks of the wheel and the number of calls, so those refusals
        // cost the player nothing.
        if (!price || !Take(game, role, {*price})) return refuse(kCannotPay);
    } else {
        roulette.freeCallTime = game.NowSeconds() + Utility::ConvertExcel::ParseUIntArray2(wheel->f_FreeLimit).at(0);
    }

    std::vector<int32_t> slots;
    std::vector<ItemInfo> won;
    // A free call arrives as 0 and still spins once.
    for (uint8_t call = 0; call < std::max<uint8_t>(request.m_nCallTimes, 1); ++call) {
        const int32_t slot = SpinOnce(game, rates);
        slots.push_back(slot);
        won.push_back(prizes[slot]);
        roulette.luck += wheel->f_GetLuckValue;
        if (wheel->f_MaxLuckValue != 0 && roulette.luck >= wheel->f_MaxLuckValue) {
            // What exceeds the maximum is dropped. If a spin gives 10 and the maximum is 100, a
            // luck of 95 goes to 105 and then to 0, not 5. A maximum of 0 means that luck only
            // accumulates.
            roulette.luck = 0;
            // The luck reward joins the prizes but adds no slot, so the client can receive more
            // items than slots.
            for (const ItemInfo& reward : ParseRewards(wheel->f_LuckValueReward)) won.push_back(reward);
        }
    }
    Grant(game, role, won);
    session.Send<GameMsg_S2C_LuckClub_RouletteCallRes>(0u, roulette.freeCallTime, roulette.luck, slots, won);
    // Counts spins, not items won: a call of ten counts as ten even when luck rewards were added.
    const auto turns = static_cast<uint32_t>(slots.size());
    CountDeed(game, role, ETask_Complete_Type::ETask_Complete_LuckyTurn, turns);
    CountAttainment(game, role, EAttainmentEvent::EAttainmentEvent_LuckClub, turns);
}

// ---- The exchange shops

bool HasForever(const Bag& bag, uint32_t itemId) {
    // Only a stack without an expiry time counts, so a player who has a piece for a limited time
    // can still buy it for good.
    return std::ranges::any_of(bag.stacks, [itemId](const auto& entry) {
        return entry.second.m_nType == itemId && entry.second.m_nExpiredTime == 0;
    });
}

bool IsOwnedHeadFrame(Role& role, uint32_t itemId) {
    // Items that are not in the head frame table never count as owned, so they can be exchanged
    // again and again.
    return Config_t_head_frame::Instance()->GetConfig(itemId) && CountOf(role, itemId) != 0;
}

void OnExchange(Session& session, const GameMsg_C2S_ExchangeShop_Exchange& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_ExchangeShop_ExchangeRes>(code); };
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto offer = Config_t_exchange_shop::Instance()->GetConfig(request.m_nID);
    // The client names both the offer and its shop's type, and the two must agree with the table,
    // as must the role's sex.
    if (!offer || offer->f_Type != request.m_nType || !Suits(offer->f_Gender, role.Section<Profile>().sex))
        return answer(kNoSuchOffer);
    const std::optional<ItemInfo> item = ParseReward(offer->f_ItemId);
    const std::optional<ItemInfo> price = ParseReward(offer->f_Price);
    if (!item || !price) return answer(kNoSuchOffer);
    if (IsOwnedHeadFrame(role, item->m_nItemID)) return answer(kOwnedAlready);
    // Takes only the item and the count from the price's text; the third field is always 0.
    if (!Take(game, role, {ItemInfo{price->m_nItemID, price->m_nCount, 0}})) return answer(kCannotPay);
    Grant(game, role, {*item});
    answer(0);
}

// ---- The clothing shop

void OnClothingExchange(Session& session, const GameMsg_C2S_ClothingShop_Exchange& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_ClothingShop_ExchangeRes>(code); };
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const SexType sex = role.Section<Profile>().sex;
    std::vector<ItemInfo> cost, pieces;
    std::vector<uint16_t> seen;
    // The whole basket is checked before anything is taken, so one bad entry refuses all of it and
    // leaves the bag as it was.
    for (const uint16_t id : request.m_listExchange) {
        const auto good = Config_t_clothing_shop::Instance()->GetConfig(id);
        const std::optional<ItemInfo> material = good ? good->ExchnageMaterial() : std::nullopt;
        // The bag does not change during this loop, so the ownership check below would not notice
        // an offer listed twice; the list of ids seen does.
        if (!material || std::ranges::count(seen, id) != 0) return answer(kNoSuchOffer);
        seen.push_back(id);
        const uint32_t piece = BySex(sex, good->f_ExchangeItemMale, good->f_ExchangeItemFemale);
        if (HasForever(role.Section<Bag>(), piece)) return answer(kOwnedAlready);
        cost.push_back(*material);
        pieces.push_back({piece, 1, 0});
    }
    // An empty request passes the loop untouched and would otherwise be answered as a success.
    if (pieces.empty()) return answer(kNoSuchOffer);
    if (!Take(game, role, cost)) return answer(kCannotPay);
    Grant(game, role, pieces);
    answer(0);
}

const Feature kLuckyShops("lucky shops", [](Handlers& on) {
    on.Request(OnGetRouletteInfo);
    on.Request(OnRouletteCall);
    on.Request(OnExchange);
    on.Request(OnClothingExchange);
});

}  // namespace
}  // namespace Sandbox
