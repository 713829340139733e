// A round that cannot load, and a round that ends early: the player is told, taken back, and nothing of it stays.

#include "commons/player/ClientPlayer.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "dance/DanceEvents.h"
#include "dance/DanceMessages.h"
#include "dance/stage/DancerController.h"
#include "data/tables/Config_t_music.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Sprite.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomMessages.h"
#include "platform/Files.h"
#include "resources/AssetFolders.h"
#include "sandbox/room/Room.h"
#include "scene/ISceneModule.h"
#include "scene/RoomPlayerInfo.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/support/WireBytes.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::Network;
using namespace Testing;
using UI::UIFlag;
using UI::UIManager;

constexpr const char* kFailedText = "The song or the stage could not be loaded";
constexpr const char* kLostText = "The connection to the server was lost";
/// Longer than the wait before the result window, so that anything left over would have shown by then.
constexpr double kAfterwards = 5;

constexpr UIFlag kRoundWindows[] = {UIFlag::ui_dance_loading, UIFlag::ui_dance_info,    UIFlag::ui_dance,
                                    UIFlag::ui_dance_result,  UIFlag::ui_dance_vos,     UIFlag::ui_dance_track,
                                    UIFlag::ui_dance_bubble,  UIFlag::ui_dance_audition};

using Song = std::shared_ptr<const Engine::AudioClip>;

/// No round, no window of one, not the song; and nothing of it opens or plays a while later either. The music of the
/// scene that the player comes back to may play.
void ExpectNothingLeft(Testing::Player& player, const Song& song = nullptr) {
    player.StepSeconds(kAfterwards);
    EXPECT_FALSE(IsInDance());
    for (const UIFlag window : kRoundWindows) {
        EXPECT_FALSE(UIManager::ContainsShowing(window)) << EnumName(window) << " is still open";
    }
    const Engine::AudioSource& music = AudioManager::Instance().BgmAudioSource();
    EXPECT_FALSE(song && music.IsPlaying() && music.Clip() == song) << "the song plays on";
}

/// Paper Moon on the first stage, with one of its bundles spoilt.
void DanceWithBroken(Journey& journey, std::string_view bundle, DanceModeType mode, bool takesShot = false) {
    DanceFloor floor(journey);
    floor.OpenRoom();
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath(bundle), "not a bundle");
    journey.sandbox.ForgetReceived();
    floor.Start(mode, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);

    journey.WaitForText(kFailedText);
    EXPECT_TRUE(journey.log.TakeError("cannot be loaded"));
    journey.log.TakeError("not a bundle");
    journey.log.TakeError("there is no sound");
    if (takesShot) journey.Shot("message");
    journey.TapText("OK");
    floor.WaitForRoom();

    EXPECT_EQ(journey.sandbox.Received<GameMsg_C2S_QuitHalfway>().size(), 1u) << "the server is told";
    EXPECT_TRUE(journey.sandbox.Received<GameMsg_C2S_WaitToStart>().empty());
    ExpectNothingLeft(journey);
    EXPECT_TRUE(IsShown("ui_room_wait"));
    // The waiting room's music chooses its songs at random, and may choose the broken one too.
    journey.log.TakeError("not a bundle");
    journey.log.TakeError("there is no sound");
}

TEST_F(Journey, DanceWithBrokenSongData) {
    DanceWithBroken(*this, "assetdata/music/paper_moon_asset.u", DanceModeType::Bubble);
}

TEST_F(Journey, DanceWithBrokenMusic) {
    DanceWithBroken(*this, "audio/music/paper_moon.u", DanceModeType::Audition);
}

TEST_F(Journey, DanceWithBrokenStage) {
    DanceWithBroken(*this, "model/stage/dancestage_1.u", DanceModeType::Audition, true);
}

TEST_F(Journey, DanceWithBrokenKeyChannelChart) {
    DanceWithBroken(*this, "assetdata/vosdata/paper_moon_vos_asset.u", DanceModeType::VOS);
}

