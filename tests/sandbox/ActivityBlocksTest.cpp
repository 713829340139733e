// The list of open activities that the sandbox sends as a player enters: every sample activity of the shop, lottery
// and team events with its block, read back by the client's own reader.
#include <gmock/gmock.h>

#include <algorithm>

#include "features/activity/ActivityMessages.h"
#include "sandbox/activity/records/ActivityBlocks.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/WireBytes.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::Contains;

using ActivityBlocksServer = StoreTest;

// Checks the list in two ways: as bytes, by decoding and encoding it again, and as values, by
// sampling fields of single blocks.
TEST_F(ActivityBlocksServer, TheListAtLoginCarriesEveryKindAndReadsBackAsWritten) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        std::vector<Platform::Bytes> lists;
        Engine::Object listener;
        // The handler must be in place before Enter, which sends the list. It stores the encoded
        // frame, since the message is only a reference passed to the call.
        session.onSend.Add(Engine::Bind(&listener, [&](const GameMsgBase& message) {
            if (message.MsgId() == GameMsg_S2C_SyncAllActivityData::kId) lists.push_back(Testing::FrameOf(message));
        }));
        session.Enter(role);
        // Stops the test here on failure, because lists[0] is read below.
        ASSERT_EQ(lists.size(), 1u);

        // The reader takes a message body, so the frame header is cut off first.
        ReadBuffer bytes(std::vector<uint8_t>(lists[0].begin() + kFrameHeaderSize, lists[0].end()));
        GameMsg_S2C_SyncAllActivityData read;
        read.decodeMessage(bytes);
        // An overrun means that the blocks were shorter than the reader expects, and leftover
        // bytes that they were longer.
        EXPECT_FALSE(bytes.IsOverrun() || bytes.HasRemaining()) << "each block is as long as the reader takes it";
        // Encoding the decoded message must give the same frame, header included, so a field that
        // the reader drops or alters shows up here.
        EXPECT_EQ(Testing::FrameOf(read), lists[0]);
        for (const uint8_t id : {5, 6, 7, 8, 13, 14, 15, 19, 20, 21, 22, 23})
            EXPECT_THAT(read.m_listActivityID, Contains(id)) << int(id);

        EXPECT_EQ(read.m_limitBuy.m_nActivityID, 5);
        EXPECT_EQ(read.m_groupBuy.CurGotRewardList, "00000");
        EXPECT_EQ(read.m_pyramid.CurLeftReceivePos.size(), 10u);
        ASSERT_EQ(read.m_designerStore.m_dicData.size(), 4u) << "each pool, a whole run from its certain reward";
        EXPECT_EQ(read.m_designerStore.m_dicData.at(1).m_nCount, 30u);
        // The stocks add up to 106.
        EXPECT_EQ(read.m_danceParty.MaxCanDraw(), 50 + 30 + 20 + 5 + 1) << "each draw row's stock";
        EXPECT_EQ(read.m_boss.m_nAttackCount, 3) << "the day's attacks";
        // Compared with the game's own clock, as the opening time must still lie ahead.
        EXPECT_GT(read.m_angelBox.m_nOpenRewardTime, game.NowSeconds());
    });
}

}  // namespace
}  // namespace Sandbox
