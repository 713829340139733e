/*
 * Plays the server for ClientTrainCamp: a test sends a request, hands the reply to its processer
 * with Reply(), and reads the stored records, the red point and the events. Most replies do not
 * say which theme or album they answer, so the client matches them to its requests in sending
 * order, and a test must send before it replies. The last tests leave the camp and check how a
 * cell's percentage is read and turned into a grade's score.
 */
#include "features/traincamp/ClientTrainCamp.h"

#include <gmock/gmock.h>

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "dance/GradeScore.h"
#include "dance/MusicData.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "data/tables/Config_t_traincamp_album.h"
#include "data/tables/Config_t_traincamp_theme.h"
#include "features/traincamp/TrainCampEvents.h"
#include "features/traincamp/TrainCampMessages.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "ui/reddot/ClientRedPoint.h"

namespace {

using namespace Modules;
using namespace Modules::Client;
using namespace Modules::Network;

// Dispatches under the message's own id and skips the encoding. The client's records can be
// checked as soon as it returns, while the tests call Step() before they count events.
template <class Msg>
void Reply(const Msg& msg) {
    NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(msg);
}

// The reply has room for the taken rewards and the albums but for no theme, so the theme comes
// from the request sent before it.
GameMsg_S2C_TrainCamp_GetAlbumInfoRes AlbumReply(std::vector<uint8_t> taken, std::vector<TrainCampAlbumInfo> albums) {
    GameMsg_S2C_TrainCamp_GetAlbumInfoRes reply;
    reply.m_setReward = std::move(taken);
    reply.m_listInfos = std::move(albums);
    return reply;
}

class ClientTrainCampTest : public Testing::ClientSystemsTest {
protected:
    // Both tables are written as text: the first string names the columns, semicolons part the
    // cells and bars part the items of a list. The member initializers below have already run
    // here, so the subscribed handler counts up from 0.
    ClientTrainCampTest() {
        // Theme 1 has two albums and targets 3, 6 and 9; theme 2 has one album.
        Testing::GivenTable<Config_t_traincamp_theme>(
            {"f_ThemeID;f_ThemeName_old;f_AlbumList;f_UnlockLevel;f_RewardConditions;f_RewardMale;f_RewardFemale",
             "1;A;11|12;1;3|6|9;1,1|1,2|1,3;2,1|2,2|2,3", "2;B;21;1;1;1,1;2,1"});
        Testing::GivenTable<Config_t_traincamp_album>({"f_AlbumID;f_AlbumCover", "11;1", "12;2", "21;1"});
        Clients().CRedPoint().Init();
        Events().Subscribe<Event::GetAlbumInfoResEventArgs>(Unowned([this] { ++albumEvents; }));
    }

    /// Asks for theme 1's records and answers with the given ones.
    void GivenTheme1(std::vector<uint8_t> taken, uint8_t sIn11, uint8_t sIn12) {
        // Forgets earlier requests. Without it a theme already asked for would just fire its
        // event, no request would be waiting, and the reply's rewards would be filed under no
        // theme. That matters to tests that call this more than once.
        camp.ClearReqID();
        camp.SendMsgGetAlbumInfo(1);
        Reply(AlbumReply(std::move(taken), {{11, 0, sIn11, 0, 0}, {12, 0, sIn12, 0, 0}}));
    }

    uint32_t RewardDots() const { return Clients().CRedPoint().RootNum(SystemType::TrainCampSystem); }