TEST_F(Journey, DanceWithBrokenTrackChart) {
    DanceWithBroken(*this, "assetdata/trackdata/paper_moon_track_asset.u", DanceModeType::Track);
}

/// A dancer whose body cannot be loaded gives the round up like a broken song.
TEST_F(Journey, DanceWithABrokenDancer) {
    DanceFloor floor(*this);
    floor.rivals = 2;
    floor.OpenRoom();
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath("model/character/b_body.u"), "not a bundle");
    sandbox.ForgetReceived();
    floor.Start(DanceModeType::Audition, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);

    WaitForText(kFailedText);
    EXPECT_TRUE(log.TakeError("a dancer has no body"));
    TapText("OK");
    floor.WaitForRoom();
    ExpectNothingLeft(*this);
    // The waiting room cannot show him either.
    log.TakeError("not a bundle");
    log.TakeError("There is no model");
    log.TakeError("could not be loaded");
}

/// The tutorial has no round on the server to leave: it tells only the player, and ends in the room it was danced from.
TEST_F(Journey, DanceGuideWithBrokenChart) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath("assetdata/vosdata/first_steps_vos_asset.u"),
                              "not a bundle");
    sandbox.ForgetReceived();
    Dances().StartGuideDance_VOS();

    WaitForText(kFailedText);
    EXPECT_TRUE(log.TakeError("cannot be loaded"));
    log.TakeError("not a bundle");
    TapText("OK");
    floor.WaitForRoom();
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_QuitHalfway>().empty());
    ExpectNothingLeft(*this);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_vos_guide));
}

/// Where the round stands when the player goes.
/// `EndFont` is in the three seconds between the results and their window.
enum class Moment { Loading, CountDown, Song, WaitingForResults, EndFont, Result };

/// Takes a player through a round to a moment, and away from it.
class Departure {
public:
    Departure(Journey& journey, Moment moment) : m_journey(journey), m_moment(moment), m_floor(journey) {
        m_floor.OpenRoom();
        // Nobody answers the end of the dance, so that the player waits for results.
        if (moment == Moment::WaitingForResults) {
            journey.sandbox.GetGame().Intercept<GameMsg_C2S_WaitToEnd>([](Sandbox::Session&, const auto&) {});
        }
        m_floor.Start(DanceModeType::Audition, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
        Reach();
        EXPECT_TRUE(IsInDance());
    }

    void LoseConnection() {
        m_journey.sandbox.DropConnections();
        m_journey.WaitForText(kLostText);
        m_journey.TapText("OK");
        m_journey.WaitForScene(Common::SceneType::Main);
        ExpectNothingLeft(m_journey, m_song);
    }

    /// As when the player is moved into a new room.
    void Drop() {
        Dances().DisposeFinish();
        ExpectNothingLeft(m_journey, m_song);
    }

    /// From the HUD in the song, or from the result.
    void Quit() {
        if (m_moment == Moment::Result) {
            m_journey.TapText("Continue");
        } else {
            m_journey.Tap("ui_dance/btnBack");
            m_journey.TapText("OK");
        }
        m_floor.WaitForRoom();
        ExpectNothingLeft(m_journey, m_song);
    }

private:
    void Reach() {
        if (m_moment == Moment::Loading) {
            return m_journey.WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_dance_loading); });
        }
        if (m_moment == Moment::CountDown) return m_journey.WaitFor("ui_dance_info/cue3");

        m_floor.WaitForMusic();
        m_song = AudioManager::Instance().BgmAudioSource().Clip();
        if (m_moment == Moment::WaitingForResults) {
            m_journey.WaitUntil([&] { return !m_journey.sandbox.Received<GameMsg_C2S_WaitToEnd>().empty(); }, 120);
        } else if (m_moment == Moment::EndFont) {
            m_journey.WaitUntil([&] { return m_floor.result != nullptr; }, 120);
            return;
        } else if (m_moment == Moment::Result) {
            m_floor.WaitForResult();
        }
        m_journey.StepSeconds(1);
    }

    Journey& m_journey;
    const Moment m_moment;
    DanceFloor m_floor;
    Song m_song;
};

