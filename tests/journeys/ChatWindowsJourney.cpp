// The chat windows: lines of others, the own and the system's in their cells, stickers, a voice line, a line that reads
// like markup, the unread badge while the player reads older lines, the player menu, the private tab with the partner
// list, the emoji picker and the settings.

#include "commons/ui/UI_VipLevel.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/chat/ChatMessages.h"
#include "features/chat/ClientChat.h"
#include "features/chat/service/IMManager.h"
#include "features/chat/ui/ChatChannelParts.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "features/chat/ui/UI_ChatSimpleWnd.h"
#include "features/chat/ui/UI_PopFriends.h"
#include "features/friend/ClientFriend.h"
#include "features/player/ui/UI_OtherPlayerInfo.h"
#include "features/room/ClientRoom.h"
#include "sandbox/chat/ChatProps.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/journeys/harness/SpeechlessLists.h"
#include "types/ChatPropsType.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using Client::ChatInfo;
using Client::EChatShowTag;

PlayerBaseInfo Speaker(uint32_t roleID, std::string name, SexType sex, uint8_t vip = 0) {
    PlayerBaseInfo player;
    player.m_nRoleID = roleID;
    player.m_strRoleName = std::move(name);
    player.m_nSex = sex;
    player.m_nVIPLevel = vip;
    // A head icon of the table, as every player has until they choose a photo of their own.
    player.m_nHeadPhoto = static_cast<uint8_t>(1 + roleID % 8);
    return player;
}

/// A line as the messaging service hands it to the chat system.
Client::ChatInfoPtr Line(EChatShowTag tag, std::optional<PlayerBaseInfo> sender, std::string content) {
    auto line = std::make_shared<ChatInfo>();
    line->Channel = tag;
    line->sender = std::move(sender);
    line->Content = std::move(content);
    line->time = 1'700'000'000;
    return line;
}

/// What the chat system does with a line that the messaging service delivered: files it, and tells the windows.
void Deliver(const Client::ChatInfoPtr& line) {
    Clients().CChat().OnChatResponseTest(line, "");
}

UI_ChatChannelWnd& ChatWindow() {
    return static_cast<UI_ChatChannelWnd&>(*UIManager::GetUIWnd(UIFlag::ui_chat_channel));
}

DynamicFlexibleSizeScrollView& ChatList(Journey& player) {
    return *player.Find("ui_chat_channel/ChatDFSSV").GetComponent<DynamicFlexibleSizeScrollView>();
}

const PlayerBaseInfo kMira = Speaker(20001, "Mira", SexType::Girl, 3);
const PlayerBaseInfo kOrion = Speaker(20002, "Orion", SexType::Boy);

/// The world tab with lines of others, a sticker, a voice message and the player's own line.
const Exhibit kChatWorld(
    UIFlag::ui_chat_channel,
    [](Player& player) {
        for (int i = 0; i < 6; ++i)
            Deliver(Line(EChatShowTag::World, i % 2 ? kMira : kOrion, "Anyone up for a duet? #002"));
        auto voice = Line(EChatShowTag::World, kOrion, "");
        voice->IsVoice = true;
        voice->VoiceDuration = 9;
        Deliver(voice);
        Deliver(Line(EChatShowTag::World, Speaker(LocalRole::RoleID(), "Stella", SexType::Girl), "On my way! #001"));
        UIManager::ShowUISync(UIFlag::ui_chat_channel, EChatShowTag::World);
        player.WaitFor("ui_chat_channel/SendMsg");
        player.StepSeconds(0.5);
    },
    "world");

