/*
 * Walks the player through a small song table and looks up the song set for a given time. The song
 * being played carries over from one Walk to the next, so the expectations within a test build on
 * each other.
 */
#include "commons/bgm/ClientBGM.h"

#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_system_config.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"

namespace {

using namespace Modules;
using namespace Modules::Client;
using testing::ElementsAre;

class ClientBGMTest : public Testing::ClientSystemsTest {
protected:
    ClientBGMTest() {
        // The rows are out of ID order on purpose; song 1 is new and song 4 is hidden.
        Testing::GivenTable<Config_t_music>({"f_MusicId;f_Title_old;f_Resources;f_Languages;f_IsNew;f_Hide",
                                             "2;Blue;b;1;0;0", "1;Amber;a;2;1;0", "4;Dark;d;1;0;1", "3;Blush;c;1;0;0"});
        // The two periods overlap from the 2nd to the 3rd of January, and the second names the
        // hidden song.
        Testing::GivenTable<Config_t_system_config>(
            {"f_id;f_value", "220;2030-01-01,2030-01-03,c|2030-01-02,2030-01-09,d"});
        bgm.RegisterMessage();
    }

    std::vector<uint32_t> Walk(int steps, bool isLeft = false) {
        std::vector<uint32_t> ids;
        while (steps-- > 0) ids.push_back(bgm.SwitchBGMConfig(isLeft)->musicId);
        return ids;
    }

    ClientBGM& bgm = Clients().CBGM();
};

TEST_F(ClientBGMTest, ThePlayOrderFindsItsPlaceWhateverListWasShownBefore) {
    ClientBGM::State().bgmPlayMode = eBGMPlayMode::Order;
    bgm.SetDataState(false, bgm.AllBGMDataList().front());
    // After row 1 the table has 4, which is hidden, then 3; the walk then wraps round to 2.
    EXPECT_THAT(Walk(4), ElementsAre(1, 3, 2, 1)) << "the given song, then the table's order";

    bgm.RefreshCurrBGMDataList(MusicLanguage::All);
    EXPECT_THAT(Walk(3, true), ElementsAre(2, 3, 1)) << "backwards through new first, then falling ids";

    // Finds Blue and Blush but not Amber, the song being played. Single goes on repeating 1; Order
    // cannot find it in the list and starts from the top, at 3.
    bgm.GetBGMListByName("Blu");
    ClientBGM::State().bgmPlayMode = eBGMPlayMode::Single;
    EXPECT_THAT(Walk(2), ElementsAre(1, 1)) << "although the list lacks it";
    ClientBGM::State().bgmPlayMode = eBGMPlayMode::Order;
    EXPECT_THAT(Walk(3), ElementsAre(3, 2, 3));
}

TEST_F(ClientBGMTest, TheFirstPeriodThatStrictlyHoldsTheTimeWins) {
    ClientBGM::Song song;
    const auto check = [&](const char* time, GivenType type = GivenType::Main) {
        return bgm.CheckGivenTimeBgm(DateTime::Parse(time), song, type);
    };
    // The first period's start and the second's end are both outside.
    EXPECT_FALSE(check("2030-01-01"));
    EXPECT_FALSE(check("2030-01-09"));
    EXPECT_FALSE(check("2030-01-02 12:00:00", GivenType::Login));
    ASSERT_TRUE(check("2030-01-02 12:00:00"));
    EXPECT_EQ(song->musicId, 3u);
    // True only says that a period was found; the song can still be null.
    EXPECT_TRUE(check("2030-01-05"));
    EXPECT_EQ(song, nullptr) << "that period's song is hidden";
}

}  // namespace