TEST_F(Journey, DanceLostInLoading) {
    Departure(*this, Moment::Loading).LoseConnection();
}

TEST_F(Journey, DanceLostInCountDown) {
    Departure(*this, Moment::CountDown).LoseConnection();
}

TEST_F(Journey, DanceLostInSong) {
    Departure(*this, Moment::Song).LoseConnection();
}

TEST_F(Journey, DanceLostWaitingForResults) {
    Departure(*this, Moment::WaitingForResults).LoseConnection();
}

TEST_F(Journey, DanceLostInResult) {
    Departure(*this, Moment::Result).LoseConnection();
}

TEST_F(Journey, DanceDroppedBeforeItsResultOpens) {
    Departure departure(*this, Moment::EndFont);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_dance_result));
    departure.Drop();
}

TEST_F(Journey, DanceQuitInSong) {
    Departure(*this, Moment::Song).Quit();
}

TEST_F(Journey, DanceQuitInResult) {
    Departure(*this, Moment::Result).Quit();
}

TEST_F(Journey, DanceStartedOverARunningOne) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::VOS, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    const Handle<DanceBase> first = Dances().Dance();
    const Song song = AudioManager::Instance().BgmAudioSource().Clip();
    DanceParameter param = floor.Round().DanceParam();

    // The round that runs is given up before the next is made. The server knows of no second round, so that one
    // loads and waits.
    param.danceMode = DanceModeType::Audition;
    Dances().StartDance(param);
    EXPECT_FALSE(first);
    EXPECT_EQ(Dances().Dance()->ModeType(), DanceModeType::Audition);
    WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_dance_loading); });
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_dance_vos));
    EXPECT_NE(AudioManager::Instance().BgmAudioSource().Clip(), song);

    // A mode that has no round goes back to the room.
    param.danceMode = DanceModeType::MaxDanceMode;
    Dances().StartDance(param);
    EXPECT_TRUE(log.TakeError("there is no dance mode"));
    WaitForText(kFailedText);
    TapText("OK");
    floor.WaitForRoom();
    ExpectNothingLeft(*this);
}

/// The box that asks whether to leave the room stays when the round starts under it: Cancel there lets the round go on,
/// and after the round the leave box answers again.
TEST_F(Journey, DanceStartedUnderTheLeaveBox) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    Tap("ui_room_wait/btnClose");
    WaitForText("Leave the room?");
    floor.Start(DanceModeType::VOS, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_dance_loading); });
    EXPECT_TRUE(Testing::Shows("Leave the room?"));
    TapText("Cancel");
    floor.WaitForMusic();
    EXPECT_FALSE(Testing::Shows("Leave the room?"));
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_QuitRoom>().empty());

    Tap("ui_dance/btnBack");
    TapText("OK");
    floor.WaitForRoom();
    sandbox.ForgetReceived();
    Tap("ui_room_wait/btnClose");
    TapText("OK");
    WaitForScene(SceneType::Main);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_QuitRoom>().size(), 1u);
}

/// Into the fullest room that the sandbox's own players keep, whose host starts a round as soon as everybody is ready.
/// The player arrives unready, so that the round waits for the test: one who gets ready on arrival may be dancing
/// before the room has shown.
uint32_t EnterSelfStartingRoom(Journey& journey) {
    const uint32_t self = journey.LogIn();
    SettingManager::Instance().set_IsAutoDanceRoomReady(false);
    Clients().CRoom().SendMsgEnterRoom(SceneType::Wait);
    journey.WaitForScene(SceneType::Wait);
    journey.WaitFor("ui_room_wait/btnReady");
    EXPECT_FALSE(Clients().CRoom().CurrRoomData().SelfInfo()->m_bHost);
    return self;
}

