// The training camp: a theme, an album and a song danced with a friend's help to its graded result, and the theme's
// reward taken; and its windows in the gallery.
#include <fmt/format.h>

#include "core/module/ClientSystemManager.h"
#include "core/module/DanceRound.h"
#include "dance/ClientDanceResult.h"
#include "dance/IDanceModule.h"
#include "dance/MusicData.h"
#include "dance/ui/UI_DanceResult_TranCamp.h"
#include "dance/vos/VOSDance.h"
#include "dance/vos/VOSNote.h"
#include "dance/vos/VOSNoteController.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/input/Input.h"
#include "features/bag/ClientItem.h"
#include "features/friend/ClientFriend.h"
#include "features/player/ClientPlayer.h"
#include "features/player/RoleInfoData.h"
#include "features/traincamp/ClientTrainCamp.h"
#include "features/traincamp/TrainCampMessages.h"
#include "features/traincamp/ui/UI_AlbumRewardWnd.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "types/HUDIconEnum.h"
#include "types/SceneType.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using namespace Modules::Network;

constexpr Key kKeys[] = {Key::D, Key::F, Key::J, Key::K};
/// What the theme's first target reward gives.
constexpr uint32_t kRewardItem = 12;

std::string HudIcon(HUDIconEnum icon) {
    return fmt::format("{:02}_{}", Common::Config_t_hud_config::Instance()->GetOrder(icon), EnumName(icon));
}

/// Plays every note of the running key-channel round on the keyboard, each at its perfect time; `halfway` runs when
/// half of them are played.
void PlayPerfectly(DanceFloor& floor, const std::function<void()>& halfway) {
    const auto& notes = floor.Round<VOSDance>().Controller()->Chart()->totalNote;
    const auto press = [](eVOSChannel channel, bool down) {
        Input::Current().Push(KeyEvent{kKeys[int(channel) - 1], down});
    };
    for (size_t i = 0; i < notes.size(); ++i) {
        if (i == notes.size() / 2) halfway();
        const VOSNote& note = *notes[i];
        if (note.doubleNoteType == eVOSDoubleType::End || (note.IsLong() && !note.IsLongStart())) continue;
        floor.StepTo(note.PrefectTime);
        press(note.Channel, true);
        if (note.IsDouble()) press(note.doubleOtherChannel, true);
        if (note.Type == eVOSNoteType::滑键) {
            floor.StepTo(floor.Now() + 0.02f);
            const Key arrow = note.SliderDir == eVOSSliderDir::左 ? Key::Left : Key::Right;
            Input::Current().Push(KeyEvent{arrow, true});
            floor.StepTo(floor.Now() + 0.05f);
            Input::Current().Push(KeyEvent{arrow, false});
        } else if (note.IsLong()) {
            eVOSChannel held = note.Channel;
            for (const VOSNotePtr& point : note.longNoteList) {
                floor.StepTo(point->PrefectTime);
                if (point->Channel == held) continue;
                press(point->Channel, true);
                floor.StepTo(floor.Now() + 0.03f);
                press(held, false);
                held = point->Channel;
            }
            floor.StepTo(note.endIndex >= 0 ? notes[note.endIndex]->PrefectTime + 0.05f : floor.Now() + 0.05f);
            press(held, false);
            continue;
        } else {
            floor.StepTo(floor.Now() + 0.05f);
        }
        press(note.Channel, false);
        if (note.IsDouble()) press(note.doubleOtherChannel, false);
    }
}

// ---- The gallery

/// The camp's window, a theme chosen, and for `songs` an album entered.
void OpenCamp(Testing::Player& player, int taps) {
    UIManager::ShowUISync(UIFlag::ui_traincamp);
    player.WaitFor("ui_traincamp");
    if (taps < 1) return;
    player.Tap("theme0/selfClick");
    player.WaitFor("album0/btnEnter");
    if (taps < 2) return;
    player.Tap("album0/btnEnter");
    player.WaitForText("Paper Moon");
    if (taps < 3) return;
    player.TapText("Paper Moon");
    player.WaitFor("lblPassTarget");
}

const Exhibit kAlbums(
    UIFlag::ui_traincamp, [](Testing::Player& player) { OpenCamp(player, 1); }, "albums");
const Exhibit kSongs(
    UIFlag::ui_traincamp, [](Testing::Player& player) { OpenCamp(player, 2); }, "songs");
const Exhibit kSong(
    UIFlag::ui_traincamp, [](Testing::Player& player) { OpenCamp(player, 3); }, "song");
const Exhibit kRewards(UIFlag::ui_album_reward, [](Testing::Player& player) {
    UI_AlbumRewardWnd::Create(1);
    player.WaitFor("ui_album_reward");
});

