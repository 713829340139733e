// The sandbox's purchase limits cannot be beaten by splitting a purchase into lines, nor by opening orders faster than
// they are paid: goods sold three to a role sell three, however they are asked for, and a pack of real money that is
// sold out by the time an order of it is paid is not delivered.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/tables/Config_t_recharge.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "features/mall/MallMessages.h"
#include "features/mall/MallTypes.h"
#include "features/vip/PurchaseMessages.h"
#include "features/vip/VipMessages.h"
#include "platform/Sdk.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/vip/Vip.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using Common::CurrencyType;
using testing::ElementsAreArray;

// Gems by item id, as CountOf counts them. AddCurrency names the same balance CurrencyType_Gem, so
// a test can add gems through the wallet and measure through the bag.
constexpr uint32_t kGem = 3;
/// Work boots: 160 gems each, permanent only, three to a role, and giftable.
constexpr uint32_t kBoots = 10303;
constexpr uint32_t kBootsPrice = 160;
// The mall answers a purchase and a gift over the limit with the same code. Real money is refused
// with the codes below instead.
constexpr uint32_t kLimitReached = 870705;
// Refusals of an order check. kSoldOut also comes as the code of a payment whose pack sold out
// while its order was open.
constexpr uint32_t kSoldOut = 52302, kNoGroupToPayFor = 52303, kAlreadyReserved = 674007;
/// A member's share of the running group buy, paid once.
constexpr uint32_t kGroupBuyShare = 5301;
/// A special gift that sells two.
constexpr uint32_t kRenewalPack = 3002;

// One line of a request. The price it carries is the line's total and not the unit's, so Boots(2)
// says 320 gems.
BuyItem Boots(uint16_t count) {
    return {kBoots, count, uint8_t(CurrencyType::CurrencyType_Gem), uint8_t(Common::ePriceType::ePriceType_Permanent),
            kBootsPrice * count};
}

using PurchaseLimits = StoreTest;

