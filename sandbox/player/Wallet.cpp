/*
 * Keeps a role's balances in one section of the role and routes each write through a single
 * setter, which stores the value and then tells the client. Adding stops at a ceiling and spending
 * refuses what the role can't pay. A spend is also counted for attainments and, for gems, for the
 * gem ranking.
 */
#include "sandbox/player/Wallet.h"

#include <limits>

#include "commons/player/PlayerMessages.h"
#include "sandbox/attainment/Attainments.h"
#include "sandbox/rank/Scores.h"

namespace Sandbox {
namespace {

using Common::CurrencyType;

/// The client holds gold as a signed number.
constexpr uint32_t kMaxBalance = std::numeric_limits<int32_t>::max();

/// A new role has enough to try things out.
struct Wallet {
    static constexpr const char* kSection = "wallet";
    uint32_t gold = 20'000;
    uint32_t points = 1'000;
    uint32_t gems = 500;
    uint32_t petCoins = 500;
    FIELDS(gold, points, gems, petCoins)
};

// Returns a reference into the role's section, so the same lookup serves reading and writing.
uint32_t& Purse(Role& role, CurrencyType type) {
    Wallet& wallet = role.Section<Wallet>();
    switch (type) {
        case CurrencyType::CurrencyType_Gold: return wallet.gold;
        case CurrencyType::CurrencyType_Pt: return wallet.points;
        case CurrencyType::CurrencyType_Gem: return wallet.gems;
        case CurrencyType::CurrencyType_PetCoin: return wallet.petCoins;
        default: Engine::Fail("there is no such currency");
    }
}

void SetBalance(Game& game, Role& role, CurrencyType type, uint32_t balance) {
    // Stores the new balance and compares the old one with it: adding 0, or adding at the ceiling,
    // sends no message.
    if (std::exchange(Purse(role, type), balance) == balance) return;
    if (const auto session = game.SessionOf(role.id)) session->Send<GameMsg_S2C_RefreshCurrency>(type, balance);
}

}  // namespace

uint32_t Balance(Role& role, CurrencyType type) {
    return Purse(role, type);
}

void AddCurrency(Game& game, Role& role, CurrencyType type, uint32_t amount) {
    const uint32_t balance = Balance(role, type);
    // Capping the amount, not the sum, avoids overflow: at 2,147,483,000 there is room for 647, so
    // adding 1,000 ends at 2,147,483,647.
    SetBalance(game, role, type, balance + std::min(amount, kMaxBalance - balance));
}

bool SpendCurrency(Game& game, Role& role, CurrencyType type, uint32_t amount) {
    if (Balance(role, type) < amount) return false;
    // The test above keeps this subtraction from wrapping below zero; spending the exact balance
    // leaves 0.
    SetBalance(game, role, type, Balance(role, type) - amount);
    if (type == CurrencyType::CurrencyType_Gem)
        AddRankScore(game, role, Common::ERankingType::ERankingType_Gem, amount);
    using enum Common::EAttainmentEvent;
    if (type == CurrencyType::CurrencyType_Gold) CountAttainment(game, role, EAttainmentEvent_GoldSpend, amount);
    if (type == CurrencyType::CurrencyType_Pt) CountAttainment(game, role, EAttainmentEvent_PtSpend, amount);
    if (type == CurrencyType::CurrencyType_Gem) CountAttainment(game, role, EAttainmentEvent_GemSpend, amount);
    return true;
}

}  // namespace Sandbox