/// A song of the first album, whose totals the marks are placed by.
std::shared_ptr<MusicData> SampleSong() {
    Clients().CTrainCamp().ChooseAlbumID = 11;
    Clients().CTrainCamp().ChooseMusicIndex = 1;
    auto song = std::make_shared<MusicData>();
    song->TotalScoreVos = {100000, 200000, 300000};
    return song;
}

const Exhibit kPanel(UIFlag::ui_dance_traincamp, [](Testing::Player& player) {
    UIManager::ShowUISync(UIFlag::ui_dance_traincamp, SampleSong());
    player.WaitFor("ui_dance_traincamp");
});

const Exhibit kResult(UIFlag::ui_dance_result_traincamp, [](Testing::Player& player) {
    const auto result = std::make_shared<ClientDanceResult>();
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    result->playerList = {{{.m_nRoleID = self, .m_nSex = SexType::Girl, .m_strRoleName = "Stella"},
                           {self, 1, 2, 86400, 120, 30, 11, 0, 0, 161}}};
    UI_DanceResult_TranCamp::Create(result);
    player.WaitFor("ui_dance_result_traincamp");
    player.StepSeconds(1);
});

// ---- The journey

TEST_F(Journey, TrainCamp) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::Befriend(game, role, Sandbox::SimulatedRoleNamed(game, "Juniper", SexType::Girl));
    });
    WaitUntil([] { return Clients().CFriend().FriendList.size() == 1; });

    // The main screen's menu opens the camp on its themes.
    Tap("btnExtend");
    Tap(HudIcon(HUDIconEnum::hud_menu_events));
    WaitFor("ui_traincamp");
    WaitForText("Key Drills");
    WaitFor("ui_traincamp/scoreRoot");
    EXPECT_EQ(Text("lblFriendRank"), "Unranked");
    Shot("themes");

    // The first album is chosen, and its enter button opens its songs.
    Tap("theme0/selfClick");
    WaitFor("album0/btnEnter");
    EXPECT_EQ(Text("lblMuiscNumb"), "0/3");
    Tap("album1");
    EXPECT_EQ(Clients().CTrainCamp().ChooseAlbumID, 12u);
    Tap("album0");
    Shot("albums");
    Tap("album0/btnEnter");
    WaitForText("Paper Moon");
    Shot("songs");

    // A friend goes into the first slot, and the table's bonus shows.
    TapText("Paper Moon");
    WaitFor("lblPassTarget");
    EXPECT_EQ(Text("lblHelpBuff"), "None yet");
    Tap("slot0");
    WaitFor("ui_traincamp_invite_assisted");
    EXPECT_EQ(Text("ui_traincamp_invite_assisted/lblScore"), "Score +5%");
    TapText("Juniper");
    WaitForGone("ui_traincamp_invite_assisted");
    EXPECT_EQ(Text("lblHelpBuff"), "+5%");
    Shot("song");

    DanceFloor floor(*this);
    Tap("btnStart");
    WaitUntil([&] { return IsInDance() && floor.Round().isBeginDancing; }, 60);
    EXPECT_EQ(floor.Round().DanceParam().dancerList.size(), 2u) << "the player and the friend who assists";
    WaitFor("ui_dance_traincamp");
    PlayPerfectly(floor, [&] {
        EXPECT_EQ(floor.Round().DanceParam().danceType, DanceType::TrainCamp);
        Shot("dance");
    });
    WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_dance_result_traincamp); }, 120);
    // A pass opens the song's first-clear rewards over the result.
    WaitFor("ui_item_reward");
    StepSeconds(1);
    Shot("result");
    TapText("OK");
    EXPECT_THAT(sandbox.Received<GameMsg_C2S_TrainCamp_StartMusic>(), testing::SizeIs(1));
    TapText("Continue");

    // Back in the capital, the camp opens again on the album's songs, now with the record of the one danced.
    WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_traincamp); }, 60);
    WaitForText("Paper Moon");
    WaitUntil([] {
        const auto record = Clients().CTrainCamp().GetAlbumMusicData(11, 1);
        return record && record->m_nGrade == 1;
    });
    Shot("songs-after");

    // The theme's first reward is due for that S, and goes into the bag.
    Tap("ui_traincamp/btnClose");
    WaitFor("boxObj");
    Tap("boxObj");
    WaitFor("ui_album_reward");
    Shot("rewards");
    const uint32_t before = Clients().CItem().GetItemAllCount(kRewardItem);
    Tap("btnReceived");
    WaitForText("Reward collected!");
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(kRewardItem) == before + 2; });
    Shot("reward");
}

}  // namespace