TEST_F(Journey, ChatWindows) {
    LogIn();
    const PlayerBaseInfo self = Speaker(LocalRole::RoleID(), "Stella", SexType::Girl);
    for (int i = 0; i < 24; ++i) {
        Deliver(
            Line(EChatShowTag::World, i % 2 ? kMira : kOrion,
                 i % 3 ? "Anyone up for a duet in room 3?" : "今晚的舞会几点开始？我想穿新衣服去跳舞，大家一起来吧！"));
    }
    Deliver(Line(EChatShowTag::World, kMira, "[ff0000]not red[-] #002 stays a smile"));
    auto voice = Line(EChatShowTag::World, kOrion, "");
    voice->IsVoice = true;
    voice->VoiceDuration = 5;
    voice->RequestID = 77;
    Deliver(voice);
    Deliver(Line(EChatShowTag::World, self, "See you there! #001"));

    UIManager::ShowUISync(UIFlag::ui_chat_channel, EChatShowTag::World);
    WaitFor("ui_chat_channel/ChatDFSSV");
    StepSeconds(0.5);
    DynamicFlexibleSizeScrollView& list = ChatList(*this);
    EXPECT_EQ(list.Lines().size(), 27u);
    EXPECT_LE(list.Cells().size(), 14u) << "only the cells around what shows";
    EXPECT_FALSE(list.IsLocked());
    const std::string shown = Text("ui_chat_channel/ChatDFSSV");
    EXPECT_NE(shown.find("[ff0000]not red[-]"), std::string::npos) << "what a player wrote shows as written";
    EXPECT_NE(shown.find("5\u2033"), std::string::npos) << "the voice line shows its seconds";
    Shot("world");

    // Reading older lines: others' new lines wait below and are counted, and the badge brings the view down.
    Drag("ui_chat_channel/ChatDFSSV", {0, -260});
    StepSeconds(1);
    ASSERT_TRUE(list.IsLocked());
    for (int i = 0; i < 3; ++i) Deliver(Line(EChatShowTag::World, kMira, fmt::format("New line {}", i + 1)));
    Step();
    EXPECT_EQ(Find("ui_chat_channel/UnreadPanel").GetComponent<UI_UnreadPanel>()->UnreadCount(), 3);
    // A line of another tab never joins the list shown.
    Deliver(Line(EChatShowTag::Guild, kMira, "club only"));
    Step();
    EXPECT_EQ(Find("ui_chat_channel/UnreadPanel").GetComponent<UI_UnreadPanel>()->UnreadCount(), 3);
    Shot("unread");
    UI_UnreadPanel& unread = *Find("ui_chat_channel/UnreadPanel").GetComponent<UI_UnreadPanel>();
    Tap("ui_chat_channel/unreadBadge");
    StepSeconds(2);
    EXPECT_EQ(unread.UnreadCount(), 0) << "the glide reached the newest line";
    EXPECT_FALSE(IsShown("ui_chat_channel/unreadBadge"));
    EXPECT_NE(Text("ui_chat_channel/ChatDFSSV").find("New line 3"), std::string::npos);

    // Sending without a horn on the horn tab is refused with its tip, and the text stays.
    TapText("Horn");
    Type("ui_chat_channel/ChatInput", "hello");
    Tap("ui_chat_channel/SendMsg");
    WaitForText("Only horns can speak on the horn channel");
    EXPECT_EQ(Find("ui_chat_channel/ChatInput").GetComponent<TextInput>()->Text(), "hello");
    // Recording is refused as a text is: on the club tab without a club nothing is recorded.
    TapText("Club");
    Hold("ui_chat_channel/MicBtn", 0.5);
    WaitForText("Join a dance club first");
    EXPECT_FALSE(Client::IMManager::Instance().IsRecording());
    StepSeconds(4);

    // A horn the player owns is chosen at once, and its entry shows how many there are.
    Tap("ui_chat_channel/HornBtn");
    EXPECT_NE(Text("ui_chat_channel/hornCount1"), "0");
    Tap("ui_chat_channel/Horn");
    EXPECT_EQ(ChatWindow().HornType(), Client::EChatFlag::Horn);
    EXPECT_FALSE(IsShown("ui_chat_channel/HornSelectPanel"));
    Tap("ui_chat_channel/HornBtn");
    Tap("ui_chat_channel/None");
    EXPECT_EQ(ChatWindow().HornType(), Client::EChatFlag::None);

    // The emoji picker puts a code into the input line.
    TapText("World");
    Tap("ui_chat_channel/EmojiBtn");
    StepSeconds(0.5);
    Shot("emoji");
    Tap("ui_chat_channel/unit2");
    EXPECT_EQ(Find("ui_chat_channel/ChatInput").GetComponent<TextInput>()->Text(), "#003");
    Tap("ui_chat_channel/EmojiBtn");

    // Another player's head icon opens the menu, whose whisper entry opens the private chat with the partner list.
    Tap("ui_chat_channel/oAvatar");
    WaitFor("ui_chat_channel/TargetMenu");
    Shot("menu");
    Tap("ui_chat_channel/menuWhisper");
    WaitFor("ui_pop_friends");
    ASSERT_TRUE(ChatWindow().CurWhisperRoleSnap());
    EXPECT_EQ(Clients().CChat().CurrentSelectChannel, EChatShowTag::Private);
    StepSeconds(0.5);
    // The list has faded in, and the open group's backdrop has grown to the list's full height.
    EXPECT_FLOAT_EQ(Find("ui_pop_friends/AR").GetComponent<Engine::Widget>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(Find("ui_pop_friends/thPanelMove").GetComponent<Engine::Widget>()->Height(), 534);
    Shot("private");

    // The settings' shops.
    Tap("ui_chat_channel/Setting");
    WaitFor("ui_chat_setting");
    StepSeconds(0.5);
    Shot("settings");
    TapText("Bubble");
    StepSeconds(0.5);
    Shot("bubbles");
    Tap("ui_chat_setting/btnClose");
    WaitForGone("ui_chat_setting");

    Tap("ui_chat_channel/BtnClose");
    WaitForGone("ui_chat_channel");
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_pop_friends)) << "the partner list goes with the chat window";
}