// Sends each case's requests in turn and compares the reply codes and the boots that reached the
// bag. The limit must hold for the sum over a request's lines plus what was bought before.
TEST_F(PurchaseLimits, TheMallCountsTheLinesOfARequestTogetherAgainstTheLimit) {
    // The outer vector of requests holds one entry for each request, the inner one the count of
    // each line in it. There is one code for each request, and bought is the sum over the requests
    // that were accepted.
    struct Case {
        const char* what;
        std::vector<std::vector<uint16_t>> requests;
        std::vector<uint32_t> codes;
        uint32_t bought;
    };
    // In "across requests" the first request brings the count to 2. The second asks for 1 + 1,
    // which would make 4, so it is refused whole, not filled up to 3. The third then still finds
    // room for one, which shows that a refused request counts nothing.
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
        // Every case creates a role of its own. The limit is kept for a role, so what an earlier
        // case bought must not count here, and a role can outlive its server when the options are
        // the same, as the restart test below relies on.
        Server(options).Run([&](Game& game) {
            Role& role = game.CreateRole("Stella");
            Session& session = game.OpenSession();
            std::vector<uint32_t> codes;
            // Added before the role enters. The session is sent much else, so the cast picks out
            // the mall's replies, and their codes stay in the order of the requests.
            session.onSend.Add(Engine::Unowned([&](const GameMsgBase& message) {
                if (const auto* reply = dynamic_cast<const GameMsg_S2C_Mall_BuyRes*>(&message))
                    codes.push_back(reply->m_nMsgCode);
            }));
            session.Enter(role);
            // The dearest request, nine boots, costs 1440 gems, so a refusal here is never for
            // want of money.
            AddCurrency(game, role, CurrencyType::CurrencyType_Gem, 10'000);
            // Counted before the requests, so that the check compares only what they add.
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

// Sums the lines of a gift as the test above does those of a purchase, and takes the giver's gems
// as the proof of what was really sold.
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
        // Read after the gems were added, so that the difference is the price of the gifts alone.
        const uint32_t gems = CountOf(giver, kGem);
        const auto give = [&](std::vector<BuyItem> lines) {
            session.Request(GameMsg_C2S_Mall_Send::Of(friendOfHers.id, lines));
        };
        // 2 + 2 and 4 are both over the limit of 3. Neither refusal may use up any of it, or the
        // last gift, 1 + 2, would fail too.
        give({Boots(2), Boots(2)});
        give({Boots(4)});
        give({Boots(1), Boots(2)});
        EXPECT_THAT(codes, ElementsAreArray({kLimitReached, kLimitReached, 0u}));
        EXPECT_EQ(CountOf(giver, kGem), gems - 3 * kBootsPrice) << "only the gift of three is paid";
    });
}

// What the mall does not let be given is refused as a gift however it is asked for, alone or beside a giftable line,
// and nothing is paid or sent; bought for herself it sells.
TEST_F(PurchaseLimits, WhatCannotBeGivenIsRefusedAsAGift) {
    constexpr uint32_t kBait = 1104, kBaitPrice = 100, kNotGiftable = 870902;
    // Paid in gold, while the boots are paid in gems, so each line of the mixed gift draws on its
    // own balance.
    const BuyItem bait{kBait, 1, uint8_t(CurrencyType::CurrencyType_Gold),
                       uint8_t(Common::ePriceType::ePriceType_Permanent), kBaitPrice};
    Server(options).Run([&](Game& game) {
        Role& giver = game.CreateRole("Stella");
        Role& friendOfHers = game.CreateRole("Nova");
        Befriend(game, giver, friendOfHers);
        Session& session = game.OpenSession();
        std::vector<uint32_t> gifts, purchases;
        session.onSend.Add(Engine::Unowned([&](const GameMsgBase& message) {
            if (const auto* reply = dynamic_cast<const GameMsg_S2C_Mall_SendRes*>(&message))
                gifts.push_back(reply->m_nMsgCode);
            if (const auto* reply = dynamic_cast<const GameMsg_S2C_Mall_BuyRes*>(&message))
                purchases.push_back(reply->m_nMsgCode);
        }));
        session.Enter(giver);
        AddCurrency(game, giver, CurrencyType::CurrencyType_Gem, 10'000);
        // Both balances cover their lines, which leaves the ban on giving as the reason for the
        // refusal.
        AddCurrency(game, giver, CurrencyType::CurrencyType_Gold, 10'000);
        const uint32_t gems = CountOf(giver, kGem), bootsHeld = CountOf(friendOfHers, kBoots);
        session.Request(GameMsg_C2S_Mall_Send::Of(friendOfHers.id, std::vector{bait}));
        // The giftable line stands first: a mall that paid line by line would already have taken
        // 160 gems when it came to the bait.
        session.Request(GameMsg_C2S_Mall_Send::Of(friendOfHers.id, std::vector{Boots(1), bait}));
        EXPECT_THAT(gifts, ElementsAreArray({kNotGiftable, kNotGiftable}));
        EXPECT_EQ(CountOf(giver, kGem), gems);
        EXPECT_EQ(CountOf(friendOfHers, kBoots), bootsHeld) << "not even the giftable line";
        EXPECT_EQ(CountOf(friendOfHers, kBait), 0u);
        // The same line, bought for herself, passes. That shows the refusals above concern giving,
        // and not the item, its price or her balance.
        session.Request(GameMsg_C2S_Mall_Buy::Of(uint8_t(0), 0u, std::vector{bait}));
        EXPECT_THAT(purchases, ElementsAreArray({0u}));
        EXPECT_EQ(CountOf(giver, kBait), 1u);
    });
}

// Gifts and purchases draw on one count, the buyer's. The test uses up the limit by gifts, tries a
// purchase, then lets the friend buy her full three.
TEST_F(PurchaseLimits, WhatSheGivesCountsAgainstHerLimitAsWhatSheBuys) {
    Server(options).Run([](Game& game) {
        Role& giver = game.CreateRole("Stella");
        Role& friendOfHers = game.CreateRole("Nova");
        Befriend(game, giver, friendOfHers);
        Session& session = game.OpenSession();
        std::vector<uint32_t> gifts, purchases;
        std::vector<uint16_t> pushedCounts;
        session.onSend.Add(Engine::Unowned([&](const GameMsgBase& message) {
            if (const auto* reply = dynamic_cast<const GameMsg_S2C_Mall_SendRes*>(&message))
                gifts.push_back(reply->m_nMsgCode);
            if (const auto* reply = dynamic_cast<const GameMsg_S2C_Mall_BuyRes*>(&message))
                purchases.push_back(reply->m_nMsgCode);
            if (const auto* push = dynamic_cast<const GameMsg_S2C_Mall_SyncLimit*>(&message)) {
                // The list can hold counts of several goods, so only the entries for the boots are
                // kept.
                for (const BuyLimitItem& count : push->m_listData) {
                    if (count.m_nItemType == kBoots) pushedCounts.push_back(count.m_nCount);
                }
            }
        }));
        session.Enter(giver);
        AddCurrency(game, giver, CurrencyType::CurrencyType_Gem, 10'000);
        // The friend needs gems of her own for the purchase at the end; three boots cost 480.
        AddCurrency(game, friendOfHers, CurrencyType::CurrencyType_Gem, 10'000);
        const uint32_t received = CountOf(friendOfHers, kBoots);

        // The boots sell 3 to a role: 2 given, then 2 more would make 4, and 1 more makes 3.
        for (const uint16_t count : {2, 2, 1, 1})
            session.Request(GameMsg_C2S_Mall_Send::Of(friendOfHers.id, std::vector{Boots(count)}));
        EXPECT_THAT(gifts, ElementsAreArray({0u, kLimitReached, 0u, kLimitReached}));
        // Each push carries the running total, 2 and then 3, not the size of the gift, and the two
        // refused gifts push nothing.
        EXPECT_THAT(pushedCounts, ElementsAreArray({2, 3})) << "her client learns what each gift counted";
        session.Request(GameMsg_C2S_Mall_Buy::Of(uint8_t(0), 0u, std::vector{Boots(1)}));
        EXPECT_THAT(purchases, ElementsAreArray({kLimitReached})) << "she gave all that she may buy";

        // The same session changes roles, so the listener stays and purchases goes on growing.
        // That is why the check below looks at the last code only.
        session.Leave();
        session.Enter(friendOfHers);
        EXPECT_EQ(CountOf(friendOfHers, kBoots), received) << "a gift waits in the mailbox, and buys her nothing";
        // The whole limit in one line: had the three gifts counted against her, even one pair
        // would be refused.
        session.Request(GameMsg_C2S_Mall_Buy::Of(uint8_t(0), 0u, std::vector{Boots(3)}));
        EXPECT_EQ(purchases.back(), 0u) << "what she was given does not count against what she may buy";
    });
}

/// What the store of real money tells one session: each order check's code and order, and each payment's code.
class Checkout : public Engine::Object {
public:
    // Listens from construction on. The tests make it after the role has entered, so what is sent
    // on entering is not recorded.
    Checkout(Game& game, Session& session) : m_game(game), m_session(session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            if (const auto* check = dynamic_cast<const GameMsg_S2C_CheckChargeRes*>(&message)) {
                checks.push_back(check->m_nMsgCode);
                // Only an accepted check adds an order, so orders can be shorter than checks, and
                // their indexes match only until the first refusal.
                if (check->m_nMsgCode == 0) orders.push_back(check->m_strLocalOrderID);
            }
            if (const auto* paid = dynamic_cast<const GameMsg_S2C_UpdateCharge*>(&message))
                payments.push_back(paid->m_nMsgCode);
            // Holds the count from the latest push, and stays 0 until one comes.
            if (const auto* gift = dynamic_cast<const GameMsg_S2C_SyncSpecialGiftRewards*>(&message))
                giftsBought = gift->m_SpecialGift.m_nBuyCount;
        }));
    }

    void Order(uint32_t productId) { m_session.Request(GameMsg_C2S_CheckCharge::Of(productId, "", false)); }
    /// As the platform's payment page does once the player has paid.
    std::string Pay(uint32_t productId, const std::string& order) {
        // The product must be in the recharge table, as its goods id is read from there.
        const auto product = Common::Config_t_recharge::Instance()->GetConfig(productId);
        const Engine::Json terms = {
            {"tradeNo", order}, {"configId", std::to_string(productId)}, {"goodsId", product->f_AndroidGoods}};
        // The terms travel as JSON text inside one form field. The body returned is the page's
        // answer to the platform; what the player is told arrives separately, in payments.
        return m_game.ServePage("/sdk/pay", {.fields = {{"order", terms.dump()}}}).body;
    }

    std::vector<uint32_t> checks, payments;
    std::vector<std::string> orders;
    uint32_t giftsBought = 0;

private:
    Game& m_game;
    Session& m_session;
};

// For each kind of product, opens one order more than the limit, pays those that were accepted,
// then asks once more. Open orders and finished purchases together must never exceed the limit.
TEST_F(PurchaseLimits, OrdersThatAreOpenCountAgainstTheLimitOfWhatRealMoneyBuys) {
    struct Case {
        const char* what;
        uint32_t productId;
        uint32_t limit;
        uint32_t refusal;
        /// What the role does first, for a product that is bought for something.
        std::function<void(Session&)> arrange = {};
    };
    // A group buy's share can be ordered only by a member of a group, so the role first creates
    // one.
    const auto inAGroup = [](Session& session) { session.Request(GameMsg_C2S_ActivityGroupBuy_RequestCreate()); };
    const std::vector<Case> cases = {
        {"special gift", kRenewalPack, 2, kSoldOut},
        {"designer store package", 1302, 2, kSoldOut},
        {"pyramid gift", 5101, 3, kSoldOut},
        {"angel box", 5501, 3, kSoldOut},
        {"reservation", 5401, 1, kAlreadyReserved},
        {"group buy's share", kGroupBuyShare, 1, kNoGroupToPayFor, inAGroup},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Server(options).Run([&](Game& game) {
            Role& role = game.CreateRole("Stella");
            Session& session = game.OpenSession();
            session.Enter(role);
            // Optional: the cases that give no arrange hold an empty function, which tests false.
            if (test.arrange) test.arrange(session);
            Checkout store(game, session);
            // Runs limit + 1 times. For the special gift, with a limit of 2, the codes are 0, 0
            // and 52302.
            for (uint32_t order = 0; order <= test.limit; ++order) store.Order(test.productId);
            std::vector<uint32_t> expected(test.limit, 0u);
            expected.push_back(test.refusal);
            EXPECT_THAT(store.checks, ElementsAreArray(expected)) << "the last is one too many";

            // An accepted order has its place reserved, so every one of them must still be
            // delivered although the limit is already reached.
            for (const std::string& order : store.orders) {
                EXPECT_THAT(store.Pay(test.productId, order), testing::HasSubstr("Success"));
            }
            EXPECT_THAT(store.payments, ElementsAreArray(std::vector<uint32_t>(test.limit, 0u)));
            // Paying turns an open order into a purchase and leaves the sum as it was. If paid
            // orders merely stopped counting, this one would pass.
            store.Order(test.productId);
            EXPECT_EQ(store.checks.back(), test.refusal) << "once all were paid";
        });
    }
}

TEST_F(PurchaseLimits, APaymentForWhatIsSoldOutByThenDeliversNothingAndSaysSo) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        session.Enter(role);
        Checkout store(game, session);
        store.Order(kRenewalPack);
        store.Order(kRenewalPack);
        ASSERT_EQ(store.orders.size(), 2u);
        // One that reaches the limit by another way while both are open, as a purchase on another device would.
        DeliverPurchase(game, role, kRenewalPack, "elsewhere");
        // Read after the delivery from elsewhere, so that the gems of that pack stay out of the
        // difference.
        const uint32_t gems = CountOf(role, kGem);

        // This payment brings the count from 1 to the limit of 2, and the next one finds nothing
        // left.
        store.Pay(kRenewalPack, store.orders[0]);
        store.Pay(kRenewalPack, store.orders[1]);
        // Three codes for two payments: the first 0 is the delivery from elsewhere, which this
        // session is told of as well.
        EXPECT_THAT(store.payments, ElementsAreArray({0u, 0u, kSoldOut}));
        EXPECT_EQ(store.giftsBought, 2u);
        EXPECT_EQ(CountOf(role, kGem), gems + 300) << "the pack's gems, once";
    });
}