/// Whether the player left the room, and the round that it had started, for the capital, on the server as on the
/// screen.
void ExpectLeftForTheCapital(Journey& journey, uint32_t self) {
    journey.WaitForScene(SceneType::Main);
    EXPECT_EQ(journey.sandbox.Received<GameMsg_C2S_QuitRoom>().size(), 1u);
    journey.sandbox.Run([self](Sandbox::Game& game) { EXPECT_TRUE(game.State<Sandbox::Rooms>().Of(self)->IsCity()); });
    ExpectNothingLeft(journey);
}

/// A round that its host starts while the player is asked whether to leave: the question stays over the round's
/// loading, and OK there leaves.
TEST_F(Journey, LeaveConfirmedOverTheLoadingOfARoundThatStartedUnderTheQuestion) {
    const uint32_t self = EnterSelfStartingRoom(*this);
    Tap("ui_room_wait/btnClose");
    WaitForText("Leave the room?");
    // As the setting does when the room has loaded late.
    Clients().CRoom().SendMsgChangeRoomRoleState(ERoomRoleState::ERoomRoleState_Ready);
    WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_dance_loading); }, 20);
    StepSeconds(1);
    EXPECT_TRUE(Testing::Shows("Leave the room?"));
    Shot("loading");
    TapText("OK");
    ExpectLeftForTheCapital(*this, self);
}

/// The other way round: OK is on its way to the server as the host's start reaches it, so the round's start comes to
/// the client after the player has answered.
TEST_F(Journey, LeaveConfirmedJustAsTheHostStartsARound) {
    const uint32_t self = EnterSelfStartingRoom(*this);
    sandbox.GetGame().Intercept<GameMsg_C2S_QuitRoom>([](Sandbox::Session& session, const auto&) {
        Sandbox::Room& room = Sandbox::RoomOf(session);
        room.SetState(Sandbox::MemberOf(session), ERoomRoleState::ERoomRoleState_Ready);
        room.Host()->session->Request(GameMsg_C2S_RequestToStart::Of());
        ASSERT_TRUE(room.IsDancing());
        session.GetGame().State<Sandbox::Rooms>().SendHome(session, ERoomQuitType::ERoomQuitType_Active);
    });
    Tap("ui_room_wait/btnClose");
    TapText("OK");
    ExpectLeftForTheCapital(*this, self);
}

/// Back from a round, a player who gets ready on arrival, as the setting has it by default, still has a good while in
/// the room before its host starts the next: long enough to leave it, by the room's own way out.
TEST_F(Journey, RoomLetsAPlayerBackFromARoundLeaveBeforeTheNext) {
    // Well inside the fifteen seconds that the host gives a player back from a round.
    constexpr double kLookAround = 12;
    const uint32_t self = EnterSelfStartingRoom(*this);
    SettingManager::Instance().set_IsAutoDanceRoomReady(true);
    DanceFloor floor(*this);
    floor.ListenForResult();
    Tap("ui_room_wait/btnReady");
    WaitUntil(IsInDance);
    floor.WaitForMusic();
    floor.WaitForResult();
    int rounds = 0;
    Events().Subscribe<DancePreparingEventArgs>(Bind(&floor, [&rounds](const DancePreparingEventArgs&) { ++rounds; }));

    // A long look at the results: Continue as their count-down is about to close them.
    WaitUntil([this] { return Text("ui_dance_result/lblAutoQuitCD") == "1"; }, 20);
    TapText("Continue");
    floor.WaitForRoom();
    // Ready again by the setting: Cancel is what the player could tap to say otherwise.
    WaitFor("ui_room_wait/btnCancel");
    StepSeconds(kLookAround);
    Tap("ui_room_wait/btnClose");
    TapText("OK");
    ExpectLeftForTheCapital(*this, self);
    EXPECT_EQ(rounds, 0) << "the next round began while the player was still in the room";
}

