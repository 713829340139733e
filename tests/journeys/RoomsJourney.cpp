#include <set>

#include "commons/bgm/ClientBGM.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/settings/SettingManager.h"
#include "dance/ClientDance.h"
#include "data/tables/Config_t_scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Localization.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "features/hud/ClientHUD.h"
#include "features/room/ClientRoom.h"
#include "features/room/ui/UI_PlayerExtendWnd.h"
#include "features/room/ui/UI_RoomInviteWnd.h"
#include "resources/BundleLoader.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/journeys/harness/SpeechlessLists.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::Network;
using namespace Modules::UI;
using namespace Testing;
using Modules::Clients;
using testing::HasSubstr;
using testing::Not;
using enum ERoomType;

constexpr int32_t kLounge = 20001;
/// The party room look that every player may use.
constexpr int32_t kFreePartySkin = 60001;
/// A party room's language, as the language table numbers it.
constexpr uint8_t kEnglish = 1;
constexpr Engine::Vec2 kPastTheEnd{-900, 0};
constexpr Engine::Vec2 kPastTheStart{300, 0};

Modules::Client::ClientRoomData& Room() {
    return Clients().CRoom().CurrRoomData();
}

void Alone(Sandbox::Game& game, Sandbox::Role&) {
    game.State<Sandbox::Company>().isExpected = false;
}

void WaitForRoom(Testing::Player& player) {
    player.WaitForScene(SceneType::Wait);
    player.WaitFor("ui_room_wait");
}

/// For a player who only looks into other players' rooms: the sandbox's hosts start a round the moment everybody is
/// ready, so one who gets ready on arrival may be dancing before the leave box can be answered.
void StayUnreadyOnArrival() {
    SettingManager::Instance().set_IsAutoDanceRoomReady(false);
}

/// As a guest who is not ready sees it, so no round can start.
void WaitAsGuest(Testing::Player& player) {
    WaitForRoom(player);
    player.WaitFor("ui_room_wait/btnReady");
}

void OpenOwnRoom(Testing::Player& player) {
    Clients().CRoom().SendMsgCreateRoom(ERoomType_Common,
                                        {.m_strName = "Mine", .m_nScene = kLounge, .m_nMusicMode = 1});
    WaitForRoom(player);
}

void OpenLobby(Testing::Player& player) {
    player.Tap("01_hud_menu_room");
    player.WaitFor("ui_choose_room");
}

/// Chooses from the ring around a player, and confirms.
void ActOn(Testing::Player& player, uint32_t roleId, std::string_view entry) {
    Clients().CHUD().set_CurrentInteractiveRoleID(roleId);
    UIManager::ShowUISync(UIFlag::ui_interactive);
    player.Tap(entry);
    player.TapText("OK");
}

bool IsSeatReady(Testing::Player& player, int seat) {
    return player.Find(fmt::format("seat{}/toggleReady", seat)).GetComponent<Engine::Toggle>()->Value();
}

std::string SpriteAt(Testing::Player& player, std::string_view path) {
    return player.Find(path).GetComponent<Engine::Sprite>()->SpriteName();
}

RoomInviterInfo InvitationTo(uint32_t roomId, const std::string& password = {}) {
    return {
        .m_nRoomType = ERoomType_Common, .m_nRoomID = roomId, .m_strPassword = password, .m_strRoleName = "[b]Milo"};
}

const Exhibit kRoomWait(UIFlag::ui_room_wait, [](Testing::Player& player) {
    UIManager::ShowUISync(UIFlag::ui_room_wait);
    player.Tap("btnExtend");
});
const Exhibit kStage(UIFlag::ui_select_room, [](Testing::Player&) { UIManager::ShowUISync(UIFlag::ui_select_room); });
const Exhibit kSongs(
    UIFlag::ui_select_room,
    [](Testing::Player& player) {
        UIManager::ShowUISync(UIFlag::ui_select_room);
        player.Tap("modelRight");
        player.Tap("diff3");
        player.Tap("tagManagerOne/tab1");
        player.Tap("20003");
    },
    "songs");
/// A party room that one of the sandbox's own players opened.
struct PartyOpening {
    const char* owner;
    SexType sex;
    const char* name;
    const char* declaration;
    bool gifts = false;
    const char* password = "";
};

