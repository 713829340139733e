#include <gmock/gmock.h>

#include "character/Player.h"
#include "character/preview/UIPlayer.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Sprite.h"
#include "features/chat/service/VoiceChatManager.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyMessages.h"
#include "features/party/scene/SceneParty.h"
#include "features/party/ui/UI_BuyDanceClipWnd.h"
#include "features/party/ui/UI_PartyRoom.h"
#include "features/room/ClientRoom.h"
#include "sandbox/messaging/VoiceRelay.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "sandbox/room/SimulatedPlayer.h"
#include "sandbox/vip/Vip.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/journeys/harness/SpeechlessLists.h"
#include "tests/support/ToneCapture.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::Network;
using namespace Modules::UI;
using namespace Testing;
using Modules::Clients;
using Modules::SceneParty;
using Modules::Client::VoiceChatManager;

/// A show dance of the free step and kick, punch, run and heart, two of which the player lacks and has to buy.
const Exhibit kBuyCards(UIFlag::ui_buy_dance_clip, [](Player&) { UI_BuyDanceClipWnd::CreateWnd({1, 3, 3, 4, 5}); });

constexpr int32_t kHall = 60001;
constexpr uint32_t kRose = 4001;
constexpr const char* kPartyName = "Glow Night";

/// The dancer's avatar plays the show dance, whose clips come some frames after the dance has begun.
bool DancesTheShow(uint32_t roleID) {
    const Engine::Handle<Modules::ScenePlayer> avatar = SceneParty::Current()->FindPlayer(roleID);
    return avatar && avatar->PlayerMode() &&
           avatar->PlayerMode()->CurrentStateType() == Modules::PlayerStateType::CustomDanceShow;
}

/// The clip that the routines window's preview plays, or nothing.
std::string PreviewClip(const Player& player) {
    const auto picture = player.Find("ui_choreography").GetComponentInTree<UICharacterTextureCtrl>();
    const auto preview = picture ? picture->TargetPlayer() : nullptr;
    const auto avatar = preview ? preview->Model() : nullptr;
    return avatar && avatar->CurrentStateType() == Modules::PlayerStateType::CustomDanceShow
               ? avatar->CurrentAnimState()->Name()
               : "";
}

void Alone(Sandbox::Game& game, Sandbox::Role&) {
    game.State<Sandbox::Company>().isExpected = false;
}

Modules::Client::ClientRoomData& Room() {
    return Clients().CRoom().CurrRoomData();
}

void WaitForParty(Testing::Player& player) {
    player.WaitForScene(SceneType::PartyRoom);
    player.WaitFor("ui_party_room");
}

/// Logs in alone and is put in a room of Vega's that the sandbox opened without a party, as a room can come.
void InAPartyRoomWithoutItsParty(Journey& journey) {
    journey.LogIn(Alone);
    const uint32_t self = Modules::LocalRole::RoleID();
    journey.sandbox.Run([self](Sandbox::Game& game) {
        Sandbox::Room& room = game.State<Sandbox::Rooms>().Open(ERoomType::ERoomType_Party, kHall);
        room.owner = Sandbox::SimulatedRoleNamed(game, "Vega", SexType::Girl).id;
        game.State<Sandbox::Rooms>().Move(*game.SessionOf(self), room);
    });
    WaitForParty(journey);
    EXPECT_TRUE(journey.log.TakeWarning("the room came without its party"));
}

void OpenPartyTab(Testing::Player& player) {
    player.Tap("01_hud_menu_room");
    player.WaitFor("ui_choose_room");
    player.TapText("Party Rooms");
}

bool HasAvatar(uint32_t roleId) {
    const auto scene = SceneParty::Current();
    return scene && scene->FindPlayer(roleId);
}