/// A rival who leaves while the round loads is taken off the stage once the dancers have loaded; the player's own id in
/// a leaver's message is not heeded.
TEST_F(Journey, DanceLeftByARivalWhileLoading) {
    DanceFloor floor(*this);
    floor.rivals = 1;
    floor.OpenRoom();
    floor.Start(DanceModeType::Audition, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    const auto& dancers = floor.Round().DanceParam().dancerList;
    ASSERT_EQ(dancers.size(), 2u);
    const uint32_t rival = dancers[1]->m_nRoleID;
    sandbox.Sockets().SendRaw(FrameOf(GameMsg_S2C_QuitHalfway::Of(rival)));
    sandbox.Sockets().SendRaw(FrameOf(GameMsg_S2C_QuitHalfway::Of(Clients().CPlayer().RoleInfo()->RoleID)));
    Step();
    EXPECT_FALSE(Testing::Shows("left the room"));

    WaitForText("Mika, left the room!");
    StepSeconds(0.3);
    Shot("tip");
    floor.WaitForMusic();
    const auto& onStage = floor.Round().Dancers();
    EXPECT_EQ(std::ranges::count(onStage, rival, [](const auto& dancer) { return dancer->RoleID(); }), 0);
    EXPECT_EQ(std::ranges::count_if(onStage, [](const auto& dancer) { return !dancer->IsComputer(); }), 1);
}

/// A kick takes the player's own dancer off too, and a round with no real dancer left is over.
TEST_F(Journey, DanceKickedFromTheSong) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Audition, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    const Song song = AudioManager::Instance().BgmAudioSource().Clip();
    StepSeconds(1);
    sandbox.Sockets().SendRaw(
        FrameOf(GameMsg_S2C_NotifyDancingKick::Of(std::vector<uint32_t>{Clients().CPlayer().RoleInfo()->RoleID})));
    WaitUntil([] { return !IsInDance(); });
    floor.WaitForRoom();
    ExpectNothingLeft(*this, song);
}

/// A ranking moves the dancers to the places of their rank, but not in show time.
TEST_F(Journey, DanceRankingMovesTheDancersOutsideShowTime) {
    DanceFloor floor(*this);
    floor.rivals = 1;
    floor.Enter(DanceModeType::VOS, DanceFloor::kNeonHeart, DanceDifficultyLevel::Easy);
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    const uint32_t rival = floor.Round().DanceParam().dancerList.at(1)->m_nRoleID;
    const auto placeOf = [&](uint32_t roleId) {
        for (const auto& dancer : floor.Round().Dancers()) {
            if (dancer->RoleID() == roleId) return dancer->Pos;
        }
        return -1;
    };
    struct ShowTime : Object {
        bool isOpen = false;
    } showTime;
    Events().Subscribe<ChangeShowtimeStateEventArgs>(
        Bind(&showTime, [&showTime](const ChangeShowtimeStateEventArgs& event) { showTime.isOpen = event.IsOpen; }));

    // The live ranking re-ranks now and then as well, so each check follows at once.
    WaitUntil([&] { return showTime.isOpen; }, 120);
    const int selfPlace = placeOf(self);
    const int rivalPlace = placeOf(rival);
    Events().FireNow(nullptr, UpdateDancerPosEventArgs::Create(std::vector<uint32_t>{rival, self}));
    Events().FireNow(nullptr, UpdateDancerPosEventArgs::Create(std::vector<uint32_t>{self, rival}));
    EXPECT_EQ(placeOf(self), selfPlace);
    EXPECT_EQ(placeOf(rival), rivalPlace);

    WaitUntil([&] { return !showTime.isOpen; }, 120);
    Events().FireNow(nullptr, UpdateDancerPosEventArgs::Create(std::vector<uint32_t>{rival, self, 0, 0}));
    EXPECT_EQ(placeOf(rival), 0);
    EXPECT_EQ(placeOf(self), 1);
    Events().FireNow(nullptr, UpdateDancerPosEventArgs::Create(std::vector<uint32_t>{self, 0, rival}));
    EXPECT_EQ(placeOf(self), 0);
    EXPECT_EQ(placeOf(rival), 0) << "nothing after the first empty place moves";
}

