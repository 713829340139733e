// The training camp: a theme, an album and a song danced with a friend's help to its graded result, and the theme's
// reward taken; and its windows in the gallery.
#include <tuple>

#include <fmt/format.h>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/RoleInfoData.h"
#include "core/module/ClientSystemManager.h"
#include "dance/ClientDanceResult.h"
#include "dance/DanceEvents.h"
#include "dance/MusicData.h"
#include "data/tables/Config_t_hud_config.h"
#include "data/tables/Config_t_traincamp_theme.h"
#include "engine/ui/Label.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendData.h"
#include "features/friend/FriendRecords.h"
#include "features/traincamp/ClientTrainCamp.h"
#include "features/traincamp/TrainCampMessages.h"
#include "features/traincamp/ui/UI_AlbumRewardWnd.h"
#include "features/traincamp/ui/UI_DanceResult_TranCamp.h"
#include "features/traincamp/ui/UI_TrainCamp_InviteAssistedWnd.h"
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

/// What the theme's first target reward gives.
constexpr uint32_t kRewardItem = 12;

std::string HudIcon(HUDIconEnum icon) {
    return fmt::format("{:02}_{}", Common::Config_t_hud_config::Instance()->GetOrder(icon), EnumName(icon));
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

const Exhibit kAlbums(UIFlag::ui_traincamp, [](Testing::Player& player) { OpenCamp(player, 1); }, "albums");
const Exhibit kSongs(UIFlag::ui_traincamp, [](Testing::Player& player) { OpenCamp(player, 2); }, "songs");
const Exhibit kSong(UIFlag::ui_traincamp, [](Testing::Player& player) { OpenCamp(player, 3); }, "song");
const Exhibit kRewards(UIFlag::ui_album_reward, [](Testing::Player& player) {
    UI_AlbumRewardWnd::Create(1);
    player.WaitFor("ui_album_reward");
});

/// A song of the first album, whose totals the marks are placed by. It is chosen as the camp chooses it, under its
/// theme: the panel asks for the camp again as it hides, and the camp then steps back through that theme.
std::shared_ptr<MusicData> SampleSong() {
    Clients().CTrainCamp().ChooseThemeID = 1;
    Clients().CTrainCamp().ChooseAlbumID = 11;
    Clients().CTrainCamp().ChooseMusicIndex = 1;
    auto song = std::make_shared<MusicData>();
    song->TotalScoreVos = {100000, 200000, 300000};
    return song;
}

/// Friends as the friend list holds them, online and not.
Client::FriendDataPtr AFriend(uint32_t roleId, std::string name, SexType sex, uint16_t level, bool online) {
    auto info = std::make_shared<Common::CFriendBaseInfo>();
    info->m_nRoleID = roleId;
    info->m_strRoleName = std::move(name);
    info->m_nSex = sex;
    info->m_nLevel = level;
    info->m_nHeadPhoto = static_cast<uint8_t>(1 + roleId % 5);
    info->m_nState = online ? EFriendState::EFriendState_Online : EFriendState::EFriendState_Offline;
    return std::make_shared<Client::ClientFriendData>(info);
}

const Exhibit kAssistants(UIFlag::ui_traincamp_invite_assisted, [](Testing::Player&) {
    UI_TrainCamp_InviteAssistedWnd::Create(
        {AFriend(10002, "Orion", SexType::Boy, 12, true), AFriend(10003, "Mira", SexType::Girl, 8, true),
         AFriend(10004, "Leo", SexType::Boy, 21, false)},
        0, {});
});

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
    EXPECT_EQ(Text("lblLevel"), "Easy");
    Tap("album1");
    EXPECT_EQ(Clients().CTrainCamp().ChooseAlbumID, 12u);
    // The album's difficulty is named as the dance rooms name it, in the player's language.
    EXPECT_EQ(Text("lblLevel"), "Normal");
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
    floor.WaitForMusic();
    EXPECT_EQ(floor.Round().DanceParam().dancerList.size(), 2u) << "the player and the friend who assists";
    WaitFor("ui_dance_traincamp");
    floor.PlayKeysPerfectly([&] {
        EXPECT_EQ(floor.Round().DanceParam().danceType, DanceType::TrainCamp);
        Shot("dance");
        // The server tells the assistant's score too: it must not light the player's grades.
        const uint32_t friendID = floor.Round().DanceParam().dancerList.at(1)->m_nRoleID;
        Events().FireNow({}, SyncDanceScoreEventArgs::Create(friendID, 100000000, uint16_t{1}));
        EXPECT_EQ(Find("ui_dance_traincamp/spS").GetComponent<Sprite>()->SpriteName(), "traincamp/grade_S_dim");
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
    // Each reward's label shows the theme's S grades against its target: in the target's colour once reached, the
    // count in pink below it; a reward taken shows its stamp instead.
    const auto& targets = Common::Config_t_traincamp_theme::Instance()->GetConfig(1)->TargetRewardArray();
    const uint32_t grades = Clients().CTrainCamp().GetThemeAllSCount(1);
    ASSERT_EQ(grades, 1u);
    const auto cells = [this] {
        return Find("ui_album_reward").GetComponentsInTree<UI_Cell_AlbumReward>(Engine::Node::Inactive::Skip);
    };
    const auto label = [](UI_Cell_AlbumReward* cell) -> Engine::Node& {
        return *cell->GetNode().FindDescendant("lblSCount");
    };
    ASSERT_EQ(cells().size(), targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        const uint32_t target = targets[i].targetNumb;
        const std::string expected = grades < target ? fmt::format("[FF559D]{}[-]/[00FFEA]{}[-]", grades, target)
                                                     : fmt::format("[00FFEA]{}/{}[-]", grades, target);
        EXPECT_EQ(label(cells()[i]).GetComponent<Engine::Label>()->Text(), expected) << i;
        EXPECT_TRUE(label(cells()[i]).IsActiveInWorld()) << i;
        EXPECT_FALSE(cells()[i]->GetNode().FindDescendant("receivedObj")->IsActiveInWorld()) << i;
    }
    ASSERT_LE(targets.front().targetNumb, grades) << "the first is due";
    ASSERT_GT(targets.back().targetNumb, grades) << "the last is not";
    Shot("rewards");
    const uint32_t before = Clients().CItem().GetItemAllCount(kRewardItem);
    Tap("btnReceived");
    WaitForText("Reward collected!");
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(kRewardItem) == before + 2; });
    EXPECT_FALSE(label(cells().front()).IsActiveInWorld()) << "taken: its label goes";
    EXPECT_TRUE(cells().front()->GetNode().FindDescendant("receivedObj")->IsActiveInWorld());
    EXPECT_TRUE(label(cells().back()).IsActiveInWorld());
    Shot("reward");
}

