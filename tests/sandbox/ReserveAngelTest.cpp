// The sandbox's reserve discount and angel box: who may reserve and buy, at which step of price, and the refusals that
// the client shows; the box's day limit, its codes and pool, and the draw at midnight that pays the winner.
#include <gmock/gmock.h>

#include "features/activity/angelbox/AngelBoxMessages.h"
#include "features/activity/reservediscount/ReserveDiscountMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/AngelBox.h"
#include "sandbox/activity/ReserveDiscount.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Wallet.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::ElementsAre;

constexpr uint32_t kReservation = 5401;
constexpr uint32_t kAngelBox = 5501;
constexpr uint32_t kGem = 3;
constexpr uint32_t kDay = 24 * 60 * 60;

/// What the reserve discount and the angel box tell one session, in order.
class Heard : public Engine::Object {
public:
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            const auto id = message.MsgId();
            if (id == GameMsg_S2C_ReserveDiscount_BuyRes::kId)
                lines.push_back("buy " + std::to_string(As<GameMsg_S2C_ReserveDiscount_BuyRes>(message).m_nMsgCode));
            if (id == GameMsg_S2C_ReserveDiscount_SyncProcessNum::kId)
                lines.push_back(
                    "reserved " +
                    std::to_string(As<GameMsg_S2C_ReserveDiscount_SyncProcessNum>(message).m_nProcessNumber));
            if (id == GameMsg_S2C_ActivityAngelBox_NotifyNewCode::kId) {
                const auto& code = As<GameMsg_S2C_ActivityAngelBox_NotifyNewCode>(message);
                lines.push_back("code " + std::to_string(code.m_nNewCode) + " pool " +
                                std::to_string(code.m_nCurrentGemCount));
            }
            if (id == GameMsg_S2C_ActivityAngelBox_GetGemCountRes::kId) {
                const auto& pool = As<GameMsg_S2C_ActivityAngelBox_GetGemCountRes>(message);
                lines.push_back("pool " + std::to_string(pool.m_nCurrentGemCount) + " of " +
                                std::to_string(pool.m_nCurrentCodeTotalCount));
            }
            if (id == GameMsg_S2C_ActivityAngelBox_GetCodeRes::kId)
                codes = As<GameMsg_S2C_ActivityAngelBox_GetCodeRes>(message);
        }));
    }
    template <class Msg>
    static const Msg& As(const GameMsgBase& message) {
        return static_cast<const Msg&>(message);
    }
    std::vector<std::string> lines;
    GameMsg_S2C_ActivityAngelBox_GetCodeRes codes;
};

using ReserveAngelServer = StoreTest;

TEST_F(ReserveAngelServer, OnlyWhoReservedBuysAndAtTheStepTheReservationsReached) {
    Server(options).Run([](Game& game) {
        Role& stella = game.CreateRole("Stella");
        Role& nova = game.CreateRole("Nova");
        Session& first = game.OpenSession();
        Session& second = game.OpenSession();
        first.Enter(stella);
        second.Enter(nova);
        Heard heard, others;
        heard.Listen(first);
        others.Listen(second);

        // A reservation is paid once, and everyone hears the new count.
        EXPECT_EQ(ReservationRefusal(game, stella, kReservation), 0u);
        DeliverReservation(game, stella, kReservation);
        EXPECT_EQ(ReservationRefusal(game, stella, kReservation), 674007u) << "reserved already";
        EXPECT_EQ(ReserveDiscountOf(stella, 19).RechargeID, kReservation);
        EXPECT_THAT(others.lines, ElementsAre("reserved 1"));
        first.Request(GameMsg_C2S_ReserveDiscount_Buy::Of());
        EXPECT_THAT(heard.lines, ElementsAre("reserved 1", "buy 674005")) << "not on sale while reserving";
        heard.lines.clear();

        // On sale three days later: who did not reserve cannot buy, and the price is the first step's, 800 gems.
        game.Advance(SecondsToMidnight(game) + 2 * kDay + 60);
        EXPECT_EQ(ReservationRefusal(game, nova, kReservation), 674006u) << "reservations have closed";
        second.Request(GameMsg_C2S_ReserveDiscount_Buy::Of());
        first.Request(GameMsg_C2S_ReserveDiscount_Buy::Of());
        AddCurrency(game, stella, Common::CurrencyType::CurrencyType_Gem, 1000);
        const uint32_t gems = CountOf(stella, kGem);
        first.Request(GameMsg_C2S_ReserveDiscount_Buy::Of());
        first.Request(GameMsg_C2S_ReserveDiscount_Buy::Of());
        EXPECT_THAT(others.lines, ElementsAre("reserved 1", "buy 674002"));
        EXPECT_THAT(heard.lines, ElementsAre("buy 674004", "buy 0", "buy 674003"));
        EXPECT_EQ(CountOf(stella, kGem), gems - 800);
        EXPECT_NE(ReserveDiscountOf(stella, 19).BuyTime, 0u);
    });
}

TEST_F(ReserveAngelServer, TheBoxSellsItsDaysLimitAndTheDrawAtMidnightPaysTheWinningCode) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        session.Enter(role);
        Heard heard;
        heard.Listen(session);

        // Each box brings a code and pours 100 gems into the pool of 10000; three a day.
        const uint32_t gifts = CountOf(role, 2003);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(AngelBoxRefusal(game, role, kAngelBox), 0u);
            DeliverAngelBox(game, role, kAngelBox);
        }
        EXPECT_EQ(AngelBoxRefusal(game, role, kAngelBox), 52302u) << "the day's limit";
        session.Request(GameMsg_C2S_ActivityAngelBox_GetGemCount::Of());
        EXPECT_THAT(heard.lines,
                    ElementsAre("code 1 pool 10100", "code 2 pool 10200", "code 3 pool 10300", "pool 10300 of 3"));
        EXPECT_EQ(CountOf(role, 2003), gifts + 3) << "each box's reward";

        // Three codes reach the first tier: one winner takes the whole pool. The next day starts afresh.
        const uint32_t gems = CountOf(role, kGem);
        game.Advance(SecondsToMidnight(game) + 1);
        session.Request(GameMsg_C2S_ActivityAngelBox_GetCode::Of());
        EXPECT_THAT(heard.codes.m_setCurrentLotteryCode, testing::IsEmpty());
        EXPECT_THAT(heard.codes.m_setLastLotteryCode, ElementsAre(1u, 2u, 3u));
        ASSERT_EQ(heard.codes.m_setWinningCode.size(), 1u);
        EXPECT_THAT(heard.codes.m_setLastLotteryCode, testing::Contains(heard.codes.m_setWinningCode.front()));
        EXPECT_EQ(CountOf(role, kGem), gems + 10300);
        EXPECT_EQ(AngelBoxRefusal(game, role, kAngelBox), 0u);
        heard.lines.clear();
        session.Request(GameMsg_C2S_ActivityAngelBox_GetGemCount::Of());
        EXPECT_THAT(heard.lines, ElementsAre("pool 10000 of 0"));
    });
}

}  // namespace
}  // namespace Sandbox
