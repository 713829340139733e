// The sandbox's dancers' party: draws paid in tickets and taken from the pool's stock, the wish well's coins and the
// steps taken together, the day's dropping dances, and the refusals that the client shows.
#include <gmock/gmock.h>

#include "features/activity/ActivityListMessages.h"
#include "features/activity/danceparty/DancePartyMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/DanceParty.h"
#include "sandbox/activity/records/DanceParty.h"
#include "sandbox/bag/Inventory.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::ElementsAre;

constexpr uint32_t kTicket = 1021;
constexpr uint32_t kCoin = 1022;
constexpr uint32_t kParty = 14;

/// What the party's replies and notices said, in order.
class Heard : public Engine::Object {
public:
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            if (const auto* draw = dynamic_cast<const GameMsg_S2C_ActivityDanceParty_LuckDrawRes*>(&message)) {
                codes.push_back(draw->m_nMsgCode);
                uint32_t n = 0;
                for (const auto& [pos, count] : draw->m_mapStockRecord) n += count;
                drawn.push_back(n);
            }
            if (const auto* wish = dynamic_cast<const GameMsg_S2C_ActivityDanceParty_ThrowCoinRes*>(&message)) {
                codes.push_back(wish->m_nMsgCode);
                progress = wish->m_nWishProgress;
            }
            if (const auto* take = dynamic_cast<const GameMsg_S2C_ActivityDanceParty_GetWishRewardRes*>(&message))
                codes.push_back(take->m_nMsgCode);
            if (dynamic_cast<const GameMsg_S2C_Activity_NotifyDanceReward*>(&message)) ++drops;
        }));
    }
    std::vector<uint32_t> codes;
    std::vector<uint32_t> drawn;
    uint32_t progress = 0;
    int drops = 0;
};

using DancePartyServer = StoreTest;

TEST_F(DancePartyServer, DrawsWishesAndDropsFollowTheRoleState) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        Heard heard;
        heard.Listen(session);
        session.Enter(role);
        ASSERT_EQ(RunningActivityId(game, role, Common::EActivityType::eDancerParty), kParty);
        DancePartyState& party = DancePartyOf(game, role, kParty);
        const int32_t stock = party.record.MaxCanDraw();
        ASSERT_GT(stock, 10);

        // Three tickets: three draws, then none without tickets; never nought nor more than ten at once.
        Grant(game, role, {{kTicket, 3}});
        session.Request(GameMsg_C2S_ActivityDanceParty_LuckDraw::Of(uint8_t(3)));
        session.Request(GameMsg_C2S_ActivityDanceParty_LuckDraw::Of(uint8_t(1)));
        session.Request(GameMsg_C2S_ActivityDanceParty_LuckDraw::Of(uint8_t(0)));
        session.Request(GameMsg_C2S_ActivityDanceParty_LuckDraw::Of(uint8_t(11)));
        EXPECT_THAT(heard.codes, ElementsAre(0u, 671704u, 671702u, 671702u));
        EXPECT_THAT(heard.drawn, ElementsAre(3u, 0u, 0u, 0u));
        EXPECT_EQ(party.record.MaxCanDraw(), stock - 3);
        EXPECT_EQ(CountOf(role, kTicket), 0u);
        heard.codes.clear();

        // The pool gives no more than it holds.
        party.record.m_vecStockCount.assign(party.record.m_vecStockCount.size(), 0);
        party.record.m_vecStockCount[1] = 2;
        Grant(game, role, {{kTicket, 5}});
        session.Request(GameMsg_C2S_ActivityDanceParty_LuckDraw::Of(uint8_t(3)));
        session.Request(GameMsg_C2S_ActivityDanceParty_LuckDraw::Of(uint8_t(2)));
        EXPECT_THAT(heard.codes, ElementsAre(671703u, 0u));
        EXPECT_EQ(party.record.MaxCanDraw(), 0);
        EXPECT_EQ(CountOf(role, kTicket), 3u);
        heard.codes.clear();

        // Coins raise the well; a take collects every step reached, and a second take has nothing.
        session.Request(GameMsg_C2S_ActivityDanceParty_GetWishReward::Of());
        session.Request(GameMsg_C2S_ActivityDanceParty_ThrowCoin::Of(5u));
        Grant(game, role, {{kCoin, 35}});
        session.Request(GameMsg_C2S_ActivityDanceParty_ThrowCoin::Of(35u));
        session.Request(GameMsg_C2S_ActivityDanceParty_ThrowCoin::Of(0u));
        session.Request(GameMsg_C2S_ActivityDanceParty_GetWishReward::Of());
        session.Request(GameMsg_C2S_ActivityDanceParty_GetWishReward::Of());
        EXPECT_THAT(heard.codes, ElementsAre(671706u, 671704u, 0u, 671705u, 0u, 671706u));
        EXPECT_EQ(heard.progress, 35u);
        EXPECT_EQ(party.record.m_nGotWishID, 2) << "steps of 10 and 30 reached, 60 not";

        // The day's first dances drop the party's items, up to its count, and the notice says so.
        party.record.m_nDanceCount = 9;
        const uint32_t tickets = CountOf(role, kTicket);
        DropDancePartyItems(session);
        DropDancePartyItems(session);
        EXPECT_EQ(heard.drops, 1);
        EXPECT_EQ(party.record.m_nDanceCount, 10);
        EXPECT_EQ(CountOf(role, kTicket), tickets + 1);
    });
}

}  // namespace
}  // namespace Sandbox