TEST_F(Journey, PartyRoom) {
    const FakeMicrophone microphone({.frequency = 330});
    // The guest is a VIP, whose badge the audience and the seat show beside the name.
    Duet duet(*this, [](Sandbox::Game& game, Sandbox::Role& role) {
        Alone(game, role);
        if (role.name == Duet::kSecondName) role.Section<Sandbox::Vip>().growth = 1200;
    });
    const uint32_t self = Modules::LocalRole::RoleID();
    const uint32_t host = duet.IsFirst() ? self : duet.PartnerId();
    const uint32_t guest = duet.IsFirst() ? duet.PartnerId() : self;

    // A party's voice is for the room's people: asked from the capital, before there is a room, the service keeps the
    // channel shut to both.
    duet.Both([&] {
        VoiceChatManager& voice = VoiceChatManager::Singleton();
        voice.Init();
        WaitInRealTime([&] { return voice.isInitSDK; });
        voice.JoinChannelSingleMode(VoiceChatManager::kRoleHost, self, 1, host);
        WaitInRealTime([&] { return log.TakeError("Join Channcel Error"); });
        EXPECT_FALSE(voice.isInChannel);
    });

    // The host opens a room with two tags; the name loses its markup.
    duet.First([&] {
        OpenPartyTab(*this);
        Tap("ui_choose_room/btnCreateRoom");
        WaitFor("ui_create_party_room");
        EXPECT_EQ(Text("lblCardCount"), "2/1");
        Type("inputRoomName", std::string("[b]") + kPartyName);
        Tap("tag0");
        Tap("tag1");
        Tap("tag3");
        Shot("create");
        Tap("ui_create_party_room/btnCreate");
        WaitForParty(*this);
        EXPECT_EQ(sandbox.Received<GameMsg_C2S_CreateParty>().back().m_CreatePartyInfo.m_strDeclaration, "3_1");
        EXPECT_EQ(Room().SceneID(), kHall);
        EXPECT_EQ(Text("lblRoomName"), kPartyName);
        EXPECT_FALSE(IsShown("roomTips")) << "the host needs no hint";
        EXPECT_TRUE(HasAvatar(self));
        EXPECT_NE(Clients().CParty().SelfPartyRoomID, 0u);
        // The host arrives in the middle of the floor, within the dance area.
        WaitUntil([] { return SceneParty::Current()->IsSelfInDanceArea(); });
        // The chat strip says why it is empty where its first line comes, clear of the joystick.
        WaitFor("joystickObj");
        EXPECT_EQ(WhyEmpty("ui_chat_simple"), "Nobody has spoken in the party yet.");
        const std::vector<Engine::Label*> note = ShownLabels("ui_chat_simple/emptyNote");
        ASSERT_EQ(note.size(), 1u);
        EXPECT_FALSE(TextRect(*note[0])->Overlaps(ScreenRect(*Find("joystickObj").GetComponent<Engine::Frame>())));
    });

    // The guest finds the room on the lobby's party tab, under its tags, and comes in as audience.
    duet.Second([&] {
        OpenPartyTab(*this);
        WaitForText(kPartyName);
        EXPECT_TRUE(Shows("Chatting") && Shows("Singing"));
        Shot("lobby");
        TapText(kPartyName);
        WaitForParty(*this);
        EXPECT_TRUE(IsShown("roomTips"));
        // The audience has no avatar to walk with: the tip tells of the seats that take a player onto the floor.
        EXPECT_THAT(Text("roomTips"), testing::StartsWith("Tap a free + seat"));
        // It stands clear of the chat strip, whose lines come from its top, and of the seats that it tells of.
        const Engine::Rect tip = *TextRect(*Find("ui_party_room/roomTips").GetComponent<Engine::Label>());
        EXPECT_FALSE(tip.Overlaps(ScreenRect(*Find("ui_chat_simple/commonDFSSV").GetComponent<Engine::Frame>())));
        for (const char* part : {"ui_party_room/playerInfoRoot", "ui_party_room/spOperatingBtn"}) {
            for (const Engine::Node* seat : FindNodes(part)) {
                EXPECT_FALSE(tip.Overlaps(ScreenRect(*seat->GetComponent<Engine::Frame>()))) << seat->Path();
            }
        }
        EXPECT_GE(Room().GetPlayerByID(self)->m_nRoomPos, 8);
        EXPECT_FALSE(HasAvatar(self)) << "the audience has no avatar";
        EXPECT_TRUE(HasAvatar(host));
        EXPECT_TRUE(IsShown("btnChangeCamera"));
        // The audience's camera goes round the hall's points.
        const int before = SceneParty::Current()->CurrentCameraPosIndex();
        EXPECT_GE(before, 0);
        Tap("btnChangeCamera");
        EXPECT_EQ(SceneParty::Current()->CurrentCameraPosIndex(), (before + 1) % 3);
        Shot("audience");
    });

    // The host sees the guest in the audience panel of the chat window.
    duet.First([&] {
        WaitUntil([&] { return Room().GetPlayerByID(guest) != nullptr; });
        EXPECT_EQ(Text("lblRoomPlayerNumb"), "2");
        Tap("btnChatShrink");
        WaitFor("ui_chat_channel");
        TapText("Crowd");
        WaitForText(Duet::kSecondName);
        EXPECT_THAT(FlawsOnScreen(), testing::IsEmpty()) << "the party's own tab of the chat is shown";
        // The guest's VIP badge stands beside the sex mark, not over it.
        std::optional<Engine::Rect> badge;
        for (const Engine::Sprite* part : Find("ui_chat_channel/vipRoot").GetComponentsInTree<Engine::Sprite>()) {
            if (IsShown(part->GetNode())) badge = ScreenRect(*part);
        }
        ASSERT_TRUE(badge);
        EXPECT_FALSE(badge->Overlaps(ScreenRect(*Find("ui_chat_channel/spSex").GetComponent<Engine::Frame>())));
        EXPECT_FALSE(badge->Overlaps(*TextRect(*Find("ui_chat_channel/lblName").GetComponent<Engine::Label>())));
        Shot("audience-panel");
        UIManager::HideUIWnd(UIFlag::ui_chat_channel);
    });

    // The guest takes the first seat and is seen on the stage by both.
    duet.Second([&] {
        Tap("ui_party_room/seat1/spOperatingBtn");
        WaitUntil([&] { return HasAvatar(self); });
        EXPECT_EQ(Text("seat1/lblPlayerName"), Duet::kSecondName);
        EXPECT_FALSE(IsShown("btnChangeCamera"));
    });
    duet.First([&] {
        WaitUntil([&] { return HasAvatar(guest); });
        WaitForText(Duet::kSecondName);
        EXPECT_EQ(Text("seat1/lblPlayerName"), Duet::kSecondName);
        Shot("seated");

        // A seat has room for a name of six wide characters, and the sex mark stands beside it; a VIP badge keeps
        // within the seat, clear of the name.
        const std::string name = Room().GetPlayerByID(guest)->m_strRoleName;
        Room().GetPlayerByID(guest)->m_strRoleName = "迪斯科 天空";
        Room().GetPlayerByID(guest)->m_nVIPLevel = 2;
        Engine::Node& seat = Find("seat1");
        seat.GetComponent<UI_Cell_PartyPlayer>()->RefreshShow();
        Step();
        const Engine::Label& label = *Find("seat1/lblPlayerName").GetComponent<Engine::Label>();
        EXPECT_EQ(label.CharacterBoxes().size(), 6u) << "the whole name";
        const Engine::Rect printed = *TextRect(label);
        const Engine::Rect sex = ScreenRect(*Find("seat1/spSex").GetComponent<Engine::Frame>());
        EXPECT_FALSE(sex.Overlaps(printed));
        EXPECT_LE(std::max(sex.x - printed.Max().x, printed.x - sex.Max().x), 8) << "beside the name";
        const Engine::Rect card = ScreenRect(*Find("seat1/playerInfoRoot").GetComponent<Engine::Frame>());
        EXPECT_LE(printed.Max().x, card.Max().x);
        std::optional<Engine::Rect> badge;
        for (const Engine::Sprite* part : Find("seat1/vipRoot").GetComponentsInTree<Engine::Sprite>()) {
            if (IsShown(part->GetNode())) badge = ScreenRect(*part);
        }
        ASSERT_TRUE(badge);
        EXPECT_FALSE(badge->Overlaps(printed));
        EXPECT_GE(badge->x, card.x);
        EXPECT_LE(badge->Max().x, card.Max().x);
        EXPECT_LE(badge->Max().y, card.Max().y);
        EXPECT_GE(badge->y, card.y);
        Shot("seatedLongName");
        Room().GetPlayerByID(guest)->m_strRoleName = name;
        Room().GetPlayerByID(guest)->m_nVIPLevel = 0;
        seat.GetComponent<UI_Cell_PartyPlayer>()->RefreshShow();
    });

    // Both are in the room's voice channel; the host speaks and the guest hears it and sees the marks.
    duet.Both([&] {
        VoiceChatManager& voice = VoiceChatManager::Singleton();
        WaitInRealTime([&] { return voice.isInChannel; });
        EXPECT_TRUE(IsShown("toggleMic")) << "both may talk";
    });
    duet.First([&] {
        Tap("toggleMic");
        WaitInRealTime([&] { return !VoiceChatManager::Singleton().GetMicrophoneMute(); });
    });
    duet.Second([&] {
        VoiceChatManager& voice = VoiceChatManager::Singleton();
        WaitInRealTime([&] { return !voice.GetUserMicMuteState(host) && voice.GetUserSpeakState(host); });
        WaitUntil([&] { return IsShown("hostSpeak") && IsShown("hostMicState"); });
        Shot("host-speaks");
    });

    // The host falls silent: the guest is told so, and the service passes nothing more on.
    duet.First([&] {
        // The switch takes a change every two seconds.
        StepSeconds(2.1);
        Tap("toggleMic");
        WaitInRealTime([&] { return VoiceChatManager::Singleton().GetMicrophoneMute(); });
    });
    duet.Second([&] {
        VoiceChatManager& voice = VoiceChatManager::Singleton();
        WaitInRealTime([&] { return voice.GetUserMicMuteState(host) && !voice.GetUserSpeakState(host); });
    });
    duet.First([&] {
        StepSeconds(0.5);
        const uint64_t relayed = sandbox.Messaging().Voice().RelayedPackets();
        EXPECT_GT(relayed, 0u);
        StepSeconds(1);
        EXPECT_EQ(sandbox.Messaging().Voice().RelayedPackets(), relayed);
    });

    // A gift to the host, as the gift window would send it: the room's chat shows it, and the host's values grow.
    duet.Second([&] { Clients().CParty().SendMsgSendGift(host, kRose, 2); });
    duet.First([&] {
        WaitUntil([&] { return Text("lblHostGiftValue") == "20"; });
        WaitUntil([&] { return Shows(Duet::kSecondName, "ui_chat_simple"); });
        EXPECT_EQ(Text("lblHostTotalGiftValue"), "20");
        EXPECT_EQ(Clients().CParty().CurrentGiftValue, 20u);
        Shot("gift");
    });

    // The host performs a saved dance on the host's place, as the choice of a place sends it, and the guest watches.
    duet.First([&] {
        Clients().CParty().SendMsgOnShowDancingEdit(1, "Glow", 120, {1, 2});
        WaitUntil([] { return Clients().CParty().GetShowDanceEdit(1) != nullptr; });
        Clients().CParty().SendMsgOnShowDancing(0, true, 1);
        WaitUntil([&] { return SceneParty::Current()->IsShowDancing(self); });
    });
    duet.Second([&] {
        WaitUntil([&] { return SceneParty::Current()->IsShowDancing(host); });
        EXPECT_TRUE(Clients().CParty().PartyRoomInfo()->AnybodyOnDancePos(0));
        WaitUntil([&] { return DancesTheShow(host); });
        StepSeconds(1);
        Shot("watches-show-dance");
    });

    // The host closes the guest's voice: the guest's switch goes and the seat shows the closed microphone.
    duet.First([&] {
        Tap("seat1/avatarIcon");
        WaitFor("btnCloseMic");
        Shot("seat-menu");
        Tap("btnCloseMic");
        WaitUntil([&] { return !Clients().CParty().PartyRoomInfo()->PosVoiceIsOpen(1); });
        EXPECT_TRUE(IsShown("seat1/spMicrophone"));
    });
    duet.Second([&] {
        WaitUntil([&] { return !IsShown("toggleMic"); });
        // A client that speaks all the same, as a talker with its microphone on, is not passed on.
        VoiceChatManager& voice = VoiceChatManager::Singleton();
        voice.ChangeRoleTypeFree();
        voice.SetMicrophoneMute(false);
        WaitInRealTime([&] { return !voice.GetMicrophoneMute(); });
    });
    duet.First([&] {
        StepSeconds(0.5);
        const uint64_t relayed = sandbox.Messaging().Voice().RelayedPackets();
        StepSeconds(1);
        EXPECT_EQ(sandbox.Messaging().Voice().RelayedPackets(), relayed);
    });

    // The host leaves: the room stays, and the guest sees how long it waits for its owner.
    duet.First([&] {
        Tap("ui_party_room/btnClose");
        TapText("OK");
        WaitForScene(SceneType::Main);
        EXPECT_NE(Clients().CParty().SelfPartyRoomID, 0u);
    });
    duet.Second([&] {
        WaitUntil([&] { return IsShown("countDownRoot"); });
        EXPECT_FALSE(HasAvatar(host));
        Shot("host-left");
    });

    // Past the time it waits, the room closes and sends the guest home.
    duet.First([&] {
        sandbox.Run([](Sandbox::Game& game) { game.Advance(601); });
        WaitUntil([&] { return Clients().CParty().SelfPartyRoomID == 0; });
    });
    duet.Second([&] {
        WaitForText("The room has closed.");
        TapText("OK");
        WaitForScene(SceneType::Main);
    });
}