void OpenParties(Testing::Player& player, std::vector<PartyOpening> parties) {
    player.sandbox.Run([parties = std::move(parties)](Sandbox::Game& game) {
        Sandbox::PartyRooms& rooms = game.State<Sandbox::PartyRooms>();
        for (const PartyOpening& party : parties) {
            const Sandbox::Role& owner = Sandbox::SimulatedRoleNamed(game, party.owner, party.sex);
            if (rooms.byOwner.contains(owner.id)) continue;
            Sandbox::Room& room = game.State<Sandbox::Rooms>().Open(ERoomType::ERoomType_Party, kFreePartySkin);
            room.name = party.name;
            room.password = party.password;
            room.owner = owner.id;
            rooms.byOwner[owner.id] = {.roomId = room.id,
                                       .language = kEnglish,
                                       .declaration = party.declaration,
                                       .openReward = party.gifts,
                                       .createTime = game.NowSeconds()};
        }
    });
}

/// Three party rooms, one of them with gifts and one behind a password, whose declarations other clients wrote.
void OpenSomeParties(Testing::Player& player) {
    OpenParties(player, {{"Coco", SexType::Girl, "Starlight Lounge", "Show dances all night!", true},
                         {"Jules", SexType::Boy, "Friday Groove", "New songs, old friends"},
                         {"Wren", SexType::Girl, "Quiet Corner", "Friends only", false, "1234"}});
}
const Exhibit kParties(
    UIFlag::ui_choose_room,
    [](Testing::Player& player) {
        OpenSomeParties(player);
        UIManager::ShowUISync(UIFlag::ui_choose_room, 2);
    },
    "party");
const Exhibit kLobby(UIFlag::ui_choose_room,
                     [](Testing::Player&) { UIManager::ShowUISync(UIFlag::ui_choose_room, 1); });
const Exhibit kInvite(UIFlag::ui_room_invite, [](Testing::Player& player) {
    UI_RoomInviteWnd::CreateWnd();
    player.WaitFor("ui_room_invite");
    std::vector<InviteeInfo> players;
    for (const auto& name : {"Mika", "Jules", "Coco", "A very long name indeed", "小月"}) {
        const auto number = static_cast<uint8_t>(players.size() + 1);
        players.push_back({.m_nRoleID = number, .m_nLevel = 12, .m_nHeadPhoto = number, .m_strRoleName = name});
    }
    Modules::Events().FireNow({}, Modules::Event::GetInvitePlayerListEventArgs::Create(players));
});
const Exhibit kReply(UIFlag::ui_reply_invite,
                     [](Testing::Player&) { UIManager::ShowUISync(UIFlag::ui_reply_invite, InvitationTo(7)); });
const Exhibit kPlayerMenu(UIFlag::ui_player_extend, [](Testing::Player& player) {
    UI_PlayerExtendWnd::CreateWnd(player.Find("UIRoot").Position(),
                                  Clients().CRoom().CurrRoomData().AllPlayer().front());
});