// An order lapses half an hour after it opened: paid a second before, it delivers; paid at the half hour, nothing.
TEST_F(PurchaseLimits, AnOrderIsOpenForHalfAnHour) {
    // The lambda below captures nothing and can still use these two, because they are constants
    // read by value.
    constexpr uint32_t kSixtyGems = 1001;
    constexpr double kHalfAnHour = 30 * 60;
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        session.Enter(role);
        Checkout store(game, session);
        // Both orders open at the same moment, so one clock tests either side of the boundary.
        store.Order(kSixtyGems);
        store.Order(kSixtyGems);
        ASSERT_EQ(store.orders.size(), 2u);
        const uint32_t gems = CountOf(role, kGem);
        game.Advance(kHalfAnHour - 1);
        EXPECT_THAT(store.Pay(kSixtyGems, store.orders[0]), testing::HasSubstr("Success"));
        // Now 1800 seconds have passed, against 1799 at the first payment: the half hour itself is
        // already too late.
        game.Advance(1);
        EXPECT_THAT(store.Pay(kSixtyGems, store.orders[1]), testing::HasSubstr("unknown"));
        // A lapsed order sends the session no code at all, unlike a sold-out one, which reports
        // kSoldOut.
        EXPECT_THAT(store.payments, ElementsAreArray({0u}));
        EXPECT_GT(CountOf(role, kGem), gems);
    });
}

