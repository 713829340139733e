// The sandbox's pyramid and boss fight: prices that rise draw by draw, a reset only once all is won, gifts sold to
// their limit, attacks within the day's count, steps taken once below their blood, and the bag and blood told before
// each reply.
#include <gmock/gmock.h>

#include "features/activity/boss/BossMessages.h"
#include "features/activity/pyramid/PyramidMessages.h"
#include "sandbox/activity/Boss.h"
#include "sandbox/activity/Pyramid.h"
#include "sandbox/activity/records/Boss.h"
#include "sandbox/activity/records/Pyramid.h"
#include "sandbox/bag/Inventory.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/WireBytes.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::Each;
using testing::ElementsAre;

constexpr uint32_t kKey = 1023;
constexpr uint32_t kPyramid = 8;
constexpr uint32_t kBoss = 22;
constexpr uint32_t kSmallKeys = 5101;
constexpr uint32_t kBigKeys = 5102;

/// The ids of what a session is sent, and the result codes of the pyramid's and the boss's replies, in order.
class Heard : public Engine::Object {
public:
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            const auto id = GameMsgType(message.MsgId());
            ids.push_back(id);
            if (id != GameMsgType::MSG_S2C_ActivityPyramid_DrawRes &&
                id != GameMsgType::MSG_S2C_ActivityPyramid_ResetRes &&
                id != GameMsgType::MSG_S2C_OnActivityBossAttackRes &&
                id != GameMsgType::MSG_S2C_OnActivityBossGetRewardRes)
                return;
            const Platform::Bytes frame = Testing::FrameOf(message);
            const size_t body = kFrameHeaderSize;
            codes.push_back(frame[body] | frame[body + 1] << 8 | frame[body + 2] << 16 |
                            uint32_t(frame[body + 3]) << 24);
        }));
    }
    /// Whether one of `first` was sent before the last `then` and after the `then` before it. Other news, such as
    /// an achievement's count that a reward moves, may come between.
    bool SentBefore(std::initializer_list<GameMsgType> first, GameMsgType then) const {
        size_t last = ids.size();
        while (last-- > 0 && ids[last] != then) {
        }
        if (last >= ids.size()) return false;
        for (size_t i = last; i-- > 0 && ids[i] != then;) {
            if (std::ranges::count(first, ids[i]) != 0) return true;
        }
        return false;
    }
    std::vector<GameMsgType> ids;
    std::vector<uint32_t> codes;
};

using PyramidBossServer = StoreTest;

TEST_F(PyramidBossServer, ThePyramidIsDrawnOutAtRisingPricesAndResetOnlyWhenEmpty) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        Heard heard;
        heard.Listen(session);
        session.Enter(role);

        session.Request(GameMsg_C2S_ActivityPyramid_Draw());
        session.Request(GameMsg_C2S_ActivityPyramid_Reset());
        EXPECT_THAT(heard.codes, ElementsAre(669903u, 670101u)) << "no keys; nothing to reset yet";
        heard.codes.clear();

        // The ten prices of the sample add up to 31 keys; the eleventh draw finds nothing left.
        Grant(game, role, {{kKey, 40}});
        for (int draw = 0; draw < 10; ++draw) session.Request(GameMsg_C2S_ActivityPyramid_Draw());
        EXPECT_THAT(heard.codes, Each(0u));
        EXPECT_EQ(heard.codes.size(), 10u);
        EXPECT_TRUE(heard.SentBefore({GameMsgType::MSG_S2C_Item_Update, GameMsgType::MSG_S2C_RefreshCurrency},
                                     GameMsgType::MSG_S2C_ActivityPyramid_DrawRes))
            << "the reward is in the bag before the reply";
        EXPECT_EQ(CountOf(role, kKey), 40u - 31u);
        EXPECT_EQ(PyramidOf(role, kPyramid).won, 0x3ff);
        heard.codes.clear();

        session.Request(GameMsg_C2S_ActivityPyramid_Draw());
        session.Request(GameMsg_C2S_ActivityPyramid_Reset());
        session.Request(GameMsg_C2S_ActivityPyramid_Draw());
        EXPECT_THAT(heard.codes, ElementsAre(669902u, 0u, 0u));
        EXPECT_EQ(PyramidOf(role, kPyramid).draws, 1);
        EXPECT_EQ(CountOf(role, kKey), 40u - 31u - 1u) << "the first price again";
    });
}