// Once the guest and the host have both left the room, which waits for its owner, both lobbies count nobody in it.
TEST_F(Journey, PartyRoomListCountsWhoIsInAfterBothLeft) {
    Duet duet(*this, Alone);
    duet.First([&] {
        OpenPartyTab(*this);
        Tap("ui_choose_room/btnCreateRoom");
        WaitFor("ui_create_party_room");
        Type("inputRoomName", kPartyName);
        Tap("ui_create_party_room/btnCreate");
        WaitForParty(*this);
    });
    duet.Second([&] {
        OpenPartyTab(*this);
        WaitForText(kPartyName);
        TapText(kPartyName);
        WaitForParty(*this);
    });
    // The host leaves first, and finds the guest counted in the lobby.
    duet.First([&] {
        Tap("ui_party_room/btnClose");
        TapText("OK");
        WaitForScene(SceneType::Main);
        // Leaving a room opens the lobby again, on the tab that was left.
        WaitFor("ui_choose_room");
        WaitUntil([] { return Shows("1/48", "ui_choose_room"); });
    });
    duet.Second([&] {
        Tap("ui_party_room/btnClose");
        TapText("OK");
        WaitForScene(SceneType::Main);
        WaitFor("ui_choose_room");
        WaitForText(kPartyName);
    });
    // Both lobbies, the one left open and the one opened last, come to the same count within their refresh.
    duet.Both([&] {
        WaitUntil([] { return Shows("0/48", "ui_choose_room"); }, 16);
        EXPECT_FALSE(Shows("1/48", "ui_choose_room"));
        Shot("list");
    });
}

}  // namespace