// A burst of lines at the end of the list: the list is rebuilt once in the frame, not once for each line, and the
// frame still ends on the newest line. The player's own line among them still brings the view to it.
TEST_F(Journey, ChatWindowRebuildsItsListOnceForABurst) {
    LogIn();
    UIManager::ShowUISync(UIFlag::ui_chat_channel, EChatShowTag::World);
    WaitFor("ui_chat_channel/SendMsg");
    StepSeconds(0.5);
    DynamicFlexibleSizeScrollView& list = ChatList(*this);
    ASSERT_FALSE(list.IsLocked());
    int rebuilds = 0;
    const auto recycleAll = list.recycleAllChatInfoCell;
    list.recycleAllChatInfoCell = Unowned([&rebuilds, recycleAll](std::vector<Handle<DFSItemCtrl>>& cells) {
        ++rebuilds;
        recycleAll(cells);
    });

    const PlayerBaseInfo self = Speaker(LocalRole::RoleID(), "Stella", SexType::Girl);
    for (int i = 0; i < 40; ++i) Deliver(Line(EChatShowTag::World, i % 2 ? kMira : kOrion, fmt::format("Burst {}", i)));
    Deliver(Line(EChatShowTag::World, self, "Last word"));
    Step();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(list.Lines().size(), 41u);
    ASSERT_FALSE(list.Cells().empty());
    EXPECT_EQ(list.Cells().back()->DataAs<ChatInfo>(), list.Lines().back().As<ChatInfo>())
        << "the last cell shows the newest line";
    Step();
    EXPECT_EQ(rebuilds, 1) << "nothing is left to rebuild once the burst is shown";
    list.recycleAllChatInfoCell = recycleAll;
}

/// The shop shows the sets still to be had; with the party set owned, that is the limited set, whose stickers live in
/// an atlas of their own. Opened again once the window has let go of its art, the stickers keep that atlas.
TEST_F(Journey, ChatSettingsKeepTheAtlasOfTheSetShownWhenOpenedAgain) {
    LogIn([](Sandbox::Game&, Sandbox::Role& role) {
        role.Section<Sandbox::ChatProps>().owned[static_cast<uint8_t>(EChatPropsType::EChatPropsType_Emoji)] = {0, 1};
    });
    const auto stickerAtlas = [&] {
        return Find("ui_chat_setting/emojiSprite0").GetComponent<Engine::Sprite>()->GetAtlas()->Name();
    };
    for (int opening = 0; opening < 2; ++opening) {
        UIManager::ShowUISync(UIFlag::ui_chat_setting);
        WaitFor("ui_chat_setting/emojiSprite0");
        Step();
        EXPECT_EQ(stickerAtlas(), "atlas_chat_emoji_2") << "opening " << opening;
        Tap("ui_chat_setting/btnClose");
        WaitForGone("ui_chat_setting");
        // Long enough for the window to give its atlases back.
        StepSeconds(3);
    }
}

/// A private line to the player, as the messaging service delivers it.
void Whisper(const PlayerBaseInfo& sender, std::string text) {
    auto line = Line(EChatShowTag::Private, sender, std::move(text));
    Clients().CChat().OnChatResponseTest(line, fmt::format("1_{}", LocalRole::RoleID()));
}

/// The private chat opened on one of four players who whispered to the player, with its list of partners beside it.
const Exhibit kPartners(UIFlag::ui_pop_friends, [](Player& player) {
    std::vector<PlayerBaseInfo> partners;
    for (const char* name : {"Lumi", "Pax", "Vero", "Juno"}) {
        const uint32_t id = 30101 + static_cast<uint32_t>(partners.size());
        partners.push_back(Speaker(id, name, id % 2 ? SexType::Boy : SexType::Girl));
        Whisper(partners.back(), "Are you coming to the ball?");
    }
    UI_ChatChannelWnd::Create(partners.front(), UI_ChatChannelWnd::DefaultDepth);
    player.WaitFor("ui_pop_friends/WrapHelper");
    player.StepSeconds(1.5);
});

/// Whether the cell's unread dot is lit, for each partner that a cell of the list shows now.
std::map<uint32_t, bool> RowDots(Journey& player) {
    std::map<uint32_t, bool> dots;
    for (Node* cell : player.Find("ui_pop_friends/WrapHelper").Children()) {
        const Handle<UI_PopFriendUnit> unit = cell->GetComponent<UI_PopFriendUnit>();
        if (!cell->IsActiveInWorld() || !unit || !unit->Data()) continue;
        const auto widgets = unit->RedRoot->GetComponentsInTree<Engine::Widget>();
        dots[unit->Data()->m_nRoleID] = std::ranges::any_of(widgets, [](Engine::Widget* dot) {
            return dot->GetNode().Name() == "icon" && dot->GetNode().IsActiveInWorld();
        });
    }
    return dots;
}

