// The training camp's sandbox: a start names a training song, friends who have not assisted and no more than three of
// them, from the capital; the round it starts is danced alone and leaves the song's record; rewards wait for S grades.
#include <gmock/gmock.h>

#include "dance/DanceMessages.h"
#include "features/traincamp/TrainCampMessages.h"
#include "sandbox/friend/Friends.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;

class TrainCamp : public StoreTest {};

/// What the session was sent of the training camp and its round.
struct Replies {
    // The handler holds this object's address, so a copy would hear nothing and the object must
    // stay where it was built while the session sends.
    explicit Replies(Session& session) {
        session.onSend.Add(Engine::Bind(&session, [this](const GameMsgBase& message) {
            if (const auto* start = dynamic_cast<const GameMsg_S2C_TrainCamp_StartMusicRes*>(&message))
                starts.push_back(*start);
            if (const auto* reward = dynamic_cast<const GameMsg_S2C_TrainCamp_GetThemeRewardRes*>(&message))
                rewardCode = reward->m_nMsgCode;
            if (const auto* songs = dynamic_cast<const GameMsg_S2C_TrainCamp_GetMusicInfoRes*>(&message))
                records = songs->m_listInfos;
            if (dynamic_cast<const GameMsg_S2C_EnterDancingScene*>(&message)) ++entered;
            if (dynamic_cast<const GameMsg_S2C_EndDancing*>(&message)) ++ended;
        }));
    }
    std::vector<GameMsg_S2C_TrainCamp_StartMusicRes> starts;
    // Empty until a reward reply arrives, and an empty optional equals no code, so a missing reply
    // fails the comparison.
    std::optional<uint32_t> rewardCode;
    std::vector<TrainCampMusicInfo> records;
    int entered = 0;
    int ended = 0;
};

GameMsg_C2S_TrainCamp_StartMusic Start(int16_t album, uint8_t order, std::vector<uint32_t> assistants = {}) {
    GameMsg_C2S_TrainCamp_StartMusic start;
    start.m_nAlbumID = album;
    start.m_nOrderID = order;
    // The map is keyed by role id, so an id given twice counts as one assistant.
    for (const uint32_t id : assistants) start.m_mapAssistPlayer[id] = 1;
    return start;
}

TEST_F(TrainCamp, AStartIsRefusedWhatThePlayerCannotAskAndARoundLeavesTheSongsRecord) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        Role& friendRole = game.CreateRole("Juniper");
        Role& stranger = game.CreateRole("Orion");
        Befriend(game, mira, friendRole);
        Session& session = game.OpenSession();
        Replies replies(session);
        session.Enter(mira);

        // Needs at least one reply. Each code expected below differs from the one before it, so a
        // request left unanswered would show the old code and fail.
        const auto lastCode = [&] { return replies.starts.back().m_nMsgCode; };
        session.Request(Start(11, 9));
        EXPECT_EQ(lastCode(), 718401u) << "no such song";
        session.Request(Start(11, 1, {stranger.id}));
        EXPECT_EQ(lastCode(), 718403u) << "not a friend";
        // Ids 5, 6 and 7 were never befriended, so this list breaks two rules; 718405 shows that
        // the number is judged before the friendship.
        session.Request(Start(11, 1, {friendRole.id, 5, 6, 7}));
        EXPECT_EQ(lastCode(), 718405u) << "four assistants";

        // Juniper was also named in the refused start above; success here shows that a refusal
        // doesn't use up a friend's assistance.
        session.Request(Start(11, 1, {friendRole.id}));
        EXPECT_EQ(lastCode(), 0u);
        EXPECT_THAT(replies.starts.back().m_setAssistPlayer, testing::ElementsAre(friendRole.id));
        // It names no assistants, so only the round already begun can be the reason for the
        // refusal.
        session.Request(Start(11, 2));
        EXPECT_EQ(lastCode(), 718406u) << "a round is under way";

        // Mira's session is the only one opened, so one request is enough to enter the dance and
        // one more to end it.
        session.Request(GameMsg_C2S_WaitToStart{});
        EXPECT_EQ(replies.entered, 1);
        session.Request(GameMsg_C2S_WaitToEnd{});
        EXPECT_EQ(replies.ended, 1);

        // Only song 1 was danced; the refused start of song 2 must leave no record.
        session.Request(GameMsg_C2S_TrainCamp_GetMusicInfo::Of(int16_t{11}));
        ASSERT_EQ(replies.records.size(), 1u);
        EXPECT_EQ(replies.records.front().m_nOrderID, 1);
        // The round is over, so 718406 no longer applies; Juniper helped with song 1, and the
        // limit holds for song 2 as well.
        session.Request(Start(11, 2, {friendRole.id}));
        EXPECT_EQ(lastCode(), 718404u) << "a friend assists once";

        session.Request(GameMsg_C2S_TrainCamp_GetThemeReward::Of(uint8_t{1}, uint8_t{0}));
        EXPECT_EQ(replies.rewardCode, 718003u) << "no S yet";
        // Only the second argument changes, from 0 to 7, and the refusal changes with it.
        session.Request(GameMsg_C2S_TrainCamp_GetThemeReward::Of(uint8_t{1}, uint8_t{7}));
        EXPECT_EQ(replies.rewardCode, 718001u);
    });
}

}  // namespace
}  // namespace Sandbox