TEST_F(Journey, Rooms) {
    Duet duet(*this, Alone);

    duet.First([&] {
        OpenLobby(*this);
        Tap("ui_choose_room/btnCreateRoom");
        Tap("stageRight");
        Tap("btnRightMode");
        // The name's markup goes as the name is submitted, markup that its removal leaves behind too.
        Type("inputRoomName", "[[b]b]Afterglow");
        Type("inputRoomPassword", "4711");
        EXPECT_EQ(Text("inputRoomName"), "Afterglow");
        Shot("create");
        Tap("ui_create_room/btnCreateRoom");
        WaitForRoom(*this);
        EXPECT_EQ(Text("lblRoomName"), "Afterglow");
        EXPECT_EQ(Text("lblDanceModel"), "Bubble Mode");
        EXPECT_EQ(Room().SceneID(), 20002);
        EXPECT_TRUE(IsShown("lockObj"));
        // The help's menu is read, and its atlas decoded, while the room is looked over, not as it opens.
        EXPECT_TRUE(BundleLoader::Instance().ReferenceCounts().contains("ui/atlas/atlas_help.u"));
        Tap("btnModeHelp");
        WaitFor("ui_mode_help/btnTrack");
        UIManager::HideUIWnd(UIFlag::ui_mode_help);
        WaitForGone("ui_mode_help");
    });

    duet.Second([&] {
        OpenLobby(*this);
        TapText("Afterglow");
        Tap("ui_room_pwd/btnConfirm");
        WaitForText("Type the password first.");
        Type("inputPassword", "1234");
        Shot("password");
        Tap("ui_room_pwd/btnConfirm");
        WaitForText("Wrong password");
        TapText("Afterglow");
        Type("inputPassword", "4711");
        Tap("ui_room_pwd/btnConfirm");
        WaitForRoom(*this);
        // A guest gets ready on arrival.
        Tap("ui_room_wait/btnCancel");
        WaitFor("btnReady");
        EXPECT_FALSE(IsShown("btnStart") || IsShown("btnMusicSet") || IsShown("changeInfoBtn"));
    });

    duet.First([&] {
        EXPECT_EQ(Text("seat1/lblName"), Duet::kSecondName);
        Tap("btnStart");
        WaitForText("Not everybody is ready.");
        EXPECT_TRUE(sandbox.Received<GameMsg_C2S_RequestToStart>().empty());
    });

    duet.Second([&] {
        StepSeconds(1);
        Tap("btnReady");
        WaitFor("ui_room_wait/btnCancel");
    });

    duet.First([&] {
        EXPECT_TRUE(IsSeatReady(*this, 1));
        Tap("btnMusicSet");
        Tap("diff3");
        TapText("Song");
        Tap("20003");
        Tap("btnComplete");
        WaitForGone("ui_select_room");
        WaitForGone("ui_message_tips");
        Shot("host");
    });

    duet.Second([&] {
        EXPECT_EQ(Text("lblMusicName"), "Sugar Rush");
        EXPECT_EQ(SpriteAt(*this, "spriteDanceDiff"), "diff_hard");
        Shot("guest");
    });

    duet.First([&] {
        ActOn(*this, duet.PartnerId(), "68_interactive_demise");
        WaitForGone("btnStart");
        WaitFor("btnReady");
    });

    duet.Both([&] {
        EXPECT_TRUE(IsShown("seat1/houseOwnerObj"));
        EXPECT_FALSE(IsShown("seat0/houseOwnerObj"));
        EXPECT_FALSE(IsSeatReady(*this, 0));
    });

    duet.Second([&] {
        WaitFor("btnStart");
        ActOn(*this, duet.PartnerId(), "69_interactive_getout");
        WaitFor("seat0/btnInvite");
        EXPECT_GT(ScreenCenter(Find("seat1")).y, ScreenCenter(Find("seat0")).y);
    });

    duet.First([&] {
        WaitForScene(SceneType::Main);
        WaitForText("The host has removed you from the room.");
        Shot("kicked");
    });
}

/// A room whose host typed no name is named in each player's own language, in the lobby, in the room and in the host's
/// window that changes it; a name that the host typed reads as typed.
TEST_F(Journey, AnUnnamedRoomIsNamedInEachPlayersLanguage) {
    ChooseLanguage(Duet::IsSecondProcess() ? Language::English : Language::Chinese);
    Duet duet(*this, Alone);

    duet.First([&] {
        OpenLobby(*this);
        Tap("ui_choose_room/btnCreateRoom");
        Tap("ui_create_room/btnCreateRoom");
        WaitForRoom(*this);
        EXPECT_EQ(Text("lblRoomName"), "快来和我跳舞");
        Shot("host");
    });

    duet.Second([&] {
        OpenLobby(*this);
        WaitFor("ui_choose_room/labRoomName");
        EXPECT_EQ(Text("ui_choose_room/labRoomName"), "Come dance with me");
        Shot("lobby");
        TapText("Come dance with me");
        WaitForRoom(*this);
        EXPECT_EQ(Text("lblRoomName"), "Come dance with me");
    });

    duet.First([&] {
        // The guest is made host.
        Clients().CHUD().set_CurrentInteractiveRoleID(duet.PartnerId());
        UIManager::ShowUISync(UIFlag::ui_interactive);
        Tap("68_interactive_demise");
        TapText("确定");
        WaitForGone("btnStart");
    });

    duet.Second([&] {
        WaitFor("changeInfoBtn");
        Tap("changeInfoBtn");
        WaitFor("ui_change_room_info/inputName");
        EXPECT_EQ(Text("ui_change_room_info/inputName"), "Come dance with me");
        Tap("ui_change_room_info/btnOK");
        WaitForGone("ui_change_room_info");
        Tap("changeInfoBtn");
        Type("ui_change_room_info/inputName", "Moonlight 月光");
        Tap("ui_change_room_info/btnOK");
        WaitUntil([&] { return Text("lblRoomName") == "Moonlight 月光"; });
    });

    duet.First([&] {
        WaitUntil([&] { return Text("lblRoomName") == "Moonlight 月光"; });
        // Left as it read, the name was not sent again.
        const auto changes = sandbox.Received<GameMsg_C2S_ChangeRoomInfo>();
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes.front().m_strRoomName, "Moonlight 月光");
    });
}