// The partner list: its groups stand and move where the list puts them, a second header press within half a second is
// ignored, the closed group's list gives up its scroll view, and each row's dot shows whether its partner has unread
// lines. The input line's text slides left as it outgrows the field and back as it shrinks.
TEST_F(Journey, ChatPartnerList) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        for (const char* name : {"Lumi", "Pax"})
            Sandbox::Befriend(game, role, Sandbox::SimulatedRoleNamed(game, name, SexType::Girl));
    });
    WaitUntil([] { return Clients().CFriend().FriendList.size() == 2; });
    const PlayerBaseInfo lumi = Clients().CFriend().FriendList.front()->GetBaseInfo();
    Whisper(lumi, "Are you coming to the ball?");
    std::vector<PlayerBaseInfo> strangers;
    for (uint32_t i = 0; i < 9; ++i) {
        strangers.push_back(Speaker(30001 + i, fmt::format("Dancer {}", i + 1), i % 2 ? SexType::Boy : SexType::Girl));
        Whisper(strangers.back(), fmt::format("Hello from dancer {}", i + 1));
    }

    // Opened on a stranger: the strangers' group is open under its header, just below the friends' header.
    UI_ChatChannelWnd::Create(strangers.front(), UI_ChatChannelWnd::DefaultDepth);
    WaitFor("ui_pop_friends/WrapHelper");
    StepSeconds(1.5);
    EXPECT_FALSE(log.TakeWarning("StartRoutine")) << "the list is opened once the chat window is on";
    UI_PopFriends& list = static_cast<UI_PopFriends&>(*UIManager::GetUIWnd(UIFlag::ui_pop_friends));
    const auto at = [this](std::string_view path) { return Find(path).LocalPosition(); };
    EXPECT_EQ(list.OpenGroup(), ShowTag::Stranger);
    EXPECT_EQ(at("ui_pop_friends/viewRoot"), Vec3(40, -61, 0));
    EXPECT_EQ(at("ui_pop_friends/tagStranger"), Vec3(88, -55, 0));
    EXPECT_EQ(list.Rows().size(), 9u);
    EXPECT_EQ(Text("ui_pop_friends/lblStrangerCount"), "(9)");
    EXPECT_EQ(Text("ui_pop_friends/lblFriendCount"), "0/2") << "the friends made here are not online";
    // The partner chosen has been read; every other stranger's row is lit.
    std::map<uint32_t, bool> dots = RowDots(*this);
    ASSERT_GE(dots.size(), 7u);
    for (const auto& [roleID, lit] : dots) EXPECT_EQ(lit, roleID != strangers.front().m_nRoleID) << roleID;
    EXPECT_TRUE(IsShown("ui_pop_friends/FriendRedRoot/icon")) << "Lumi's line is unread";
    Shot("strangers");

    // The friends' group opens above the strangers' header, which moves to the foot of the list; a second press at
    // once is ignored.
    Tap("ui_pop_friends/btnFriend");
    EXPECT_EQ(list.OpenGroup(), ShowTag::Friend);
    EXPECT_EQ(at("ui_pop_friends/viewRoot"), Vec3(40, -6, 0));
    Tap("ui_pop_friends/btnFriend");
    EXPECT_EQ(list.OpenGroup(), ShowTag::Friend) << "within half a second of the last press";
    StepSeconds(0.5);
    EXPECT_EQ(at("ui_pop_friends/tagStranger"), Vec3(88, -595, 0));
    EXPECT_EQ(list.Rows().size(), 2u);
    // A cell's dot follows the partner that it shows within a second.
    StepSeconds(1.1);
    dots = RowDots(*this);
    EXPECT_TRUE(dots.at(lumi.m_nRoleID));
    EXPECT_FALSE(dots.at(Clients().CFriend().FriendList.back()->RoleID()));
    Shot("friends");

    // Pressed again, the friends' group closes: the header comes back up and the list's scroll view stops.
    const Handle<Engine::ScrollView> scroll = Find("ui_pop_friends/ScrollView").GetComponent<Engine::ScrollView>();
    Tap("ui_pop_friends/btnFriend");
    EXPECT_EQ(list.OpenGroup(), ShowTag::none);
    EXPECT_TRUE(scroll->IsEnabled());
    StepSeconds(0.3);
    EXPECT_EQ(at("ui_pop_friends/tagStranger"), Vec3(88, -55, 0));
    EXPECT_FALSE(scroll->IsEnabled());
    EXPECT_FALSE(IsShown("ui_pop_friends/WrapHelper")) << "the closed group's rows show no more";
    Shot("closed");

    // The typed line slides left as it grows past the field and back as it shrinks; below the field's width it stays.
    Label& typed = *Find("ui_chat_channel/InputLabel").GetComponent<Label>();
    const auto slidTo = [&] { return typed.GetNode().LocalPosition().x; };
    EXPECT_EQ(slidTo(), -113);
    Type("ui_chat_channel/ChatInput", "Shall we practise the new routine in the square tonight?");
    ASSERT_GE(typed.Size().x, 220);
    EXPECT_FLOAT_EQ(slidTo(), -113 - typed.Size().x + 220);
    Shot("typed");
    Type("ui_chat_channel/ChatInput", "Shall we practise the new routine?");
    if (typed.Size().x >= 220) EXPECT_FLOAT_EQ(slidTo(), -113 - typed.Size().x + 220);
    // Erased letter by letter, the line slides back until it fits; there it stays, as long as the line is short.
    const float wide = slidTo();
    Type("ui_chat_channel/ChatInput", "Tonight?");
    ASSERT_LT(typed.Size().x, 220);
    const float shortened = slidTo();
    EXPECT_GT(shortened, wide);
    EXPECT_LT(shortened, -113) << "it is not put back at the start";
    Type("ui_chat_channel/ChatInput", "Tonight? Yes");
    ASSERT_LT(typed.Size().x, 220);
    EXPECT_FLOAT_EQ(slidTo(), shortened);
    TapText("World");
    EXPECT_EQ(slidTo(), -113);
}