/// Results that come after the player has gone show nothing, and leave no rewards for the next round to show.
TEST_F(Journey, DanceResultsThatComeLate) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Audition, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    Tap("ui_dance/btnBack");
    TapText("OK");
    floor.WaitForRoom();

    const DancingResult line{.m_nRoleID = self, .m_nPlace = 1, .m_nScore = 1234};
    sandbox.Sockets().SendRaw(FrameOf(GameMsg_S2C_DanceReward::Of(std::vector<ItemInfo>{{1, 7, 0}}, 10u, 20u)));
    sandbox.Sockets().SendRaw(FrameOf(GameMsg_S2C_EndDancing::Of(std::vector{line})));
    ExpectNothingLeft(*this);

    // This time the server sends results alone.
    sandbox.GetGame().Intercept<GameMsg_C2S_WaitToEnd>([](Sandbox::Session&, const auto&) {});
    floor.Start(DanceModeType::Audition, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    floor.WaitForMusic();
    WaitUntil([&] { return !sandbox.Received<GameMsg_C2S_WaitToEnd>().empty(); }, 120);
    sandbox.Sockets().SendRaw(FrameOf(GameMsg_S2C_EndDancing::Of(std::vector{line})));
    EXPECT_EQ(floor.WaitForResult().m_nScore, 1234);
    EXPECT_TRUE(floor.result->rewardList.empty());
    EXPECT_EQ(floor.result->dailyExp, 0u);
    EXPECT_EQ(floor.result->dailyGold, 0u);
}

