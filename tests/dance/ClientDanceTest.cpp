/*
 * Hands server messages straight to the processers registered for them and checks what the dance
 * system makes of them: its song lists, its current settings and the events it raises. The fixture
 * fills a table of six songs and registers the messages before each test body, so that a pushed
 * message finds its processer. Lists are compared by song id, and events as words in the order in
 * which they were heard.
 */
#include "dance/ClientDance.h"

#include <gmock/gmock.h>

#include "commons/bgm/BgmMessages.h"
#include "commons/bgm/ClientBGM.h"
#include "core/module/ClientSystemManager.h"
#include "dance/DanceEvents.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"

namespace {

using namespace Modules;
using namespace Modules::Client;
using namespace Modules::Network;
using testing::ElementsAre;

template <class Msg, class... Values>
void Push(Values&&... values) {
    // The result of the lookup is used unchecked, so a message must be registered before the first
    // push of it.
    NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
}

class ClientDanceTest : public Testing::ClientSystemsTest {
protected:
    ClientDanceTest() {
        // Songs 5 and 6 are hidden and background music; 3 is new, 4 no longer new.
        Testing::GivenTable<Config_t_music>({"f_MusicId;f_Title_old;f_Languages;f_ModeLimit;f_IsNew;f_Hide;f_Bgm",
                                             "1;One;1;1|4;0;0;0", "2;Two;2;4|2;0;0;0", "3;Three;1;1;1;0;0",
                                             "4;Four;2;2|1;2;0;0", "5;Five;1;1;0;1;0", "6;Six;1;1;0;0;1"});
        Clients().CBGM().RegisterMessage();
        dance.RegisterMessage();
    }

    std::vector<uint32_t> SongsOf(MusicLanguage language, DanceModeType mode) const {
        std::vector<uint32_t> ids;
        for (const auto& song : dance.GetSetRoomSongListByLanguage(language, mode, DanceDifficultyLevel::Hard)) {
            ids.push_back(song->musicId);
        }
        return ids;
    }

    // Bound before the body of the constructor runs, which already uses it.
    ClientDance& dance = Clients().CDance();
};

TEST_F(ClientDanceTest, ARoomListsTheSongsOfItsModeNewFirstAndThenByFallingId) {
    using enum MusicLanguage;
    // Songs 1, 3 and 4 have mode 1 in f_ModeLimit. Song 3 leads as the new one, then 4 comes
    // before 1 by falling id. Songs 5 and 6 have the mode too, but are left out. Id 0 is the
    // random entry.
    EXPECT_THAT(SongsOf(All, DanceModeType::VOS), ElementsAre(0, 3, 4, 1)) << "the random song leads";
    EXPECT_THAT(SongsOf(All, DanceModeType::Track), ElementsAre(0, 2, 1));
    // The list of a single language has no random entry in front.
    EXPECT_THAT(SongsOf(English, DanceModeType::VOS), ElementsAre(3, 1));
    EXPECT_THAT(SongsOf(Korean, DanceModeType::Bubble), ElementsAre(4, 2));
    EXPECT_TRUE(SongsOf(Collection, DanceModeType::VOS).empty());

    // Song 2 is collected as well, but its modes are 4 and 2, so only song 4 is left here.
    Push<GameMsg_S2C_CollectMusic_Sync>(std::vector<uint32_t>{4, 2});
    EXPECT_THAT(SongsOf(Collection, DanceModeType::VOS), ElementsAre(4));

    const auto all = dance.GetSetRoomSongListByLanguage(All, DanceModeType::VOS, DanceDifficultyLevel::Easy);
    EXPECT_EQ(all.front()->index, -1);
    EXPECT_TRUE(all.front()->isRandom);
    EXPECT_EQ(all[1]->sort, 2u);
    // Counted from 0 over songs 1, 2, 3 and 4, song 3 has place 2, although it stands at place 1
    // of this list.
    EXPECT_EQ(all[1]->index, 2) << "its place in the whole list, which leaves hidden songs out";
    EXPECT_EQ(all[2]->sort, 0u);
}

TEST_F(ClientDanceTest, AChangeOfTheSettingsIsAnsweredOnlyWhenThePlayerAskedForIt) {
    std::vector<std::string> heard;
    Events().Subscribe<ChangeDanceInfoResEventArgs>(Unowned(
        [&](const ChangeDanceInfoResEventArgs& event) { heard.push_back(event.IsSucceed ? "ok" : "refused"); }));
    Events().Subscribe<SyncDanceInfoEventArgs>(Unowned([&] { heard.push_back("sync"); }));
    const DanceInfo info{30002, DanceDifficultyLevel::Hard, DanceModeType::Bubble, 3, 1};

    Push<GameMsg_S2C_ChangeDanceInfoSuc>(info);
    EXPECT_THAT(heard, ElementsAre("sync")) << "another member's change";
    EXPECT_EQ(dance.CurrentMusicID(), 3u);
    EXPECT_EQ(dance.CurrentDanceMode(), DanceModeType::Bubble);
    EXPECT_EQ(dance.CurrentSceneID(), 30002);
    EXPECT_EQ(dance.danceData.ReverseKeyCount, 1);

    heard.clear();
    dance.SendMsgChangeDanceInfo(info);
    Push<GameMsg_S2C_ChangeDanceInfoSuc>(info);
    // The first answer used up the request, so this one counts as somebody else's change and gives
    // only a sync.
    Push<GameMsg_S2C_ChangeDanceInfoSuc>(info);
    EXPECT_THAT(heard, ElementsAre("ok", "sync", "sync"));

    heard.clear();
    dance.SendMsgChangeDanceInfo({});
    NetworkManager::Instance().CloseSocket();
    // Clear has to forget the request that still waits, or the next change would be taken for its
    // answer.
    dance.Clear();
    Push<GameMsg_S2C_ChangeDanceInfoSuc>(info);
    EXPECT_THAT(heard, ElementsAre("sync")) << "a request from before a reconnect is not answered";
}

}  // namespace