// Opened on a friend whose new line waits unread, the private chat shows that line and the dots that told of it go out:
// on the private tab, on the friends' header and on her row.
TEST_F(Journey, ChatOpenedOnAnUnreadFriendReadsHerLines) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::Befriend(game, role, Sandbox::SimulatedRoleNamed(game, "Lumi", SexType::Girl));
    });
    WaitUntil([] { return Clients().CFriend().FriendList.size() == 1; });
    const PlayerBaseInfo lumi = Clients().CFriend().FriendList.front()->GetBaseInfo();
    Whisper(lumi, "Are you coming to the ball?");
    // Her line came a while ago, not while the chat opens.
    StepSeconds(1);
    ASSERT_TRUE(Clients().CChat().HasUnread(lumi.m_nRoleID));
    UI_ChatChannelWnd::Create(lumi, UI_ChatChannelWnd::kWhisperDepthOfCallers);
    WaitFor("ui_pop_friends/WrapHelper");
    StepSeconds(1.5);
    EXPECT_NE(Text("ui_chat_channel/ChatDFSSV").find("Are you coming to the ball?"), std::string::npos);
    EXPECT_FALSE(Clients().CChat().HasUnread(lumi.m_nRoleID));
    EXPECT_FALSE(IsShown("ui_pop_friends/FriendRedRoot/icon"));
    EXPECT_FALSE(RowDots(*this).at(lumi.m_nRoleID));
    Shot("read");
}

// The empty strip says so on a line's backing in the place of its first line, which comes at its top, clear of the
// joystick and of the input bar below it.
TEST_F(Journey, ChatStripSaysItIsEmptyWhereItsFirstLineComes) {
    LogIn();
    UI_ChatSimpleWnd::Create();
    WaitFor("ui_chat_simple/emptyNote");
    const auto textOf = [](std::string_view path) {
        const std::vector<Engine::Label*> labels = ShownLabels(path);
        return labels.size() == 1 ? TextRect(*labels.front()) : std::nullopt;
    };
    const std::optional<Engine::Rect> note = textOf("ui_chat_simple/emptyNote");
    ASSERT_TRUE(note);
    for (const char* control : {"joystickObj", "ui_chat_simple/emojiBtn", "ui_chat_simple/chatInput",
                                "ui_chat_simple/sendBtn", "ui_chat_simple/btnChatShrink"}) {
        EXPECT_FALSE(note->Overlaps(ScreenRect(*Find(control).GetComponent<Engine::Frame>()))) << control;
    }
    Shot("empty");

    Deliver(Line(EChatShowTag::Current, kMira, "Hello there"));
    WaitForGone("ui_chat_simple/emptyNote");
    const std::optional<Engine::Rect> line = textOf("ui_chat_simple/lblContent");
    ASSERT_TRUE(line);
    EXPECT_NEAR(note->x, line->x, 3) << "the note begins where the line's text begins";
    EXPECT_NEAR(note->Center().y, line->Center().y, 3) << "on the line's row";
}

