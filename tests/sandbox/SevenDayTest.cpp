// The sandbox's seven-day event: what is due by login days and stars, the exchange shop's price and limits, and the
// refusals that the client shows.
#include <gmock/gmock.h>

#include "features/activity/ActivityListMessages.h"
#include "features/activity/sevendays/SevenDaysMessages.h"
#include "features/task/TaskMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/SevenDay.h"
#include "sandbox/bag/Inventory.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/WireBytes.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::ElementsAre;

constexpr uint32_t kStar = 41;
constexpr uint32_t kCoin = 42;

/// The result codes of the seven-day replies that reach a session, in order.
class Codes : public Engine::Object {
public:
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            const auto id = GameMsgType(message.MsgId());
            if (id < GameMsgType::MSG_S2C_GetActivitySevenDaysLoginRewardRes ||
                id > GameMsgType::MSG_S2C_ActivitySevenDaysExchangeRes || (static_cast<int>(id) % 2) != 0)
                return;
            const Platform::Bytes frame = Testing::FrameOf(message);
            const size_t body = kFrameHeaderSize;
            codes.push_back(frame[body] | frame[body + 1] << 8 | frame[body + 2] << 16 |
                            uint32_t(frame[body + 3]) << 24);
        }));
    }
    std::vector<uint32_t> codes;
};

using SevenDayServer = StoreTest;

TEST_F(SevenDayServer, RewardsAreDueByTheirRulesAndOffersByTheirLimits) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        Codes heard;
        heard.Listen(session);
        session.Enter(role);
        ASSERT_EQ(RunningSevenDays(game, role), 2u);
        EXPECT_EQ(SevenDaysOf(game, role).m_nLoginDays, 1);

        // One login day: day 1 once, day 2 not yet; no stars for a stamp.
        session.Request(GameMsg_C2S_GetActivitySevenDaysLoginReward::Of(uint8_t(1)));
        session.Request(GameMsg_C2S_GetActivitySevenDaysLoginReward::Of(uint8_t(1)));
        session.Request(GameMsg_C2S_GetActivitySevenDaysLoginReward::Of(uint8_t(2)));
        session.Request(GameMsg_C2S_GetActivitySevenDaysActiveReward::Of(uint8_t(1)));
        EXPECT_THAT(heard.codes, ElementsAre(0u, 666104u, 666103u, 666502u));
        heard.codes.clear();

        // Stars are held, not spent; a stamp is taken once.
        Grant(game, role, {{kStar, 10}});
        session.Request(GameMsg_C2S_GetActivitySevenDaysActiveReward::Of(uint8_t(1)));
        session.Request(GameMsg_C2S_GetActivitySevenDaysActiveReward::Of(uint8_t(1)));
        EXPECT_THAT(heard.codes, ElementsAre(0u, 666104u));
        EXPECT_EQ(CountOf(role, kStar), 10u);
        heard.codes.clear();

        // Offer 3 is daily, one a day, for 30 coins: bought, refused as sold out, and bought again the next day.
        session.Request(GameMsg_C2S_ActivitySevenDaysExchange::Of(uint8_t(3)));
        Grant(game, role, {{kCoin, 60}});
        session.Request(GameMsg_C2S_ActivitySevenDaysExchange::Of(uint8_t(3)));
        session.Request(GameMsg_C2S_ActivitySevenDaysExchange::Of(uint8_t(3)));
        game.Advance(86400);
        session.Request(GameMsg_C2S_ActivitySevenDaysExchange::Of(uint8_t(3)));
        session.Request(GameMsg_C2S_ActivitySevenDaysExchange::Of(uint8_t(99)));
        EXPECT_THAT(heard.codes, ElementsAre(666703u, 0u, 666702u, 0u, 666701u));
        EXPECT_EQ(CountOf(role, kCoin), 0u);
        EXPECT_EQ(SevenDaysOf(game, role).ExchangeOf(3)->m_nExchageCount, 1u) << "the count began again";
        EXPECT_EQ(ActivityListOf(game, role).m_sevenDays.m_nLoginDays, 2) << "a player online past midnight";
    });
}

TEST_F(SevenDayServer, ANewTaskDayOpensAtMidnightWithItsTasksBeforeTheList) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        session.Enter(role);
        ASSERT_EQ(SevenDaysOf(game, role).m_nUnlockTaskIndex, 1);

        // What the player hears at midnight, in order: the second day's tasks, then the list that opens their tab.
        std::vector<std::string> heard;
        Engine::Object listener;
        session.onSend.Add(Engine::Bind(&listener, [&](const GameMsgBase& message) {
            if (message.MsgId() == GameMsg_S2C_Task_UpdateRes::kId) {
                // The seven-day tasks of the sample are 601 to 612; the others count time online.
                for (const TaskInfo& task : static_cast<const GameMsg_S2C_Task_UpdateRes&>(message).m_listTask)
                    if (task.m_nTaskID / 100 == 6) heard.push_back("task " + std::to_string(task.m_nTaskID));
            } else if (message.MsgId() == GameMsg_S2C_SyncAllActivityData::kId) {
                const auto& list = static_cast<const GameMsg_S2C_SyncAllActivityData&>(message);
                heard.push_back("days " + std::to_string(list.m_sevenDays.m_nUnlockTaskIndex));
            }
        }));
        game.Advance(SecondsToMidnight(game) - 1);
        EXPECT_THAT(heard, testing::IsEmpty()) << "nothing before midnight";
        game.Advance(1);
        EXPECT_THAT(heard, ElementsAre("task 604", "task 605", "days 2"));

        // The next midnight opens the third day; the tasks handed out before are not sent again.
        heard.clear();
        game.Advance(SecondsToMidnight(game));
        EXPECT_THAT(heard, ElementsAre("task 606", "task 607", "task 608", "days 3"));
    });
}

}  // namespace
}  // namespace Sandbox