// The song panel, seen outside a round as the gallery and the monkey see it, asks for the camp again as it hides, as
// after a round; the next scene, a room here, opens the camp on the songs of the sample's album, and the close button
// steps back through that album's theme and then closes the camp, forgetting the choice.
TEST_F(Journey, TrainCampStepsBackFromTheSongsThatItsPanelsSampleChose) {
    LogIn([](Sandbox::Game& game, Sandbox::Role&) { game.State<Sandbox::Company>().isExpected = false; });
    kPanel.open(*this);
    UIManager::HideUIWnd(UIFlag::ui_dance_traincamp);
    DanceFloor floor(*this);
    floor.OpenRoom();

    WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_traincamp); });
    WaitForText("Paper Moon");
    EXPECT_EQ(Text("musicListView/lblThemeName"), "Key Drills");
    Tap("ui_traincamp/btnClose");
    WaitFor("album0/btnEnter");
    EXPECT_EQ(Text("albumView/lblThemeName"), "Key Drills");
    Tap("ui_traincamp/btnClose");
    WaitFor("theme0/selfClick");
    Tap("ui_traincamp/btnClose");
    WaitUntil([] { return !UIManager::ContainsShowing(UIFlag::ui_traincamp); });
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    EXPECT_EQ(std::tuple(camp.ChooseThemeID, camp.ChooseAlbumID, camp.ChooseMusicIndex), std::tuple(0, 0u, 0));
}

}  // namespace