TEST_F(PyramidBossServer, APyramidGiftWithALimitSellsOutAndOneWithoutNever) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        for (int bought = 0; bought < 3; ++bought) {
            EXPECT_FALSE(IsPyramidGiftSoldOut(game, role, kSmallKeys));
            DeliverPyramidGift(game, role, kSmallKeys);
            DeliverPyramidGift(game, role, kBigKeys);
        }
        EXPECT_TRUE(IsPyramidGiftSoldOut(game, role, kSmallKeys));
        EXPECT_FALSE(IsPyramidGiftSoldOut(game, role, kBigKeys));
        EXPECT_EQ(CountOf(role, kKey), 3u * 3u + 3u * 10u);
        EXPECT_EQ(PyramidOf(role, kPyramid).bought.at(kSmallKeys), 3u);
    });
}

TEST_F(PyramidBossServer, TheBossTakesTheDaysAttacksAndGivesEachReachedStepOnce) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        Heard heard;
        heard.Listen(session);
        session.Enter(role);
        const auto list = std::ranges::find(heard.ids, GameMsgType::MSG_S2C_SyncAllActivityData);
        EXPECT_NE(std::find(list, heard.ids.end(), GameMsgType::MSG_S2C_SyncActivityBossBlood), heard.ids.end())
            << "the blood follows the list as the player enters";

        // Reached, but the player has not attacked yet.
        BossBloodOf(game, kBoss) = 85000;
        session.Request(GameMsg_C2S_OnActivityBossGetReward::Of(uint8_t(1)));
        session.Request(GameMsg_C2S_OnActivityBossAttack::Of(uint8_t(0)));
        EXPECT_TRUE(heard.SentBefore({GameMsgType::MSG_S2C_SyncActivityBossBlood},
                                     GameMsgType::MSG_S2C_OnActivityBossAttackRes));
        for (int attack = 0; attack < 3; ++attack) session.Request(GameMsg_C2S_OnActivityBossAttack::Of(uint8_t(1)));
        EXPECT_THAT(heard.codes, ElementsAre(675302u, 0u, 0u, 0u, 675103u)) << "three attacks a day";
        EXPECT_LE(BossBloodOf(game, kBoss), 85000u - 3u * 3000u);
        heard.codes.clear();

        session.Request(GameMsg_C2S_OnActivityBossGetReward::Of(uint8_t(1)));
        session.Request(GameMsg_C2S_OnActivityBossGetReward::Of(uint8_t(1)));
        session.Request(GameMsg_C2S_OnActivityBossGetReward::Of(uint8_t(3)));
        session.Request(GameMsg_C2S_OnActivityBossGetReward::Of(uint8_t(9)));
        session.Request(GameMsg_C2S_OnActivityBossAttack::Of(uint8_t(7)));
        EXPECT_THAT(heard.codes, ElementsAre(0u, 675304u, 675302u, 675301u, 675103u));
        EXPECT_THAT(BossFightOf(game, role, kBoss).m_setGotRewards, ElementsAre(1));

        // A new day gives the attacks again; a beaten boss takes none.
        game.Advance(86400);
        BossBloodOf(game, kBoss) = 0;
        session.Request(GameMsg_C2S_OnActivityBossAttack::Of(uint8_t(7)));
        session.Request(GameMsg_C2S_OnActivityBossAttack::Of(uint8_t(2)));
        EXPECT_THAT(heard.codes, ElementsAre(0u, 675304u, 675302u, 675301u, 675103u, 675104u, 675105u));
        EXPECT_EQ(BossFightOf(game, role, kBoss).m_nAttackCount, 3);
    });
}

}  // namespace
}  // namespace Sandbox