/// How many VIP badges the chat window shows; each must stand right beside its sender's name, after it on others'
/// lines and before it on the own.
size_t BadgesBesideTheirNames() {
    size_t badges = 0;
    for (const char* side : {"o", "m"}) {
        for (Node* vip : FindNodes(fmt::format("ui_chat_channel/{}Vip", side))) {
            for (UI_VipLevel* badge : vip->GetComponentsInTree<UI_VipLevel>()) {
                if (!IsShown(badge->GetNode())) continue;
                const Engine::Label& name =
                    *vip->Parent()->FindDescendant(fmt::format("{}Name", side))->GetComponent<Engine::Label>();
                const std::optional<Engine::Rect> text = TextRect(name);
                EXPECT_TRUE(text) << name.PlainText();
                if (!text) continue;
                std::optional<Engine::Rect> drawn;
                for (const Engine::Sprite* part : badge->GetNode().GetComponentsInTree<Engine::Sprite>()) {
                    if (IsShown(part->GetNode())) drawn = ScreenRect(*part);
                }
                EXPECT_TRUE(drawn) << name.PlainText();
                if (!drawn) continue;
                const float gap =
                    *side == 'o' ? drawn->x - (text->x + text->width) : text->x - (drawn->x + drawn->width);
                EXPECT_GE(gap, 2) << name.PlainText();
                EXPECT_LE(gap, 12) << name.PlainText();
                ++badges;
            }
        }
    }
    return badges;
}

// A VIP badge stands right beside its sender's name whatever the name's width, in the world tab and in private chat,
// in either language.
TEST_F(Journey, ChatVipBadgeStandsBesideTheName) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        const PlayerBaseInfo mi = Speaker(30201, "Mi", SexType::Girl, 3);
        for (const PlayerBaseInfo& sender :
             {mi, Speaker(30202, "米拉", SexType::Girl, 3), Speaker(30203, "Aurora Moonlight", SexType::Boy, 5),
              Speaker(LocalRole::RoleID(), "Stella", SexType::Girl, 2)})
            Deliver(Line(EChatShowTag::World, sender, "Hi all"));
        UIManager::ShowUISync(UIFlag::ui_chat_channel, EChatShowTag::World);
        WaitFor("ui_chat_channel/SendMsg");
        StepSeconds(0.5);
        EXPECT_EQ(BadgesBesideTheirNames(), 4u);
        Shot(language == Language::English ? "worldEn" : "worldZh");
        Tap("ui_chat_channel/BtnClose");
        WaitForGone("ui_chat_channel");

        Whisper(mi, "Are you coming to the ball?");
        UI_ChatChannelWnd::Create(mi, UI_ChatChannelWnd::DefaultDepth);
        WaitFor("ui_pop_friends/WrapHelper");
        StepSeconds(1.5);
        EXPECT_EQ(BadgesBesideTheirNames(), 1u);
        // Opened again, the partner list stands beside the window as at its first showing, not over its lines.
        EXPECT_GE(ScreenRect(*Find("ui_pop_friends/AR").GetComponent<Engine::Frame>()).x,
                  ScreenRect(*Find("ui_chat_channel/frame").GetComponent<Engine::Frame>()).Max().x);
        Shot(language == Language::English ? "privateEn" : "privateZh");
    }
}

// The main screen's strip opens the chat on the nearby tab the first time; its private tab, with nobody chosen yet,
// says to choose a friend in the list beside it and refuses to send until one is, in either language.
TEST_F(Journey, ChatPrivateTabAsksForAPartnerFirst) {
    struct Case {
        Language language;
        std::string_view tab, asks, refusal;
    };
    const Case cases[] = {
        {Language::English, "Private", "Choose a friend on the right to chat with.",
         "Choose someone to chat with first"},
        {Language::Chinese, "私聊", "在右边选一位好友开始私聊吧", "请先选择聊天对象"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asks);
        ChooseLanguage(c.language);
        LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
            game.State<Sandbox::Company>().isExpected = false;
            Sandbox::Befriend(game, role, Sandbox::SimulatedRoleNamed(game, "Lumi", SexType::Girl));
        });
        Deliver(Line(EChatShowTag::World, kMira, "Hello there"));
        WaitFor("ui_main/line0");
        Tap("ui_main/lines");
        WaitFor("ui_chat_channel/SendMsg");
        EXPECT_EQ(Clients().CChat().CurrentSelectChannel, EChatShowTag::Current);

        TapText(c.tab);
        WaitFor("ui_pop_friends/WrapHelper");
        StepSeconds(0.5);
        EXPECT_EQ(WhyEmpty("ui_chat_channel"), c.asks);
        Type("ui_chat_channel/ChatInput", "hello");
        Tap("ui_chat_channel/SendMsg");
        WaitForText(c.refusal);
        EXPECT_EQ(Find("ui_chat_channel/ChatInput").GetComponent<TextInput>()->Text(), "hello");
        Shot(c.language == Language::English ? "noPartnerEn" : "noPartnerZh");

        // Another tab says again that nobody has spoken there.
        TapText(c.language == Language::English ? "Horn" : "喇叭");
        EXPECT_NE(WhyEmpty("ui_chat_channel"), c.asks);
        Tap("ui_chat_channel/BtnClose");
        WaitForGone("ui_chat_channel");
    }
}