// The function table and scripts name the lobby's tab by a number, a text of one or the first of the table's
// arguments; an opening that names none shows the tab of the last.
TEST_F(Journey, TheLobbyOpensOnTheTabThatItsOpeningNames) {
    LogIn();
    struct Case {
        std::any data;
        bool isParty;
    };
    const Case cases[] = {
        {Modules::FunctionArgs{std::string("2")}, true},
        {1, false},
        {std::string("2"), true},
        {Modules::FunctionArgs{}, true},
        {{}, true},
        {Modules::FunctionArgs{1}, false},
    };
    for (const Case& opening : cases) {
        UIManager::ShowUISync(UIFlag::ui_choose_room, opening.data);
        WaitFor("ui_choose_room");
        EXPECT_EQ(IsShown("ui_choose_room/partyBg"), opening.isParty) << opening.data.type().name();
        // Its backgrounds decode on other threads, and the window shows once it has them.
        const char* background = opening.isParty ? "ui_choose_room/partyBg" : "ui_choose_room/txBg";
        EXPECT_TRUE(Find(background).GetComponent<Engine::Picture>()->GetTexture()) << background;
        UIManager::HideUIWnd(UIFlag::ui_choose_room);
        WaitForGone("ui_choose_room");
    }
}

// The party tab says why it is empty, and a party's card names the language that its players speak in the client's
// own: in the Chinese client, 英语 for English.
TEST_F(Journey, ThePartyTabSaysWhyItIsEmptyAndNamesLanguagesInTheClientsOwn) {
    ChooseLanguage(Language::Chinese);
    LogIn();
    UIManager::ShowUISync(UIFlag::ui_choose_room, 2);
    WaitUntil([] { return WhyEmpty("ui_choose_room/partyPage") == Localize("现在没有派对房间，来创建一个吧"); });
    UIManager::HideUIWnd(UIFlag::ui_choose_room);
    WaitForGone("ui_choose_room");

    OpenSomeParties(*this);
    sandbox.Run([](Sandbox::Game& game) {
        for (auto& [owner, party] : game.State<Sandbox::PartyRooms>().byOwner) party.language = 1;
    });
    UIManager::ShowUISync(UIFlag::ui_choose_room, 2);
    WaitForText("Starlight Lounge");
    EXPECT_EQ(WhyEmpty("ui_choose_room/partyPage"), "");
    EXPECT_TRUE(Shows("英语", "ui_choose_room/lblLanguage"));
    EXPECT_FALSE(Shows("English", "ui_choose_room"));
}

// An empty tab's note reads as one sentence: none of its lines is a word left alone, and it stays clear of the tab's
// check box and buttons, in either language.
TEST_F(Journey, TheLobbysEmptyTabsSayWhyOnLinesThatReadWhole) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn(Alone);
        const struct {
            int tab;
            const char* page;
            const char* why;
        } tabs[] = {{1, "ui_choose_room/commonPage", "现在没有跳舞房间，来创建一个吧"},
                    {2, "ui_choose_room/partyPage", "现在没有派对房间，来创建一个吧"}};
        for (const auto& tab : tabs) {
            SCOPED_TRACE(tab.page);
            UIManager::ShowUISync(UIFlag::ui_choose_room, tab.tab);
            WaitUntil([&] { return WhyEmpty(tab.page) == Localize(tab.why); });
            std::vector<Engine::Label*> notes = ShownLabels(std::string(tab.page) + "/emptyNote");
            std::erase_if(notes, [](const Engine::Label* label) { return !ShowsWords(*label); });
            ASSERT_EQ(notes.size(), 1u);
            const Engine::Label& note = *notes.front();
            EXPECT_EQ(WordLeftAlone(note), "") << note.PlainText();
            const std::optional<Engine::Rect> text = TextRect(note);
            ASSERT_TRUE(text);
            for (const Engine::Label* other : ShownLabels(tab.page)) {
                if (other == &note) continue;
                const std::optional<Engine::Rect> rect = TextRect(*other);
                EXPECT_FALSE(rect && rect->Overlaps(*text)) << "'" << other->PlainText() << "' under the note";
            }
            Shot(fmt::format("{}-{}", language == Language::English ? "en" : "zh", tab.tab));
            UIManager::HideUIWnd(UIFlag::ui_choose_room);
            WaitForGone("ui_choose_room");
        }
    }
}