namespace {

TEST_F(Journey, PartyRoomStyles) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Alone(game, role);
        role.Section<Sandbox::Vip>().growth = 1200;
    });
    OpenPartyTab(*this);
    Tap("ui_choose_room/btnCreateRoom");
    WaitFor("ui_create_party_room");
    EXPECT_FALSE(IsShown("lblRoomPrice")) << "the first style is free";

    // A priced style is bought before the room opens, and its prices go once it is the player's.
    TapText("x60");
    WaitUntil([&] { return IsShown("lblRoomPrice"); });
    EXPECT_EQ(Text("lblRoomPrice"), "x60");
    Tap("ui_create_party_room/btnCreate");
    WaitFor("buyRoomWnd");
    Shot("buy-style");
    Tap("btnBuy");
    WaitForGone("buyRoomWnd");
    EXPECT_FALSE(IsShown("lblRoomPrice")) << "the price beside the picture goes with the purchase";
    EXPECT_FALSE(Shows("x60"));
    EXPECT_EQ(Clients().CPlayer().RoleInfo()->GemCount, 440u);

    Tap("checkBoxReward");
    Tap("ui_create_party_room/btnCreate");
    WaitForParty(*this);
    EXPECT_EQ(Room().SceneID(), 60002);
    EXPECT_EQ(Text("lblRoomName"), "Come and party") << "an empty name takes the default";
    EXPECT_FALSE(sandbox.Received<GameMsg_C2S_CreateParty>().back().m_CreatePartyInfo.m_bSendGift);
    // The host's VIP badge stands after the sex mark, clear of it and of the name.
    std::optional<Engine::Rect> badge;
    for (const Engine::Sprite* part : Find("hostVipRoot").GetComponentsInTree<Engine::Sprite>()) {
        if (IsShown(part->GetNode())) badge = ScreenRect(*part);
    }
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->Overlaps(ScreenRect(*Find("spHostSex").GetComponent<Engine::Frame>())));
    EXPECT_FALSE(badge->Overlaps(*TextRect(*Find("lblHostName").GetComponent<Engine::Label>())));
    Shot("garden");
}

}  // namespace