// The main screen's chat strip says faintly that nobody has spoken, where its newest line will stand, until one comes,
// in either language.
TEST_F(Journey, MainScreenChatStripSaysItIsEmptyUntilALineComes) {
    const std::pair<Language, std::string_view> languages[] = {
        {Language::English, "Nobody has spoken yet. Tap here to chat."},
        {Language::Chinese, "还没有人说话，点这里聊天"},
    };
    for (const auto& [language, note] : languages) {
        SCOPED_TRACE(note);
        ChooseLanguage(language);
        LogIn([](Sandbox::Game& game, Sandbox::Role&) { game.State<Sandbox::Company>().isExpected = false; });
        WaitFor("ui_main/emptyNote");
        EXPECT_EQ(Text("ui_main/emptyNote"), note);
        const std::optional<Engine::Rect> empty = TextRect(*Find("ui_main/emptyNote").GetComponent<Engine::Label>());
        ASSERT_TRUE(empty);
        const Engine::Rect backing = ScreenRect(*Find("ui_main/lines").GetComponent<Engine::Frame>());
        EXPECT_TRUE(backing.Contains(empty->Min()) && backing.Contains(empty->Max())) << "on the strip's backing";
        Shot(language == Language::English ? "emptyEn" : "emptyZh");

        Deliver(Line(EChatShowTag::World, kMira, "Hello there"));
        WaitForGone("ui_main/emptyNote");
        const std::vector<Engine::Label*> said = ShownLabels("ui_main/line0/Context");
        ASSERT_EQ(said.size(), 1u);
        const std::optional<Engine::Rect> line = TextRect(*said.front());
        ASSERT_TRUE(line);
        EXPECT_NEAR(empty->Center().y, line->Center().y, 3) << "on the newest line's row";
    }
}

TEST_F(Journey, ChatStrip) {
    LogIn();
    const PlayerBaseInfo self = Speaker(LocalRole::RoleID(), "Stella", SexType::Girl);
    for (int i = 0; i < 6; ++i) Deliver(Line(EChatShowTag::Current, i % 2 ? kMira : kOrion, "Nice moves! #004"));
    Deliver(Line(EChatShowTag::World, kMira, "a world line"));
    UI_ChatSimpleWnd::Create();
    WaitFor("ui_chat_simple/commonDFSSV");
    StepSeconds(0.5);
    auto& strip = static_cast<UI_ChatSimpleWnd&>(*UIManager::GetUIWnd(UIFlag::ui_chat_simple));
    EXPECT_EQ(strip.Lines().size(), 6u) << "only the room's lines";

    auto gift = std::make_shared<Client::GiftChatInfo>();
    gift->sender = Speaker(20003, "#101", SexType::Boy);
    gift->giftReceiver = self;
    gift->giftCount = 3;
    strip.AddGiftLine(gift);
    Deliver(Line(EChatShowTag::Current, self, "Thanks!"));
    StepSeconds(0.5);
    const std::string shown = Text("ui_chat_simple/commonDFSSV");
    EXPECT_NE(shown.find("#101 gave Stella"), std::string::npos)
        << "a name that reads like a sticker code stays a name";
    Shot("strip");

    Tap("ui_chat_simple/btnChatShrink");
    WaitFor("ui_chat_channel");
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("ui_chat_simple/commonDFSSV")) << "the strip gives way to the chat window";
    Tap("ui_chat_channel/BtnClose");
    WaitFor("ui_chat_simple/commonDFSSV");
}

}  // namespace