// A party's card names the tags that its host chose after the tag mark, and shows no mark when the host chose none.
TEST_F(Journey, PartyRoomCardsShowTheTagsThatTheirHostsChose) {
    LogIn();
    OpenParties(*this, {{"Mika", SexType::Boy, "No Tags", "-1_-1"},
                        {"Luna", SexType::Girl, "Second Only", "-1_3"},
                        {"Ivy", SexType::Girl, "First Only", "2_-1"},
                        {"Remy", SexType::Boy, "Both Tags", "0_4"}});
    UIManager::ShowUISync(UIFlag::ui_choose_room, 2);
    WaitForText("Both Tags");
    const struct {
        const char* room;
        std::vector<std::string> tags;
    } cases[] = {{"No Tags", {}},
                 {"Second Only", {"Singing"}},
                 {"First Only", {"New Friends"}},
                 {"Both Tags", {"Dancing", "Party"}}};
    const auto cardOf = [](std::string_view room) -> const Engine::Node* {
        for (const Engine::Node* name : FindNodes("ui_choose_room/lblRoomName")) {
            if (name->GetComponent<Engine::Label>()->PlainText() == room) return name->Parent()->Parent().Get();
        }
        return nullptr;
    };
    for (const auto& [room, tags] : cases) {
        const Engine::Node* card = cardOf(room);
        ASSERT_TRUE(card) << room;
        const Engine::Handle<Engine::Node> mark = card->FindDescendant("tagMark");
        ASSERT_TRUE(mark) << room;
        EXPECT_EQ(IsShown(*mark), !tags.empty()) << room;
        std::vector<std::string> shown;
        float after = IsShown(*mark) ? ScreenRect(*mark->GetComponent<Engine::Frame>()).Max().x : 0;
        for (const char* slot : {"lblTag1", "lblTag2"}) {
            const Engine::Label& label = *card->FindDescendant(slot)->GetComponent<Engine::Label>();
            if (!IsShown(label.GetNode()) || !ShowsWords(label)) continue;
            shown.push_back(label.PlainText());
            // Each name stands clear of the mark and of the name before it, and the first right after the mark.
            const Engine::Rect text = *TextRect(label);
            EXPECT_GE(text.x, after) << room << ": " << label.PlainText();
            if (shown.size() == 1) EXPECT_LE(text.x - after, 10) << room << ": " << label.PlainText();
            after = text.Max().x;
        }
        EXPECT_EQ(shown, tags) << room;
    }
    Shot("tags");
}