    ClientTrainCamp& camp = Clients().CTrainCamp();
    int albumEvents = 0;
};

// Theme 2 is asked for first, so the first reply is filed under it and the second under theme 1.
// Each reply fires one event.
TEST_F(ClientTrainCampTest, AlbumRecordsAreFiledUnderTheThemesInTheOrderTheyWereAskedFor) {
    camp.SendMsgGetAlbumInfo(2);
    camp.SendMsgGetAlbumInfo(1);
    Reply(AlbumReply({0}, {{21, 1, 1, 0, 0}}));
    Reply(AlbumReply({1, 2}, {{11, 2, 2, 1, 1}}));
    EXPECT_THAT(*camp.GetThemeRewardList(2), testing::ElementsAre(0));
    EXPECT_THAT(*camp.GetThemeRewardList(1), testing::ElementsAre(1, 2));
    EXPECT_EQ(camp.GetAlbumInfo(11)->m_nSCount, 2);
    Step();
    EXPECT_EQ(albumEvents, 2);

    camp.SendMsgGetAlbumInfo(1);
    Step();
    EXPECT_EQ(albumEvents, 3) << "a theme already asked for fires its event from what is known";

    // No request is waiting now. Albums carry their own ids, so album 21 is still updated to 7 S,
    // but the reward 5 has no theme to go to and is dropped.
    Reply(AlbumReply({5}, {{21, 1, 7, 0, 0}}));
    EXPECT_EQ(camp.GetAlbumInfo(21)->m_nSCount, 7) << "a reply that nobody asked for still brings its albums";
    EXPECT_THAT(*camp.GetThemeRewardList(2), testing::ElementsAre(0)) << "but files its rewards under no theme";
}

// The counts arrive as single bytes, and 200 + 100 = 300 does not fit in one; a sum kept in a byte
// would wrap to 44.
TEST_F(ClientTrainCampTest, AThemesSCountIsCountedWide) {
    GivenTheme1({}, 200, 100);
    EXPECT_EQ(camp.GetThemeAllSCount(1), 300u);
    EXPECT_EQ(camp.GetThemeAllSCount(9), 0u) << "a theme without a row";
}

// The targets 3, 6 and 9 belong to rewards 0, 1 and 2. With {0} taken the next one is reward 1, so
// 4 S give no dot and 6 S do. With {1} taken, 8 S give none, although reward 0 was never taken and
// needs just 3. With all three taken there is no next reward.
TEST_F(ClientTrainCampTest, TheRewardDotLooksOnlyAtTheRewardAfterTheHighestTaken) {
    struct Case {
        std::vector<uint8_t> taken;
        uint8_t sGrades;
        uint32_t dots;
    };
    for (const Case& c :
         {Case{{0}, 4, 0}, Case{{0}, 6, 1}, Case{{0, 1, 2}, 9, 0}, Case{{1}, 8, 0}, Case{{1}, 9, 1}, Case{{}, 3, 1}}) {
        GivenTheme1(c.taken, c.sGrades, 0);
        EXPECT_EQ(RewardDots(), c.dots) << c.taken.size() << " taken, " << int{c.sGrades} << " S";
    }
}

// The same reward is confirmed twice, and the second success must not add another 1 to the list.
// With 6 S the next reward needs 9, so the dot is gone as well.
TEST_F(ClientTrainCampTest, ATakenRewardJoinsItsThemeOnce) {
    GivenTheme1({0}, 6, 0);
    camp.SendMsgGetAlbumReward(1, 1);
    Reply(GameMsg_S2C_TrainCamp_GetThemeRewardRes::Of(0u));
    camp.SendMsgGetAlbumReward(1, 1);
    Reply(GameMsg_S2C_TrainCamp_GetThemeRewardRes::Of(0u));
    EXPECT_THAT(*camp.GetThemeRewardList(1), testing::ElementsAre(0, 1));
    EXPECT_EQ(RewardDots(), 0u);

    camp.SendMsgGetAlbumReward(1, 2);
    Reply(GameMsg_S2C_TrainCamp_GetThemeRewardRes::Of(718003u));
    EXPECT_THAT(*camp.GetThemeRewardList(1), testing::ElementsAre(0, 1)) << "a refusal changes nothing";
}

// A reply updates the songs it names and leaves the rest: song 1 goes from 100 to 300 and song 2
// keeps 900. Songs are numbered within an album, so song 1 of album 12 is still unknown.
TEST_F(ClientTrainCampTest, SongRecordsAreMergedIntoTheAlbumThatTheirRequestAskedFor) {
    camp.SendMsgGetMusicInfo(11);
    Reply(GameMsg_S2C_TrainCamp_GetMusicInfoRes::Of(
        std::vector<TrainCampMusicInfo>{{1, false, false, 100, 4}, {2, true, true, 900, 1}}));
    camp.ClearReqID();
    camp.SendMsgGetMusicInfo(11);
    Reply(GameMsg_S2C_TrainCamp_GetMusicInfoRes::Of(std::vector<TrainCampMusicInfo>{{1, true, false, 300, 3}}));
    EXPECT_EQ(camp.GetAlbumMusicData(11, 1)->m_nMaxScore, 300);
    EXPECT_EQ(camp.GetAlbumMusicData(11, 2)->m_nMaxScore, 900) << "a record left out of a reply stays";
    EXPECT_FALSE(camp.GetAlbumMusicData(12, 1));

    // Two albums asked for at once: each reply goes to its own album, and a reward to its own theme.
    camp.SendMsgGetMusicInfo(13);
    camp.SendMsgGetMusicInfo(14);
    Reply(GameMsg_S2C_TrainCamp_GetMusicInfoRes::Of(std::vector<TrainCampMusicInfo>{{1, true, false, 500, 3}}));
    Reply(GameMsg_S2C_TrainCamp_GetMusicInfoRes::Of(std::vector<TrainCampMusicInfo>{{1, true, false, 700, 3}}));
    ASSERT_TRUE(camp.GetAlbumMusicData(13, 1));
    EXPECT_EQ(camp.GetAlbumMusicData(13, 1)->m_nMaxScore, 500);
    EXPECT_EQ(camp.GetAlbumMusicData(14, 1)->m_nMaxScore, 700);
}

TEST_F(ClientTrainCampTest, AssistantsWhoHaveHelpedAreKeptOnce) {
    camp.SendMsgGetAssisted();
    Reply(GameMsg_S2C_TrainCamp_GetAssistedRes::Of(std::vector<uint32_t>{9}));
    camp.SendMsgStartMusic(11, 1, {});
    // The assistants in a successful start are added to those already known, so 7 joins 9. The
    // answer to SendMsgGetAssisted() below replaces the whole set instead.
    Reply(GameMsg_S2C_TrainCamp_StartMusicRes::Of(0u, std::vector<uint32_t>{7, 9}));
    EXPECT_TRUE(camp.IsAssistedID(7));
    EXPECT_TRUE(camp.IsAssistedID(9));
    Reply(GameMsg_S2C_TrainCamp_GetAssistedRes::Of(std::vector<uint32_t>{3}));
    EXPECT_FALSE(camp.IsAssistedID(9)) << "the server's list replaces the client's";
}

// The scores arrive unsorted and rank as 900, 500, 100. An own 600 comes before the 500 and is
// second. An own 900 is second too, because a friend with the same score stays ahead. 50 is below
// them all and makes fourth, and a score of 0 has no rank, given as -1.
TEST_F(ClientTrainCampTest, TheOwnPlaceAmongFriendsIsBeforeTheFirstWhoHasLess) {
    camp.SendMsgGetFriendScore();
    Reply(GameMsg_S2C_TrainCamp_GetFriendScoreRes::Of(
        std::vector<TrainCampScoreInfo>{{1, 500, 0}, {2, 900, 0}, {3, 100, 0}}));
    for (const auto& [own, rank] :
         std::vector<std::pair<uint32_t, int32_t>>{{600, 2}, {900, 2}, {1000, 1}, {50, 4}, {0, -1}}) {
        camp.MyTotalScore = own;
        EXPECT_EQ(camp.GetSelfInFriendRank(), rank) << own;
    }
    // Friend 3 rises from 100 to 2000 and moves to the front, so the list is sorted again after a
    // notice.
    Reply(GameMsg_S2C_TrainCmap_NotifyFriendScore::Of(TrainCampScoreInfo{3, 2000, 5}));
    Reply(GameMsg_S2C_TrainCmap_NotifyFriendScore::Of(TrainCampScoreInfo{44, 3000, 5}));
    ASSERT_EQ(camp.friendScoreList.size(), 3u) << "a stranger's score is not added";
    EXPECT_EQ(camp.friendScoreList.front().m_nRoleID, 3u);
    Reply(GameMsg_S2C_TrainCamp_GetFriendScoreRes::Of(std::vector<TrainCampScoreInfo>{}));
    EXPECT_EQ(camp.friendScoreList.size(), 3u) << "an empty reply keeps the list";
}

// Empty parts are skipped, so "|70|" gives 70. A first part that is no number gives 0 and the
// search does not go on, so "x|5" is not 5.
TEST(GradeScore, PercentsAreTheFirstNumberOfTheirCell) {
    for (const auto& [cell, percent] :
         std::vector<std::pair<std::string, int32_t>>{{"90|100", 90}, {"85", 85}, {"|70|", 70}, {"x|5", 0}, {"", 0}}) {
        EXPECT_EQ(DecodePercent(cell), percent) << cell;
    }
}

class GradeScoreTest : public Testing::ClientSystemsTest {};

// The score is the song's total for the difficulty times the grade's percentage, and difficulties
// count from 1. Grade A at difficulty 2 is 200000 * 85 / 100 = 170000. For the third total the
// product is 190,000,000,000, far beyond 32 bits, although the result fits again. A grade, mode or
// difficulty without a total gives 0.
TEST_F(GradeScoreTest, AGradesScoreIsWorkedOutWide) {
    Testing::GivenTable<Config_t_dance_bubble>(
        {"f_SEvaluateSection;f_AEvaluateSection;f_BEvaluateSection;f_CEvaluateSection;f_DEvaluateSection",
         "95|100;85;70;50;0"});
    MusicData song;
    song.TotalScoreBubble = {100000, 200000, 2'000'000'000};
    using enum eDanceGradeLevel;
    EXPECT_EQ(GradeScore(A, DanceModeType::Bubble, 2, song), 170000);
    EXPECT_EQ(GradeScore(S, DanceModeType::Bubble, 3, song), 1'900'000'000) << "95 times two billion";
    EXPECT_EQ(GradeScore(S, DanceModeType::Bubble, 4, song), 0) << "a difficulty beyond the song's totals";
    EXPECT_EQ(GradeScore(S, DanceModeType::All, 1, song), 0);
    EXPECT_EQ(GradeScore(None, DanceModeType::Bubble, 1, song), 0);
}

}  // namespace