/// The count-down presents the song, its mode and difficulty, and as many stars as the song has for them.
void ShowsTheSong(Journey& journey, Language language, const std::vector<std::string>& names) {
    journey.ChooseLanguage(language);
    DanceFloor floor(journey);
    floor.OpenRoom();
    floor.Start(DanceModeType::Track, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    journey.WaitFor("ui_dance_info/lblName");
    journey.StepSeconds(0.4);

    EXPECT_EQ(journey.Text("ui_dance_info/lblName"), "Neon Heart");
    EXPECT_EQ(journey.Text("ui_dance_info/lblMode"), names.at(0));
    EXPECT_EQ(journey.Text("ui_dance_info/lblDiff"), names.at(1));
    const auto& stars = *journey.Find("ui_dance_info/spStar").GetComponent<Engine::Sprite>();
    const int count = Config_t_music::Instance()->GetMusicStar(DanceFloor::kNeonHeart, DanceModeType::Track,
                                                               DanceDifficultyLevel::Hard);
    EXPECT_GT(count, 0);
    EXPECT_EQ(stars.SpriteName(), "s_hard_star");
    EXPECT_EQ(stars.Width(), 34.0f * count);
    journey.Shot(language == Language::English ? "en" : "zh");
    floor.WaitForMusic();
}

TEST_F(Journey, DanceSongInfo) {
    ShowsTheSong(*this, Language::English, {"Track", "Hard"});
}

TEST_F(Journey, DanceSongInfoInChinese) {
    ShowsTheSong(*this, Language::Chinese, {"轨迹", "困难"});
}

/// A room seats six dancers, and the stage has four places: the first four dance.
TEST_F(Journey, DanceWithMoreDancersThanPlaces) {
    DanceFloor floor(*this);
    floor.rivals = 4;
    floor.Enter(DanceModeType::Audition, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    const auto& listed = floor.Round().DanceParam().dancerList;
    const auto& onStage = floor.Round().Dancers();
    ASSERT_EQ(listed.size(), 5u);
    ASSERT_EQ(onStage.size(), DanceBase::kPlaces);
    for (size_t i = 0; i < onStage.size(); ++i) EXPECT_EQ(onStage[i]->RoleID(), listed[i]->m_nRoleID);
}

/// Where a button is on the screen: its frame, or, for a stack of pictures and words, that of its pictures.
Engine::Rect ButtonRect(Journey& journey, std::string_view path) {
    const Engine::Node& button = journey.Find(path);
    if (const auto frame = button.GetComponent<Engine::Frame>()) return ScreenRect(*frame);
    for (const Engine::Node* child : button.Children()) {
        if (const auto frame = child->GetComponent<Engine::Frame>()) return ScreenRect(*frame);
    }
    ADD_FAILURE() << path << " has no frame";
    return {};
}

/// The results close themselves at their sixteenth second. A host who taps Continue a moment too late taps the waiting
/// room that comes back in their place: there, where Continue stood, nothing starts the next round, opens the room's
/// menu or any window, or walks the dancer; a moment later the room's buttons there work again.
void ALateContinueStartsNoRound(Journey& journey, Language language) {
    journey.ChooseLanguage(language);
    DanceFloor floor(journey);
    floor.Enter(DanceModeType::VOS, DanceFloor::kSugarRush, DanceDifficultyLevel::Easy);
    floor.WaitForResult();
    journey.WaitFor("ui_dance_result/btnClose");
    journey.StepSeconds(1);  // the board has slid in
    const Engine::Rect shown = ButtonRect(journey, "ui_dance_result/btnClose");
    int rounds = 0;
    Events().Subscribe<DancePreparingEventArgs>(Bind(&floor, [&rounds](const DancePreparingEventArgs&) { ++rounds; }));

    floor.WaitForRoom();
    journey.WaitFor("ui_room_wait/btnStart");
    EXPECT_FALSE(ButtonRect(journey, "ui_room_wait/btnStart").Overlaps(shown)) << "Start lies under Continue";
    const Engine::Rect more = ButtonRect(journey, "ui_room_wait/btnExtend");
    EXPECT_TRUE(more.Overlaps(shown)) << "this checks the room's More button, which lies under Continue";
    journey.sandbox.ForgetReceived();
    const int windows = UIManager::ShowingCount();

    // Its middle, its corners, and across its middle, each tap as quick as a finger comes down again.
    const Engine::Vec2 inset(4, 4);
    std::vector<Engine::Vec2> points{shown.Center(), shown.Min() + inset, shown.Max() - inset,
                                     Engine::Vec2(shown.x + inset.x, shown.y + shown.height - inset.y),
                                     Engine::Vec2(shown.x + shown.width - inset.x, shown.y + inset.y)};
    for (float x = shown.x + inset.x; x < shown.x + shown.width; x += 16) points.emplace_back(x, shown.Center().y);
    for (const Engine::Vec2 point : points) {
        journey.TapAt(point);
        EXPECT_FALSE(IsShown("ui_room_wait/extendRoot"))
            << "a late tap at " << point.x << ", " << point.y << " opened the room's menu";
        EXPECT_EQ(UIManager::ShowingCount(), windows)
            << "a late tap at " << point.x << ", " << point.y << " opened a window";
    }
    journey.Step(3);
    EXPECT_TRUE(journey.sandbox.Received<GameMsg_C2S_PlayerMoveTo>().empty()) << "a late tap walked the dancer";
    journey.StepSeconds(kAfterwards);
    EXPECT_TRUE(journey.sandbox.Received<GameMsg_C2S_RequestToStart>().empty()) << "a late Continue started a round";
    EXPECT_EQ(rounds, 0);
    EXPECT_FALSE(IsInDance());
    EXPECT_TRUE(IsShown("ui_room_wait"));
    EXPECT_EQ(UIManager::ShowingCount(), windows);
    journey.Shot(language == Language::English ? "en" : "zh");

    journey.TapAt(more.Center());
    EXPECT_TRUE(IsShown("ui_room_wait/extendRoot")) << "More, tapped once the room has stood a moment, opens nothing";
}

TEST_F(Journey, DanceResultsLateContinueStartsNoRound) {
    ALateContinueStartsNoRound(*this, Language::English);
}

TEST_F(Journey, DanceResultsLateContinueStartsNoRoundInChinese) {
    ALateContinueStartsNoRound(*this, Language::Chinese);
}

}  // namespace