TEST_F(Journey, LobbyPagesFiltersAndRefreshes) {
    LogIn();
    StayUnreadyOnArrival();
    OpenLobby(*this);
    const auto lastRequest = [&] { return sandbox.Received<GameMsg_C2S_GetRoomList>().back(); };
    // The rooms go by their numbers: each is named in its host's language, and the lobby has rooms of both.
    WaitForText("001");
    sandbox.Run([](Sandbox::Game& game) {
        std::set<bool> chinese;
        for (uint32_t number = 1; number <= 12; ++number) {
            Sandbox::Room& room = *game.State<Sandbox::Rooms>().Find(ERoomType_Common, number);
            const bool isChinese = static_cast<unsigned char>(room.name.at(0)) >= 0x80;
            EXPECT_EQ(isChinese, Sandbox::SpeaksChinese(room.Host()->session->GetRole())) << room.name;
            chinese.insert(isChinese);
        }
        EXPECT_EQ(chinese.size(), 2u);
    });

    // Twelve rooms are two pages, and there is none beyond either end.
    Drag("scrollViewRoom", kPastTheEnd);
    WaitForText("012");
    EXPECT_THAT(Text("scrollViewRoom"), Not(HasSubstr("003")));
    Drag("scrollViewRoom", kPastTheEnd);
    StepSeconds(1);
    EXPECT_TRUE(Shows("012"));
    for (int turn = 0; turn < 2; ++turn) {
        Drag("scrollViewRoom", kPastTheStart);
        WaitForText("001");
        EXPECT_EQ(lastRequest().m_nPage, 0);
    }

    TapText("005");
    WaitForText("The room is full.");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_EnterRoom>().empty());
    Tap("checkBoxEmptyRoom");
    WaitUntil([] { return !Shows("005"); });
    EXPECT_FALSE(lastRequest().m_bAll);

    sandbox.Run([](Sandbox::Game& game) {
        Sandbox::Room& room = *game.State<Sandbox::Rooms>().Find(ERoomType_Common, 1);
        room.name = "[FF0000]Renamed";
    });
    StepSeconds(14);
    EXPECT_FALSE(Shows("Renamed"));
    WaitForText("[FF0000]Renamed");

    Tap("btnFindRoom");
    WaitForText("You have not typed anything yet.");
    Type("inputFindRoom", "12a");
    Tap("btnFindRoom");
    WaitForText("That is not a room number.");
    Type("inputFindRoom", "012");
    Tap("btnFindRoom");
    WaitAsGuest(*this);
    EXPECT_EQ(Text("lblRoomNumb"), "012");

    // Leaving leads back to the lobby.
    Tap("ui_room_wait/btnClose");
    TapText("OK");
    WaitForScene(SceneType::Main);
    Tap("btnQuickJoin");
    WaitAsGuest(*this);
}

TEST_F(Journey, ChoosingASongPreviewsItAndBringsTheMusicBack) {
    LogIn(Alone);
    OpenOwnRoom(*this);
    const Engine::AudioSource& music = AudioManager::Instance().BgmAudioSource();
    WaitUntil([&] { return music.IsPlaying(); });
    const auto background = music.Clip();

    Tap("btnMusicSet");
    Tap("diff2");
    TapText("Song");
    Tap("20002");
    WaitUntil([&] { return music.IsPlaying() && music.Clip() != background; });
    EXPECT_TRUE(music.Loops());
    Tap("20002/spriteCollect");
    WaitUntil([&] { return SpriteAt(*this, "20002/spriteCollect") == "collect"; });

    // A tab without songs leaves the choice as it is.
    TapText("SE Asian");
    TapText("Favourites");
    WaitForText("Paper Moon");
    EXPECT_FALSE(Shows("Random", "scrollViewSong"));
    Tap("ui_select_room/btnClose");
    WaitUntil([&] { return music.IsPlaying() && music.Clip() == background; });
    EXPECT_FALSE(music.Loops());

    // What was not confirmed is forgotten. A new room's stage is left to chance, and the window
    // offers the first stage in its place, so completing sends that stage and nothing else.
    ASSERT_EQ(Clients().CDance().CurrentSceneID(), 0);
    Tap("btnMusicSet");
    TapText("All");
    TapText("Leave it to chance");
    TapText("Stage");
    EXPECT_FALSE(Find("diff2").GetComponent<Engine::Toggle>()->Value());
    Tap("btnComplete");
    WaitForGone("ui_select_room");
    const auto sent = sandbox.Received<GameMsg_C2S_ChangeDanceInfo>();
    ASSERT_EQ(sent.size(), 1u);
    const int32_t firstStage =
        static_cast<int32_t>(Config_t_scene::Instance()->GetSceneListByType(SceneType::Dance).at(0)->f_SceneID);
    EXPECT_EQ(sent[0].m_danceInfo,
              (DanceInfo{.m_nScene = firstStage, .m_nMusicMode = DanceModeType::VOS, .m_nMusicID = 0}));

    // What is unchanged is not sent.
    Tap("btnMusicSet");
    Tap("btnComplete");
    WaitForGone("ui_select_room");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ChangeDanceInfo>().size(), 1u);
}

