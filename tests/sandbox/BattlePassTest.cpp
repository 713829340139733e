// The sandbox's battle pass: what a claim grants, what levels cost, the limits of task swaps, and idol experience
// turned into levels, with the refusals that the client shows.
#include <gmock/gmock.h>

#include "features/battlepass/IdolRoadMessages.h"
#include "features/task/TaskRecords.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/battlepass/BattlePass.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/task/Tasks.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/WireBytes.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using namespace Common;
using testing::ElementsAre;

constexpr uint32_t kIdolExp = 19;

/// The result codes of the battle pass's replies that reach a session, in order.
class Codes : public Engine::Object {
public:
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            const auto id = GameMsgType(message.MsgId());
            if (id != GameMsgType::MSG_S2C_ActivityIdolRoad_GetRewardRes &&
                id != GameMsgType::MSG_S2C_ActivityIdolRoad_BuyLevelRes &&
                id != GameMsgType::MSG_S2C_ActivityIdolRoad_RefreshTaskRes)
                return;
            const Platform::Bytes frame = Testing::FrameOf(message);
            const size_t body = kFrameHeaderSize;
            codes.push_back(frame[body] | frame[body + 1] << 8 | frame[body + 2] << 16 |
                            uint32_t(frame[body + 3]) << 24);
        }));
    }
    std::vector<uint32_t> codes;
};

using BattlePassServer = StoreTest;

TEST_F(BattlePassServer, ClaimsLevelsAndSwapsAreChargedAndRefusedByTheirRules) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        Codes heard;
        heard.Listen(session);
        session.Enter(role);
        ASSERT_EQ(RunningBattlePass(game, role), 12u);
        const auto& pass = role.Section<BattlePass>().state;

        // Level 1 has a normal reward; a second claim finds nothing due.
        session.Request(GameMsg_C2S_ActivityIdolRoad_GetReward::Of());
        session.Request(GameMsg_C2S_ActivityIdolRoad_GetReward::Of());
        EXPECT_THAT(heard.codes, ElementsAre(0u, 670802u));
        EXPECT_EQ(pass.GotNormalLv, 1);
        heard.codes.clear();

        // Idol experience lifts the level by the table's thresholds.
        Grant(game, role, {{kIdolExp, 250}});
        EXPECT_EQ(std::tuple(int(pass.Level), pass.Exp), std::tuple(3, 250u));

        // Buying counts levels from the start of the current one; none, too many or too dear is refused.
        const uint32_t gems = Balance(role, CurrencyType::CurrencyType_Gem);
        session.Request(GameMsg_C2S_ActivityIdolRoad_BuyLevel::Of(uint8_t(0)));
        session.Request(GameMsg_C2S_ActivityIdolRoad_BuyLevel::Of(uint8_t(98)));
        session.Request(GameMsg_C2S_ActivityIdolRoad_BuyLevel::Of(uint8_t(97)));
        session.Request(GameMsg_C2S_ActivityIdolRoad_BuyLevel::Of(uint8_t(2)));
        EXPECT_THAT(heard.codes, ElementsAre(671001u, 671001u, 671002u, 0u));
        EXPECT_EQ(std::tuple(int(pass.Level), pass.Exp), std::tuple(5, 400u));
        EXPECT_EQ(Balance(role, CurrencyType::CurrencyType_Gem), gems - 200);
        heard.codes.clear();

        // Three swaps at 0, 10 and 20 gems, then no more; a task the player lacks cannot be swapped.
        const auto held = [&](uint16_t id) {
            const auto& tasks = role.Section<TaskBook>().tasks;
            const auto found = std::ranges::find(tasks, id, &TaskInfo::m_nTaskID);
            return found != tasks.end() && found->m_nState != uint8_t(ETaskState::ETaskState_Destroy);
        };
        const uint32_t before = Balance(role, CurrencyType::CurrencyType_Gem);
        session.Request(GameMsg_C2S_ActivityIdolRoad_RefreshTask::Of(uint16_t(405)));
        for (const uint16_t id : {402, 403, 404}) session.Request(GameMsg_C2S_ActivityIdolRoad_RefreshTask::Of(id));
        EXPECT_THAT(heard.codes, ElementsAre(671301u, 0u, 0u, 671304u))
            << "405 is not held yet; after two swaps no other task is left, and a swapped task never returns";
        EXPECT_FALSE(held(402));
        EXPECT_TRUE(held(405));
        EXPECT_TRUE(held(406));
        EXPECT_EQ(Balance(role, CurrencyType::CurrencyType_Gem), before - 10);
        EXPECT_EQ(pass.RefreshTaskCount, 2);
    });
}

}  // namespace
}  // namespace Sandbox