// Three servers run one after another on the same options: the first opens the order, the second
// delivers it, the third checks that both the gems and the order's end were kept.
TEST_F(PurchaseLimits, AnOrderOpenedBeforeTheSandboxStartsAgainIsDeliveredOnceWhenPaidAfter) {
    constexpr uint32_t kSixtyGems = 1001;
    // Declared outside the runs, because these values must outlast each server's game.
    std::string order;
    uint32_t gems = 0;
    Server(options).Run([&](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        session.Enter(role);
        Checkout store(game, session);
        store.Order(kSixtyGems);
        ASSERT_EQ(store.orders.size(), 1u);
        order = store.orders[0];
        gems = CountOf(role, kGem);
    });
    Server(options).Run([&](Game& game) {
        // Looked up and not created: this must be the role from the first run, for the order
        // belongs to her.
        Role& role = *game.GetStore().FindRoleNamed("Stella");
        Session& session = game.OpenSession();
        session.Enter(role);
        Checkout store(game, session);
        EXPECT_THAT(store.Pay(kSixtyGems, order), testing::HasSubstr("Success"));
        // Delivery closes the order, so paying it again finds it unknown and adds neither gems nor
        // a payment code.
        EXPECT_THAT(store.Pay(kSixtyGems, order), testing::HasSubstr(std::string(Platform::kPaymentUnknownOrder)));
        EXPECT_THAT(store.payments, ElementsAreArray({0u}));
        EXPECT_GT(CountOf(role, kGem), gems);
        gems = CountOf(role, kGem);
    });
    Server(options).Run([&](Game& game) {
        EXPECT_EQ(CountOf(*game.GetStore().FindRoleNamed("Stella"), kGem), gems) << "delivered once, and kept";
        // No role has entered this session; the payment page is asked without a player. The order
        // must stay unknown after another start, or a repeated payment would deliver twice.
        EXPECT_THAT(Checkout(game, game.OpenSession()).Pay(kSixtyGems, order),
                    testing::HasSubstr(std::string(Platform::kPaymentUnknownOrder)));
    });
}

}  // namespace
}  // namespace Sandbox
