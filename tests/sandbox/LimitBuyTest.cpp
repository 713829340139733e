// The sandbox's limited buy and the celebration's mall: offers sold to their limits, counted by the day or over the
// activity, and the refusals that the client shows.
#include <gmock/gmock.h>

#include "core/DateTime.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity.h"
#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/LimitBuy.h"
#include "sandbox/activity/records/LimitBuy.h"
#include "sandbox/bag/Inventory.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using Common::EActivityType;
using testing::ElementsAre;

constexpr uint32_t kGem = 3, kSerum = 1005;
constexpr uint32_t kDay = 86400;
constexpr uint32_t kCelebrationRefusals = 674601;

constexpr uint32_t Refusal(ExchangeRefusal why, uint32_t first = kLimitBuyRefusals) {
    return first + static_cast<uint32_t>(why);
}

using LimitBuyServer = StoreTest;

TEST_F(LimitBuyServer, OffersSellToTheirLimitsByTheDayOrThePeriod) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        std::vector<uint32_t> codes;
        std::vector<ExchangeData> counts;
        session.onSend.Add(Engine::Unowned([&](const GameMsgBase& message) {
            if (const auto* reply = dynamic_cast<const GameMsg_S2C_OnLimitBuyExchangeRes*>(&message)) {
                codes.push_back(reply->m_nMsgCode);
                counts.push_back(reply->m_ExchangeData);
            }
        }));
        session.Enter(role);
        const uint32_t activity = RunningActivityId(game, role, EActivityType::eLimitbuy);
        ASSERT_NE(activity, 0u);
        ASSERT_TRUE(Take(game, role, {{kGem, CountOf(role, kGem)}}));
        Grant(game, role, {{kGem, 260}});
        const uint32_t serum = CountOf(role, kSerum);

        // Offer 1: five serums for 30 gems, three a day. Two, then two more than are left, then the last one.
        for (const uint32_t count : {2u, 2u, 1u, 0u})
            session.Request(GameMsg_C2S_OnLimitBuyExchange::Of(uint8_t(1), count));
        EXPECT_THAT(codes,
                    ElementsAre(0u, Refusal(ExchangeRefusal::LimitReached), 0u, Refusal(ExchangeRefusal::BadCount)));
        EXPECT_EQ(counts[2].m_nExchageCount, 3u);
        EXPECT_EQ(CountOf(role, kSerum), serum + 15);
        EXPECT_EQ(CountOf(role, kGem), 170u);

        // Yesterday's count no longer holds.
        ExchangeCountsOf(role, activity)[1].m_nOpenTime -= kDay;
        codes.clear();
        session.Request(GameMsg_C2S_OnLimitBuyExchange::Of(uint8_t(1), 3u));
        EXPECT_THAT(codes, ElementsAre(0u));
        EXPECT_EQ(counts.back().m_nExchageCount, 3u);

        // Offer 2 counts over the activity, under its begin, where the client looks; 60 gems each.
        codes.clear();
        session.Request(GameMsg_C2S_OnLimitBuyExchange::Of(uint8_t(2), 1u));
        session.Request(GameMsg_C2S_OnLimitBuyExchange::Of(uint8_t(2), 1u));
        EXPECT_THAT(codes, ElementsAre(0u, Refusal(ExchangeRefusal::CannotPay))) << "20 gems left";
        const auto begin =
            Common::DateTime::TryParse(Common::Config_t_activity::Instance()->GetConfig(activity)->f_BeginDate);
        ASSERT_TRUE(begin);
        EXPECT_EQ(counts.back().m_nOpenTime, 0u) << "a refusal counts nothing";
        EXPECT_EQ(ExchangeCountsOf(role, activity)[2].m_nOpenTime,
                  uint32_t(Common::Utility::ConvertTime::Stamp(*begin)));
        EXPECT_EQ(ExchangeCountsOf(role, activity)[2].m_nExchageCount, 1u);

        // An offer the activity lacks.
        codes.clear();
        session.Request(GameMsg_C2S_OnLimitBuyExchange::Of(uint8_t(99), 1u));
        EXPECT_THAT(codes, ElementsAre(Refusal(ExchangeRefusal::NoSuchOffer)));
    });
}

TEST_F(LimitBuyServer, TheMallSellsAnOfferOnlyToItsSexAndWhileItRuns) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        session.Enter(role);
        Grant(game, role, {{1025, 1000}});
        const auto sell = [&](uint8_t id) {
            return ExchangeOffer(game, role, EActivityType::eCelebrationMallExchange, id, 1, kCelebrationRefusals);
        };
        // The mall's first offer is a boy's, its second a girl's; Stella is a girl.
        EXPECT_EQ(sell(1).code, Refusal(ExchangeRefusal::NoSuchOffer, kCelebrationRefusals));
        const ExchangeOutcome bought = sell(2);
        EXPECT_EQ(bought.code, 0u);
        EXPECT_EQ(bought.reward.m_nItemID, 50402u);
        EXPECT_EQ(sell(2).code, Refusal(ExchangeRefusal::LimitReached, kCelebrationRefusals));

        // Once the activities have ended, nothing is sold.
        game.Advance(13 * kDay);
        EXPECT_EQ(sell(3).code, Refusal(ExchangeRefusal::NotRunning, kCelebrationRefusals));
    });
}

}  // namespace
}  // namespace Sandbox
