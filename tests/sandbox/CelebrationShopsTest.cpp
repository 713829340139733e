// The sandbox's celebration shop and points mall: an offer's price, its limit of the day or of the period, the sex it
// is offered to, and the refusals that the client shows.
#include <gmock/gmock.h>

#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "sandbox/activity/records/LimitBuy.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::ElementsAre;

constexpr uint32_t kCoin = 1024;
constexpr uint32_t kPoint = 1025;

/// The codes of the two shops' replies, in order.
class Heard : public Engine::Object {
public:
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            if (const auto* shop = dynamic_cast<const GameMsg_S2C_OnACelebrationExchangeRes*>(&message))
                codes.push_back(shop->m_nMsgCode);
            if (const auto* mall = dynamic_cast<const GameMsg_S2C_OnAIntegralMallExchangeRes*>(&message))
                codes.push_back(mall->m_nMsgCode);
        }));
    }
    std::vector<uint32_t> codes;
};

using CelebrationServer = StoreTest;

TEST_F(CelebrationServer, OffersSellWithinTheirLimitsForTheirPrice) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        role.Section<Profile>().sex = Common::SexType::Girl;
        Session& session = game.OpenSession();
        Heard heard;
        heard.Listen(session);
        session.Enter(role);

        // Offer 1 of the shop: 10 coins a unit, 5 a day, with 500 gold as its gift.
        Grant(game, role, {{kCoin, 75}});
        session.Request(GameMsg_C2S_OnACelebrationExchange::Of(uint8_t(1), 3u));
        session.Request(GameMsg_C2S_OnACelebrationExchange::Of(uint8_t(1), 3u));
        session.Request(GameMsg_C2S_OnACelebrationExchange::Of(uint8_t(1), 0u));
        session.Request(GameMsg_C2S_OnACelebrationExchange::Of(uint8_t(9), 1u));
        session.Request(GameMsg_C2S_OnACelebrationExchange::Of(uint8_t(2), 2u));
        EXPECT_THAT(heard.codes, ElementsAre(0u, 674604u, 674603u, 674602u, 674605u));
        EXPECT_EQ(CountOf(role, kCoin), 45u);
        EXPECT_EQ(ExchangeCountsOf(role, 20).at(1).m_nExchageCount, 3u);
        heard.codes.clear();

        // The day's count starts again the next day.
        game.Advance(86400);
        session.Request(GameMsg_C2S_OnACelebrationExchange::Of(uint8_t(1), 4u));
        EXPECT_THAT(heard.codes, ElementsAre(0u));
        EXPECT_EQ(ExchangeCountsOf(role, 20).at(1).m_nExchageCount, 4u);
        heard.codes.clear();

        // The mall's offer 1 is a boy's; offer 2, a girl's, sells once in the period.
        Grant(game, role, {{kPoint, 700}});
        session.Request(GameMsg_C2S_OnAIntegralMallExchange::Of(uint8_t(1), 1u));
        session.Request(GameMsg_C2S_OnAIntegralMallExchange::Of(uint8_t(2), 1u));
        session.Request(GameMsg_C2S_OnAIntegralMallExchange::Of(uint8_t(2), 1u));
        EXPECT_THAT(heard.codes, ElementsAre(674602u, 0u, 674604u));
        EXPECT_EQ(CountOf(role, kPoint), 400u);
    });
}

}  // namespace
}  // namespace Sandbox