namespace {

constexpr uint16_t kStepClap = 1;
constexpr uint16_t kKickPunch = 3;

// The dance area has a band: the player enters it within 5.2 of its middle and leaves it beyond 6.2, and between the
// two stays as he was, so that the dance button does not flicker at the edge.
TEST_F(Journey, PartyDanceAreaEntersAndLeavesAcrossItsBand) {
    LogIn(Alone);
    OpenPartyTab(*this);
    Tap("ui_choose_room/btnCreateRoom");
    WaitFor("ui_create_party_room");
    Tap("ui_create_party_room/btnCreate");
    WaitForParty(*this);
    SceneParty& scene = *SceneParty::Current();
    WaitUntil([&] { return scene.IsSelfInDanceArea(); });
    const Engine::Vec3 middle = scene.StageUtilityRoot()->Find("DancePos")->Position();
    const auto standAt = [&](float distance) {
        Engine::Node& self = scene.SelfPlayer()->Model();
        self.SetPosition(middle + Engine::Vec3(distance, 0, 0));
        StepSeconds(0.5);
        return scene.IsSelfInDanceArea();
    };
    const std::pair<float, bool> walk[] = {{6.1f, true},  {6.3f, false}, {6.1f, false},
                                           {5.3f, false}, {5.1f, true},  {6.1f, true}};
    for (const auto& [distance, inside] : walk) {
        EXPECT_EQ(standAt(distance), inside) << distance;
        EXPECT_EQ(IsShown("btnBeginDance"), inside) << distance;
    }
}

// The host puts a free card and a paid one in a dance, buys the paid one, names the dance, and performs it.
// A party room can come without its party, when the party ends as the player comes in: the window shows no host,
// and nothing asks the voice service for a channel that has no host to be named after.
TEST_F(Journey, APartyRoomWithoutItsPartyAsksForNoVoiceChannel) {
    InAPartyRoomWithoutItsParty(*this);
    VoiceChatManager& voice = VoiceChatManager::Singleton();
    WaitInRealTime([&] { return voice.isInitSDK; });
    WaitInRealTime([&] { return log.TakeWarning("no party to speak in"); });
    EXPECT_FALSE(voice.isInChannel);
}

// The ranks and the mall, opened in a party room, take its screen and the scene's buttons away while they are open
// and give them back as they were.
TEST_F(Journey, PartyRoomScreenGoesUnderWindowsThatCoverTheScreen) {
    InAPartyRoomWithoutItsParty(*this);
    for (const UIFlag window : {UIFlag::ui_rank, UIFlag::ui_mall})
        ExpectCoveredBy(window, {"ui_party_room", "ui_scene_common", "ui_joystick"});
}

TEST_F(Journey, PartyShowDance) {
    LogIn(Alone);
    const uint32_t self = Modules::LocalRole::RoleID();
    OpenPartyTab(*this);
    Tap("ui_choose_room/btnCreateRoom");
    WaitFor("ui_create_party_room");
    Tap("ui_create_party_room/btnCreate");
    WaitForParty(*this);
    WaitUntil([] { return SceneParty::Current()->IsSelfInDanceArea(); });

    // No dance is saved yet: the slots show their add marks, and there is nothing to start.
    Tap("btnChoreography");
    WaitFor("ui_party_choose_dance");
    EXPECT_TRUE(IsShown("group1/addObj"));
    EXPECT_FALSE(IsShown("btnStartDance"));
    Tap("group1");
    EXPECT_TRUE(IsShown("group1/btnEdit"));
    Tap("group1/btnEdit");
    WaitFor("ui_choreography");
    WaitUntil([] { return IsShown("ui_choreography/warpContent/0"); });
    EXPECT_EQ(Text("lblSpeed"), "100%");
    EXPECT_TRUE(IsShown("slot4/buyObj")) << "the slots past the free ones are bought";

    // A card goes into the chosen slot; another slot takes a card that must be bought.
    TapText("Step and Clap", "ui_choreography/warpContent");
    EXPECT_EQ(Text("slot0/lblName"), "Step and Clap");
    Tap("slot1");
    TapText("Kick Punch", "ui_choreography/warpContent");
    WaitUntil([&] { return PreviewClip(*this) == "kick_punch"; });
    Shot("choreography");
    Tap("ui_choreography/btnSave");

    WaitFor("ui_buy_dance_clip");
    EXPECT_EQ(Text("lblGemCount"), "30");
    EXPECT_FALSE(IsShown("lblGoldCount"));
    Shot("buy-cards");
    const uint32_t gems = Clients().CPlayer().RoleInfo()->GemCount;
    Tap("ui_buy_dance_clip/btnBuy");

    // Once bought, the naming window opens; the name loses its markup.
    WaitFor("ui_edit_show_dancing_name");
    WaitForGone("ui_buy_dance_clip");
    EXPECT_EQ(Clients().CPlayer().RoleInfo()->GemCount, gems - 30);
    EXPECT_TRUE(Clients().CParty().IsOwnShowCard(kKickPunch));
    Type("inputName", "[b]Moon Walk");
    Shot("name-dance");
    Tap("ui_edit_show_dancing_name/btnOK");

    // The saved dance shows in its slot, and the host starts it on the host's place.
    WaitFor("ui_party_choose_dance");
    const ShowDanceEdit saved = sandbox.Received<GameMsg_C2S_OnShowDanceEdit>().back().m_ShowDanceEdit;
    EXPECT_EQ(saved.m_strName, "Moon Walk");
    EXPECT_EQ(saved.m_nID, 1);
    EXPECT_EQ(saved.m_ShowDanceNote.m_nSpeed, 100);
    EXPECT_EQ(saved.m_ShowDanceNote.m_listShowDanceNote, (std::vector<uint16_t>{kStepClap, kKickPunch}));
    EXPECT_EQ(Text("group1/lblName"), "Moon Walk");
    WaitFor("btnStartDance");
    Shot("choose-dance");
    Tap("btnStartDance");
    WaitFor("ui_choose_dance_pos");
    Tap("pos0");
    EXPECT_TRUE(IsShown("pos0/selectObj"));
    Shot("dance-pos");
    Tap("ui_choose_dance_pos/btnOK");
    WaitUntil([&] { return SceneParty::Current()->IsShowDancing(self); });
    WaitFor("btnStopDance");
    WaitUntil([&] { return DancesTheShow(self); });
    StepSeconds(1);
    Shot("show-dance");
}

}  // namespace