TEST_F(Journey, WaitingRoomMenus) {
    LogIn();
    OpenOwnRoom(*this);

    Tap("changeInfoBtn");
    Tap("btnOK");
    WaitForGone("ui_change_room_info");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_ChangeRoomInfo>().empty());
    Tap("changeInfoBtn");
    Type("inputName", "[b][/b]");
    Type("inputPwd", "77");
    Tap("btnOK");
    WaitFor("lockObj");
    EXPECT_EQ(Text("lblRoomName"), "Come dance with me");

    // The free players are fetched once in a showing, and an invited one cannot be invited again.
    Tap("seat1/btnInvite");
    for (const char* tab : {"Free Players", "Friends", "Free Players"}) TapText(tab);
    const std::string guest = Text("0/player0/lblName");
    Tap("0/player0/spInvite");
    WaitForGone("0/player0/spInvite");
    Shot("invite");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_GetInviteeList>().size(), 1u);
    Tap("ui_room_invite/btnClose");
    WaitUntil([&] { return Text("seat1/lblName") == guest; });

    Tap("seat0/avatarIcon");
    Step(5);
    EXPECT_FALSE(IsShown("ui_player_extend"));
    Tap("seat1/avatarIcon");
    WaitFor("ui_player_extend");
    StepSeconds(1);
    Shot("playerMenu");
    Tap("btnExtend");
    WaitForGone("ui_player_extend");
    Tap("btnSet");
    WaitFor("ui_setting");
    EXPECT_TRUE(FindNodes("extendRoot").empty());
    Tap("ui_setting/btnClose");

    Tap("seat1/avatarIcon");
    WaitFor("ui_player_extend");
    sandbox.Run([](Sandbox::Game& game) {
        auto& rooms = game.State<Sandbox::Rooms>();
        rooms.SendHome(*rooms.Find(ERoomType_Common, Room().RoomNumb())->At(1)->session, {});
    });
    WaitForGone("ui_player_extend");
}

TEST_F(Journey, AnInvitationLastsFifteenSeconds) {
    LogIn();
    StayUnreadyOnArrival();
    const auto invite = [&] {
        sandbox.Run([](Sandbox::Game& game) {
            const uint32_t self = Room().SelfInfo()->m_nRoleID;
            Sandbox::Session& session = *game.State<Sandbox::Rooms>().Of(self)->Find(self)->session;
            session.Send<GameMsg_S2C_NotifyInvitee>(InvitationTo(6, "1234"));
        });
        WaitForText("[b]Milo invites you to room 6!");
    };

    // The timer of one that was turned down does not close the next.
    invite();
    StepSeconds(8);
    Tap("btnCannel");
    WaitForGone("ui_reply_invite");
    invite();
    StepSeconds(14);
    EXPECT_TRUE(IsShown("ui_reply_invite"));
    StepSeconds(1.5);
    EXPECT_FALSE(IsShown("ui_reply_invite"));
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_EnterRoom>().empty());

    invite();
    Tap("ui_reply_invite/btnOK");
    WaitAsGuest(*this);
    EXPECT_EQ(Text("lblRoomName"), "Club practice");
}

TEST_F(Journey, SwitchingCity) {
    LogIn([](Sandbox::Game& game, Sandbox::Role&) {
        auto& rooms = game.State<Sandbox::Rooms>();
        while (rooms.OfType(ERoomType_MainScene).size() < 14) rooms.Open(ERoomType_MainScene, 10001);
    });
    Tap("ChangeCity");
    WaitForText("City 10");
    Shot("cities");
    Tap("btnSwitch");
    WaitForText("You are in this city already.");
    Tap("ui_switch_city/btnClose");
    Tap("ChangeCity");
    WaitForText("City 10");
    EXPECT_EQ(Find("cellGrid").ChildCount(), 10);

    // Neither a short pull nor one past the first or last page asks for anything.
    sandbox.ForgetReceived();
    for (const float pull : {-250.0f, 30.0f, 250.0f, 250.0f}) {
        Drag("cellScrollView", {0, pull});
        StepSeconds(1);
    }
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_GetRoomUsageList>().size(), 1u);
    EXPECT_FALSE(Shows("City 10"));

    TapText("City 14");
    Tap("btnSwitch");
    WaitUntil([] { return Room().RoomNumb() == 14; });
}

}  // namespace