namespace {

// Two players in the capital: a world line written in one chat window appears in the other's, with the sender's name,
// and a whisper from the player menu reaches the partner's private tab with its unread dot.
TEST_F(Journey, ChatWindowsDuet) {
    Duet duet(*this);
    duet.Both([&] {
        UIManager::ShowUISync(UIFlag::ui_chat_channel, EChatShowTag::World);
        WaitFor("ui_chat_channel/SendMsg");
    });
    duet.First([&] {
        Type("ui_chat_channel/ChatInput", "Fountain [b]now[/b]");
        Tap("ui_chat_channel/SendMsg");
        WaitForText("Fountain [b]now[/b]");
    });
    duet.Second([&] {
        WaitForText("Fountain [b]now[/b]");
        EXPECT_NE(Text("ui_chat_channel/ChatDFSSV").find(Duet::kFirstName), std::string::npos);
        Shot("received");

        // From the writer's profile to a private chat with her.
        Tap("ui_chat_channel/BtnClose");
        WaitForGone("ui_chat_channel");
        UI_OtherPlayerInfo::CreateWnd(duet.PartnerId());
        Tap("ui_other_player_info/btnChat");
        WaitFor("ui_pop_friends");
        EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_other_player_info));
        ASSERT_TRUE(ChatWindow().CurWhisperRoleSnap());
        EXPECT_EQ(ChatWindow().CurWhisperRoleSnap()->m_nRoleID, duet.PartnerId());
        Type("ui_chat_channel/ChatInput", "Psst, over here");
        Tap("ui_chat_channel/SendMsg");
        // The line joins the conversation once the service confirms it.
        WaitUntil([&] { return Text("ui_chat_channel/ChatDFSSV").find("Psst, over here") != std::string::npos; });
        Shot("whisper");
    });
}

// The client spaces no private lines, but the servers take no more than three of a player's in any 3 seconds: the
// fourth is turned away, reaches nobody, and its writer is told that it was not sent. The next after the 3 seconds
// goes.
TEST_F(Journey, PrivateLinesKeepTheirPaceDuet) {
    Duet duet(*this);
    const auto shown = [&](const char* line) {
        return Text("ui_chat_channel/ChatDFSSV").find(line) != std::string::npos;
    };
    duet.First([&] {
        UI_OtherPlayerInfo::CreateWnd(duet.PartnerId());
        Tap("ui_other_player_info/btnChat");
        WaitFor("ui_pop_friends");
        for (const char* line : {"Line A", "Line B", "Line C", "Line D"}) {
            Type("ui_chat_channel/ChatInput", line);
            Tap("ui_chat_channel/SendMsg");
        }
        WaitForText("Your message was not sent. Try again later.");
        WaitUntil([&] { return shown("Line C"); });
        EXPECT_FALSE(shown("Line D"));
        Shot("fourth-refused");
        StepSeconds(3);
        Type("ui_chat_channel/ChatInput", "Line E");
        Tap("ui_chat_channel/SendMsg");
        WaitUntil([&] { return shown("Line E"); });
    });
    duet.Second([&] {
        const auto heard = [&] {
            std::vector<std::string> texts;
            if (const auto* lines = Clients().CChat().GetInfoListByTag(EChatShowTag::Private, duet.PartnerId())) {
                for (const auto& line : *lines) texts.push_back(line->Content);
            }
            return texts;
        };
        WaitUntil([&] { return heard().size() == 4; });
        EXPECT_THAT(heard(), testing::ElementsAre("Line A", "Line B", "Line C", "Line E"));
    });
}

// A nearby line that goes through the game server reaches the players around its writer, and not one who has gone
// into a room of their own. Such lines show on the tab of all lines.
TEST_F(Journey, NearbyLinesThroughTheGameServerDuet) {
    Duet duet(*this);
    const auto open = [&](EChatShowTag tab) {
        Clients().CChat().UsingSDK = false;
        UIManager::ShowUISync(UIFlag::ui_chat_channel, tab);
        WaitFor("ui_chat_channel/SendMsg");
    };
    const auto lines = [&] { return Text("ui_chat_channel/ChatDFSSV"); };
    duet.First([&] { open(EChatShowTag::Current); });
    duet.Second([&] { open(EChatShowTag::Total); });
    duet.First([&] {
        Type("ui_chat_channel/ChatInput", "Over by the fountain");
        Tap("ui_chat_channel/SendMsg");
    });
    duet.Second([&] {
        WaitUntil([&] { return lines().find("Over by the fountain") != std::string::npos; });
        Tap("ui_chat_channel/BtnClose");
        WaitForGone("ui_chat_channel");
        Clients().CRoom().SendMsgCreateRoom(ERoomType::ERoomType_Common, {"Mine", "", 20001});
        WaitForScene(SceneType::Wait);
        open(EChatShowTag::Total);
    });
    duet.First([&] {
        // Past the nearby channel's speaking interval.
        StepSeconds(3.5);
        Type("ui_chat_channel/ChatInput", "Anyone still here?");
        Tap("ui_chat_channel/SendMsg");
        WaitUntil([&] { return sandbox.Received<Network::GameMsg_C2S_Chat>().size() == 2; });
        StepSeconds(0.5);
    });
    duet.Second([&] {
        StepSeconds(1);
        EXPECT_EQ(lines().find("Anyone still here?"), std::string::npos)
            << "a nearby line of the capital reached a waiting room";
        Shot("nearby-in-a-room");
    });
}

}  // namespace
