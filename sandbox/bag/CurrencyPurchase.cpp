// Buying gold and pet coins, a few times a day and at rising prices.

#include "commons/player/PlayerMessages.h"
#include "data/tables/Config_t_currency_purchase.h"
#include "sandbox/player/Wallet.h"

namespace Sandbox {
namespace {

using namespace Common;

enum Refusal : uint32_t { kNoPurchasesLeft = 29501, kCannotPay };

constexpr uint32_t kSecondsPerDay = 86'400;

// The counts belong to `day` alone, so they are read through TodaysCounts, which empties them once
// the day has changed.
struct Purchases {
    static constexpr const char* kSection = "currencyPurchases";
    /// Days since 1970.
    uint32_t day = 0;
    std::map<ECurrencyPurchaseType, uint8_t> counts;
    FIELDS(day, counts)
};

std::map<ECurrencyPurchaseType, uint8_t>& TodaysCounts(Session& session) {
    Purchases& purchases = session.GetRole().Section<Purchases>();
    const uint32_t today = session.GetGame().NowSeconds() / kSecondsPerDay;
    // Stores today and compares the day that was there before: a stored 20000 on day 20001 clears
    // the counts. The returned map is the stored one, so raising a count in it is kept.
    if (std::exchange(purchases.day, today) != today) purchases.counts.clear();
    return purchases.counts;
}

void SendCounts(Session& session) {
    GameMsg_S2C_SyncCurrencyPurchase push;
    for (const auto& offer : Config_t_currency_purchase::Instance()->Array()) {
        // An offer not bought today gets an entry of 0, so the client receives a number for each
        // offer in the table.
        push.m_mapCurrencyPurchase[offer.f_PurchaseID] = TodaysCounts(session)[offer.f_PurchaseID];
    }
    session.Send(push);
}

void SendCountsAtMidnight(Game& game) {
    // Waits for the next multiple of 86,400 seconds: 400 seconds when 86,000 of the day have
    // passed, and a full day exactly at midnight. Each firing books the next one, and SendCounts
    // then clears the old day's counts.
    game.After(kSecondsPerDay - game.NowSeconds() % kSecondsPerDay, Engine::Bind(&game, [&game] {
                   SendCountsAtMidnight(game);
                   for (const auto& player : game.Players()) SendCounts(*player);
               }));
}

// Every type other than gold is paid out as pet coins, so a new type of purchase needs its own
// case here.
CurrencyType CurrencyBought(ECurrencyPurchaseType type) {
    const bool isGold = type == ECurrencyPurchaseType::ECurrencyPurchaseType_Gold;
    return isGold ? CurrencyType::CurrencyType_Gold : CurrencyType::CurrencyType_PetCoin;
}

void OnPurchase(Session& session, const GameMsg_C2S_CurrencyPurchase& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_CurrencyPurchaseRes>(code); };
    const auto offer = Config_t_currency_purchase::Instance()->GetConfig(request.m_nType);
    // An offer that is not in the table gets the same code as one that is used up.
    if (!offer) return answer(kNoPurchasesLeft);
    uint8_t& count = TodaysCounts(session)[request.m_nType];
    if (count >= offer->f_Times) return answer(kNoPurchasesLeft);

    const std::vector<int32_t> prices = offer->MoneyQuantityArray();
    // The price depends on how many were bought today, and the last one repeats. Prices of 10, 20
    // and 40 with five purchases allowed cost 10, 20, 40, 40 and 40. The list needs at least one
    // price.
    const auto price = static_cast<uint32_t>(prices.at(std::min<size_t>(count, prices.size() - 1)));
    const auto paidIn = static_cast<CurrencyType>(offer->f_CurrencyType);
    // Payment comes first; if it fails, nothing is added and the purchase is not counted.
    if (!SpendCurrency(session.GetGame(), session.GetRole(), paidIn, price)) return answer(kCannotPay);
    AddCurrency(session.GetGame(), session.GetRole(), CurrencyBought(request.m_nType), offer->f_Value);
    // The client counts the purchase by itself.
    ++count;
    answer(0);
}

const Feature kCurrencyPurchase("currency purchase", [](Handlers& on) {
    on.Start(SendCountsAtMidnight);
    on.Enter(SendCounts);
    on.Request(OnPurchase);
});

}  // namespace
}  // namespace Sandbox
