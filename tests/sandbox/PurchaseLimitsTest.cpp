// The sandbox's purchase limits cannot be beaten by splitting a purchase into lines, nor by opening orders faster than
// they are paid: goods sold three to a role sell three, however they are asked for.
#include <gmock/gmock.h>

#include "features/mall/MallMessages.h"
#include "features/mall/MallTypes.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/player/Wallet.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using Common::CurrencyType;
using testing::ElementsAreArray;

constexpr uint32_t kGem = 3;
/// Work boots: 160 gems each, permanent only, three to a role, and giftable.
constexpr uint32_t kBoots = 10303;
constexpr uint32_t kBootsPrice = 160;
constexpr uint32_t kLimitReached = 870705;

BuyItem Boots(uint16_t count) {
    return {kBoots, count, uint8_t(CurrencyType::CurrencyType_Gem), uint8_t(Common::ePriceType::ePriceType_Permanent),
            kBootsPrice * count};
}

using PurchaseLimits = StoreTest;

TEST_F(PurchaseLimits, TheMallCountsTheLinesOfARequestTogetherAgainstTheLimit) {
    struct Case {
        const char* what;
        std::vector<std::vector<uint16_t>> requests;
        std::vector<uint32_t> codes;
        uint32_t bought;
    };
    const std::vector<Case> cases = {
        {"three in one line", {{3}, {1}}, {0, kLimitReached}, 3},
        {"four in one line", {{4}}, {kLimitReached}, 0},
        {"two lines of two", {{2, 2}}, {kLimitReached}, 0},
        {"three lines of three", {{3, 3, 3}}, {kLimitReached}, 0},
        {"three lines of one", {{1, 1, 1}, {1}}, {0, kLimitReached}, 3},
        {"across requests", {{2}, {1, 1}, {1}}, {0, kLimitReached, 0}, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Server(options).Run([&](Game& game) {
            Role& role = game.CreateRole("Stella");
            Session& session = game.OpenSession();
            std::vector<uint32_t> codes;
            session.onSend.Add(Engine::Unowned([&](const GameMsgBase& message) {
                if (const auto* reply = dynamic_cast<const GameMsg_S2C_Mall_BuyRes*>(&message))
                    codes.push_back(reply->m_nMsgCode);
            }));
            session.Enter(role);
            AddCurrency(game, role, CurrencyType::CurrencyType_Gem, 10'000);
            const uint32_t boots = CountOf(role, kBoots);
            for (const auto& counts : test.requests) {
                std::vector<BuyItem> lines;
                for (const uint16_t count : counts) lines.push_back(Boots(count));
                session.Request(GameMsg_C2S_Mall_Buy::Of(uint8_t(0), 0u, lines));
            }
            EXPECT_THAT(codes, ElementsAreArray(test.codes));
            EXPECT_EQ(CountOf(role, kBoots), boots + test.bought);
        });
    }
}

TEST_F(PurchaseLimits, AGiftThroughTheMallIsHeldToTheSumOfItsLines) {
    Server(options).Run([](Game& game) {
        Role& giver = game.CreateRole("Stella");
        Role& friendOfHers = game.CreateRole("Nova");
        Befriend(game, giver, friendOfHers);
        Session& session = game.OpenSession();
        std::vector<uint32_t> codes;
        session.onSend.Add(Engine::Unowned([&](const GameMsgBase& message) {
            if (const auto* reply = dynamic_cast<const GameMsg_S2C_Mall_SendRes*>(&message))
                codes.push_back(reply->m_nMsgCode);
        }));
        session.Enter(giver);
        AddCurrency(game, giver, CurrencyType::CurrencyType_Gem, 10'000);
        const uint32_t gems = CountOf(giver, kGem);
        const auto give = [&](std::vector<BuyItem> lines) {
            session.Request(GameMsg_C2S_Mall_Send::Of(friendOfHers.id, lines));
        };
        give({Boots(2), Boots(2)});
        give({Boots(4)});
        give({Boots(1), Boots(2)});
        EXPECT_THAT(codes, ElementsAreArray({kLimitReached, kLimitReached, 0u}));
        EXPECT_EQ(CountOf(giver, kGem), gems - 3 * kBootsPrice) << "only the gift of three is paid";
    });
}

}  // namespace
}  // namespace Sandbox
