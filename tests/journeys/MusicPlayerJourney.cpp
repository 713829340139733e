// The music player in the capital: a song picked from the list and played, paused and played on, the three play
// modes with the previous and next song, a search, and a song collected and found on its tab.
#include "commons/bgm/BgmMessages.h"
#include "commons/bgm/ClientBGM.h"
#include "commons/bgm/ui/UI_MusicPlayerWnd.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Localization.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Sprite.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using Client::ClientBGM;
using Client::eBGMPlayMode;

std::string CurrentTitle() {
    const auto& song = ClientBGM::State().currSongItemData;
    return song && song->musicConfig ? song->musicConfig->f_Title_old : "";
}

const std::string& SpriteOf(Testing::Player& player, std::string_view path) {
    return player.Find(path).GetComponent<Sprite>()->SpriteName();
}

TEST_F(Journey, MusicPlayer) {
    LogIn();
    WaitUntil([] { return AudioManager::Instance().BgmAudioSource().IsPlaying(); });
    Tap("BtnBGM");
    WaitFor("ui_music_player/wrapContentHelp");
    // The first opening shows every offered song, new ones first.
    WaitForText("Sugar Rush");
    EXPECT_TRUE(Shows("Neon Heart", "ui_music_player"));
    EXPECT_TRUE(Shows("Paper Moon", "ui_music_player"));
    EXPECT_TRUE(Shows("01:13", "ui_music_player")) << "Paper Moon's length";
    EXPECT_EQ(SpriteOf(*this, "ui_music_player/btnPlay"), "btn_suspend");

    // A song picked from the list plays, and its cell is the selected one.
    const std::string other = CurrentTitle() == "Paper Moon" ? "Neon Heart" : "Paper Moon";
    TapText(other, "ui_music_player/wrapContentHelp");
    WaitUntil([&] {
        return CurrentTitle() == other && Text("ui_music_player/nowPlaying/labSongName") == other &&
               AudioManager::Instance().BgmAudioSource().IsPlaying();
    });
    StepSeconds(3.5);
    EXPECT_TRUE(AudioManager::Instance().BgmAudioSource().IsPlaying());
    EXPECT_NE(Text("ui_music_player/nowPlaying/labSongTime").substr(0, 5), "00:00")
        << Text("ui_music_player/nowPlaying/labSongTime");
    Shot("playing");

    // Paused, the position stands still; played on, it goes on.
    Tap("ui_music_player/btnPlay");
    WaitUntil([] { return !AudioManager::Instance().BgmAudioSource().IsPlaying(); });
    EXPECT_EQ(SpriteOf(*this, "ui_music_player/btnPlay"), "btn_play");
    const std::string stopped = Text("ui_music_player/nowPlaying/labSongTime");
    StepSeconds(2.5);
    EXPECT_EQ(Text("ui_music_player/nowPlaying/labSongTime"), stopped);
    Tap("ui_music_player/btnPlay");
    WaitUntil([] { return AudioManager::Instance().BgmAudioSource().IsPlaying(); });

    // A touch three quarters along the slider seeks there.
    const Rect bar = ScreenRect(*Find("ui_music_player/songSlider").GetComponent<Frame>());
    TapAt({bar.x + bar.width * 0.75f, bar.Center().y});
    const float length = Clients().CBGM().currSongTimeLength;
    EXPECT_NEAR(AudioManager::Instance().GetBGMAudioTime(), length * 0.75f, length * 0.06f);
    EXPECT_EQ(Text("ui_music_player/nowPlaying/labSongTime").substr(0, 2), "00");

    // The mode goes round from random to one song repeated, in order, and back.
    EXPECT_EQ(ClientBGM::State().bgmPlayMode, eBGMPlayMode::Random);
    Tap("ui_music_player/spritePlayMode");
    EXPECT_EQ(ClientBGM::State().bgmPlayMode, eBGMPlayMode::Single);
    EXPECT_EQ(SpriteOf(*this, "ui_music_player/spritePlayMode"), "btn_single_play");
    Tap("ui_music_player/btnRightSong");
    WaitUntil([] { return AudioManager::Instance().GetBGMAudioTime() < 1; });
    EXPECT_EQ(CurrentTitle(), other) << "one song repeated restarts it";
    Tap("ui_music_player/spritePlayMode");
    EXPECT_EQ(SpriteOf(*this, "ui_music_player/spritePlayMode"), "btn_order_paly");
    const auto& list = Clients().CBGM().CurrBGMDataList();
    const auto at =
        std::ranges::find_if(list, [&](const auto& song) { return song->musicConfig->f_Title_old == other; });
    ASSERT_NE(at, list.end());
    const std::string next = (*(at + 1 == list.end() ? list.begin() : at + 1))->musicConfig->f_Title_old;
    Tap("ui_music_player/btnRightSong");
    WaitUntil([&] { return CurrentTitle() == next && Text("ui_music_player/nowPlaying/labSongName") == next; });
    Tap("ui_music_player/btnLeftSong");
    WaitUntil([&] { return CurrentTitle() == other; });
    Shot("in order");
    Tap("ui_music_player/spritePlayMode");
    EXPECT_EQ(ClientBGM::State().bgmPlayMode, eBGMPlayMode::Random);

    // A song is collected and is then the only one on the collection's tab.
    const size_t before = sandbox.Received<GameMsg_C2S_CollectMusic_Modify>().size();
    Tap("ui_music_player/song1/spriteCollect");
    WaitUntil([&] { return SpriteOf(*this, "ui_music_player/song1/spriteCollect") == "collect"; });
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_CollectMusic_Modify>().size(), before + 1);
    const std::string collected = ShownTexts("ui_music_player/song1/labSongName").at(0);
    TapText(Localize("已收藏"), "ui_music_player/tagManager");
    WaitUntil([&] { return !Shows("Neon Heart", "ui_music_player/wrapContentHelp"); });
    EXPECT_TRUE(Shows(collected, "ui_music_player/wrapContentHelp"));
    EXPECT_EQ(Clients().CBGM().CurrBGMDataList().size(), 1u);
    Shot("collected");

    // A search finds by singer too; one that finds nothing keeps the list.
    TapText(Localize("全部"), "ui_music_player/tagManager");
    Type("ui_music_player/inputSong", "Soda");
    Tap("ui_music_player/btnFindSong");
    WaitUntil([] { return !Shows("Neon Heart", "ui_music_player/wrapContentHelp"); });
    EXPECT_TRUE(Shows("Sugar Rush", "ui_music_player/wrapContentHelp"));
    EXPECT_EQ(Clients().CBGM().CurrBGMDataList().size(), 1u);
    Type("ui_music_player/inputSong", "nothing like it");
    Tap("ui_music_player/btnFindSong");
    WaitForText(Localize("暂未查找到歌曲!"));
    EXPECT_TRUE(Shows("Sugar Rush", "ui_music_player/wrapContentHelp"));
    EXPECT_EQ(Clients().CBGM().CurrBGMDataList().size(), 1u);
    Shot("found");

    // Closed and opened again, it shows the tab chosen last.
    Tap("ui_music_player/btnClose");
    WaitForGone("ui_music_player");
    Tap("BtnBGM");
    WaitFor("ui_music_player/wrapContentHelp");
    EXPECT_EQ(ClientBGM::State().currLanguageIndex, int32_t(MusicLanguage::All));
    WaitForText("Neon Heart");
}

// A new song's badge speaks the player's language.
TEST_F(Journey, MusicPlayerMarksNewSongsInTheClientsLanguage) {
    ChooseLanguage(Language::Chinese);
    LogIn();
    Tap("BtnBGM");
    WaitForText("Sugar Rush");
    EXPECT_TRUE(Shows("新歌", "ui_music_player/tagNew"));
    EXPECT_FALSE(Shows("NEW", "ui_music_player"));
}

}  // namespace

}  // namespace Modules
