#include "commons/chat/MarqueeEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "engine/base/Service.h"
#include "engine/text/GlyphSheet.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextInput.h"
#include "features/chat/ChatMessages.h"
#include "features/chat/ClientChat.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "features/chat/ui/UI_MarqueeWnd.h"
#include "net/ConnectionEvents.h"
#include "platform/Preferences.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/chat/ChatProps.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/server/Game.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/ReadyMadeRole.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::Network;
using namespace Testing;
using Modules::Clients;
using Modules::Client::EChatFlag;
using Modules::Client::EChatShowTag;
using Modules::Event::CleanMarqueeEventArgs;
using Modules::UI::UI_ChatChannelWnd;
using Modules::UI::UIFlag;
using Modules::UI::UIManager;

constexpr const char* kWelcome = "Welcome! Say hello to everyone.";

/// A horn and a big horn for each player.
void WithHorns(Sandbox::Game& game, Sandbox::Role& role) {
    Sandbox::Grant(game, role, {{1001, 2}, {1002, 1}});
}

void OpenChat(Player& player, std::string_view tab) {
    player.Tap("ui_main/lines");
    player.WaitFor("ui_chat_channel");
    player.TapText(tab);
}

void Say(Player& player, std::string_view text) {
    player.Type("ui_chat_channel/ChatInput", text);
    player.Tap("ui_chat_channel/SendMsg");
}

/// The default bubble's art: its tail reaches 12 units past the body on its side, and the body's shadow 2 on the
/// other side, 4 above and 2 below. The body's corners are rounded by 16.
constexpr float kBubbleTail = 12;
constexpr float kBubbleRimFar = 2;
constexpr float kBubbleRimAbove = 4;
constexpr float kBubbleRimBelow = 2;
/// How far a text keeps from the body's ends, where the corners round off.
constexpr float kTextClearOfTheEnds = 10;
/// The longest line that the field takes; it wraps.
constexpr const char* kLongestLine = "Meet at the fountain after the show, then we dance till dawn";

/// Each line that begins with `text` lies wholly inside its bubble's body, clear of its tail and of its other end: the
/// tail is on the left of others' lines, and on the right of the own ones, whose bubble is mirrored.
void ExpectTextsInsideTheirBubbles(std::string_view text) {
    int lines = 0;
    for (const Engine::Node* bubble : FindNodes("ui_chat_channel/Bubble")) {
        const Engine::Handle<Engine::Node> content = bubble->Parent()->Find("Content");
        if (!content) continue;
        const Engine::Label& label = *content->GetComponent<Engine::Label>();
        const std::optional<Engine::Rect> ink = TextRect(label);
        if (!label.PlainText().starts_with(text) || !ink) continue;
        ++lines;
        const Engine::Frame& frame = *bubble->GetComponent<Engine::Frame>();
        const Engine::Rect around = ScreenRect(frame);
        const float unit = around.height / frame.LocalRect().height;
        const bool isOwn = bubble->ToWorld({1, 0, 0}).x < bubble->ToWorld({0, 0, 0}).x;
        const float left = around.x + (isOwn ? kBubbleRimFar : kBubbleTail) * unit;
        const float right = around.Max().x - (isOwn ? kBubbleTail : kBubbleRimFar) * unit;
        const float towardsTail = isOwn ? right - ink->Max().x : ink->x - left;
        const float towardsFarEnd = isOwn ? ink->x - left : right - ink->Max().x;
        EXPECT_GE(towardsTail, kTextClearOfTheEnds * unit) << "the text nears the tail of " << bubble->Path();
        EXPECT_GE(towardsFarEnd, kTextClearOfTheEnds * unit) << "the text nears the end of " << bubble->Path();
        EXPECT_GE(ink->y, around.y + kBubbleRimBelow * unit) << bubble->Path();
        EXPECT_LE(ink->Max().y, around.Max().y - kBubbleRimAbove * unit) << bubble->Path();
    }
    EXPECT_GT(lines, 0) << "no line shows " << text;
}

void MakeGameMaster(Sandbox::Game& game, Sandbox::Role& role) {
    game.GetStore().Section<Sandbox::GameMasters>().roles.push_back(role.id);
}

}  // namespace

TEST_F(Journey, MarqueeScrollsAnnouncementsOneAfterAnother) {
    LogIn(MakeGameMaster);
    WaitForText(kWelcome);
    // A hundred units a second from the strip's right edge.
    StepSeconds(5);
    Shot("welcome");
    // It has passed the strip's left edge well before a minute is up, and the strip has closed.
    WaitUntil([] { return !IsShown("ui_message_marquee/root"); }, 30);

    Clients().CChat().SendChatContent("//announce Doors open at eight", EChatShowTag::World,
                                      Modules::Client::EChatFlag::None, false);
    Clients().CChat().SendChatContent("//announce Jukebox quiz, 9 prizes", EChatShowTag::World,
                                      Modules::Client::EChatFlag::None, false);
    WaitForText("Doors open at eight");
    // A dance hides the strip without stopping it, and its end shows it again.
    Modules::Events().FireNow(nullptr, Modules::IsOpenMarqueeEventArgs::Create(false));
    EXPECT_EQ(Find("ui_message_marquee/root").GetComponent<Engine::Panel>()->Alpha(), 0);
    StepSeconds(3);
    EXPECT_TRUE(Find("ui_message_marquee").GetComponent<Modules::UI::UI_MarqueeWnd>()->IsDisplaying());
    Modules::Events().FireNow(nullptr, Modules::IsOpenMarqueeEventArgs::Create(true));
    // Its glyphs were drawn while the first scrolled: the frame in which it sets off draws none.
    const Engine::Label& content = *Find("ui_message_marquee/root/panel/lblContent").GetComponent<Engine::Label>();
    size_t glyphs = 0;
    WaitUntil(
        [&] {
            const bool started = content.Text() == "Jukebox quiz, 9 prizes";
            if (!started) glyphs = Engine::Service<Engine::GlyphSheet>().GlyphCount();
            return started;
        },
        30);
    EXPECT_EQ(Engine::Service<Engine::GlyphSheet>().GlyphCount(), glyphs);
    WaitForText("Jukebox quiz, 9 prizes");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Chat>().size(), 2u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Chat>()[0].m_nChannel, static_cast<uint8_t>(EChatShowTag::World))
        << "a line for the server carries its tab";
    WaitUntil([] { return !IsShown("ui_message_marquee/root"); }, 40);

    // A reconnection closes the strip; what was still queued comes with the next announcement.
    const auto announce = [](const std::string& text) {
        Clients().CChat().SendChatContent("//announce " + text, EChatShowTag::World, Modules::Client::EChatFlag::None,
                                          false);
    };
    announce("First");
    announce("Second");
    WaitForText("First");
    Modules::Events().FireNow(nullptr, CleanMarqueeEventArgs::Create());
    WaitUntil([] { return !IsShown("ui_message_marquee/root"); });
    announce("Third");
    WaitForText("Second");
    WaitForText("Third");
    WaitUntil([] { return !IsShown("ui_message_marquee/root"); }, 40);

    // A game master can hand out a prop, which the server then tells of; a player who is none cannot.
    Clients().CChat().SendChatContent("//unlock 2 3", EChatShowTag::World, Modules::Client::EChatFlag::None, false);
    WaitUntil([] { return Clients().CChat().IsUnLockProps(EChatPropsType::EChatPropsType_Bubble, 3); });
    sandbox.Run([](Sandbox::Game& game) { game.GetStore().Section<Sandbox::GameMasters>().roles.clear(); });
    Clients().CChat().SendChatContent("//unlock 2 4", EChatShowTag::World, Modules::Client::EChatFlag::None, false);
    WaitUntil([] {
        const auto& system = *Clients().CChat().GetInfoListByTag(EChatShowTag::System, 0);
        return !system.empty() && system.back()->Content == "You may not use that command";
    });
    EXPECT_FALSE(Clients().CChat().IsUnLockProps(EChatPropsType::EChatPropsType_Bubble, 4));
}

TEST_F(Journey, Chat) {
    Duet duet(*this, WithHorns);

    // A world line reaches both: the sender once the service confirms it, the other in the main screen's panel.
    duet.First([&] {
        OpenChat(*this, "World");
        Say(*this, "Hello everyone #002");
        WaitForText("Hello everyone");
        ExpectTextsInsideTheirBubbles("Hello everyone");
        Shot("world");
    });
    duet.Second([&] {
        WaitForText(": Hello everyone");
        EXPECT_TRUE(Shows("Stella", "ui_main/line0"));
        OpenChat(*this, "World");
        WaitUntil([] { return Shows("Hello everyone", "ui_chat_channel"); });
        ExpectTextsInsideTheirBubbles("Hello everyone");
        Tap("ui_chat_channel/BtnClose");
        WaitForGone("ui_chat_channel");
    });

    // A word nobody may show is masked for whoever reads it, and the panel keeps the two newest lines.
    duet.Second([&] {
        Clients().CChat().SendChatContent("Stella you idiot", EChatShowTag::World, EChatFlag::None, false);
        WaitForText(": stella you *****");
        Shot("panel");
    });
    duet.First([&] {
        WaitForText("stella you *****");
        // Speaking again at once is refused with the interval's tip.
        Say(*this, "One more");
        Say(*this, "And another");
        WaitForText("You can speak in World once every 3 s.");
        Shot("refused");
    });

    // A big horn scrolls by for everyone, on the other's main screen too.
    duet.First([&] {
        Clients().CChat().SendChatContent("Party in room 3 tonight!", EChatShowTag::World, EChatFlag::BigHorn, false);
        WaitUntil([this] { return sandbox.Received<GameMsg_C2S_Chat>().size() == 1; });
        EXPECT_EQ(sandbox.Received<GameMsg_C2S_Chat>()[0].m_nChannel, 3) << "a horn goes on the horn channel";
        // The chat window's banner shows it too, and goes by itself.
        WaitUntil([] { return Shows("Party in room 3 tonight!", "ui_chat_channel/HornRoot"); });
        Shot("banner");
        StepSeconds(5.5);
        EXPECT_FALSE(IsShown("ui_chat_channel/HornRoot"));
        Tap("ui_chat_channel/BtnClose");
        WaitForGone("ui_chat_channel");
    });
    duet.Second([&] {
        WaitUntil([] { return IsShown("ui_main/BigRoot"); });
        EXPECT_TRUE(Shows("Party in room 3 tonight!", "ui_main/BigRoot"));
        Shot("horn");
    });
    duet.First([&] { WaitUntil([] { return IsShown("ui_main/BigRoot"); }); });

    // A private line: the partner's panel shows an unread dot, and its handle opens the chat on the partner list.
    duet.First([&] {
        PlayerBaseInfo orion;
        orion.m_nRoleID = duet.PartnerId();
        orion.m_strRoleName = Duet::kSecondName;
        orion.m_nHeadPhoto = 1;
        UI_ChatChannelWnd::Create(orion, UI_ChatChannelWnd::DefaultDepth);
        WaitFor("ui_pop_friends");
        Say(*this, "Psst, room 3 at eight #101");
        // A line of one letter and the longest that the field takes keep clear of their bubbles' edges as well.
        Say(*this, "A");
        Say(*this, kLongestLine);
        WaitUntil([&] {
            const auto whisper = Clients().CChat().GetWhisperInfoByID(duet.PartnerId());
            return whisper && whisper->ChatList.size() == 3;
        });
        StepSeconds(0.5);
        for (const char* line : {"Psst, room 3", "A", "Meet at the fountain"}) ExpectTextsInsideTheirBubbles(line);
        EXPECT_FALSE(Clients().CChat().HasUnreadMsg()) << "one's own line is read";
        Shot("whisper");
        Tap("ui_chat_channel/BtnClose");
        WaitForGone("ui_chat_channel");
    });
    duet.Second([&] {
        WaitUntil([] { return Clients().CChat().HasUnreadMsg(); });
        EXPECT_EQ(Clients().CChat().GetAllUnreadCount(false), 1) << "one stranger waits";
        StepSeconds(1.5);
        EXPECT_TRUE(IsShown("ui_main/RedRoot/icon")) << "the panel's unread dot";
        Tap("ui_main/BtnHide");
        WaitFor("ui_chat_channel");
        // The partner waits among the strangers, below the open friends' group; answering her reads the line.
        TapText("Private");
        WaitFor("ui_pop_friends");
        StepSeconds(0.5);
        Tap("ui_pop_friends/btnStranger");
        StepSeconds(0.5);
        Shot("strangers");
        TapText(Duet::kFirstName, "ui_pop_friends");
        const auto& chat = static_cast<UI_ChatChannelWnd&>(*UIManager::GetUIWnd(UIFlag::ui_chat_channel));
        ASSERT_TRUE(chat.CurWhisperRoleSnap());
        EXPECT_EQ(chat.CurWhisperRoleSnap()->m_nRoleID, duet.PartnerId());
        Tap("ui_chat_channel/ChatInput");
        WaitUntil([] { return !Clients().CChat().HasUnreadMsg(); });
        EXPECT_TRUE(Shows("Psst, room 3 at eight", "ui_chat_channel"));
        for (const char* line : {"Psst, room 3", "A", "Meet at the fountain"}) ExpectTextsInsideTheirBubbles(line);
        Shot("unread");
        Tap("ui_chat_channel/BtnClose");
        WaitForGone("ui_chat_channel");

        // The filter of the "all" view keeps each choice at once.
        Tap("ui_main/BtnChannelFilter");
        WaitFor("ui_chat_channel_filter");
        Tap("ui_chat_channel_filter/filterHorn");
        EXPECT_EQ(Service<Platform::Preferences>().GetInt("ChatSetting3", -1), 0);
        Shot("filter");
        Tap("ui_chat_channel_filter/CloseBtn");
        WaitForGone("ui_chat_channel_filter");
    });

    // A small horn stays in the panel's strip above the lines, and the panel slides out of the way and back.
    duet.Second([&] {
        Clients().CChat().SendChatContent("Who wants to dance?", EChatShowTag::World, EChatFlag::Horn, false);
        WaitUntil([] { return Shows("Who wants to dance?", "ui_main/HornRoot"); });
        Tap("ui_main/BtnHide");
        StepSeconds(0.5);
        EXPECT_TRUE(IsShown("ui_main/LiteShowRoot"));
        Shot("slid");
        Tap("ui_main/BtnHide");
        StepSeconds(0.5);
        EXPECT_FALSE(IsShown("ui_main/LiteShowRoot"));
    });
}

namespace {

// The line field takes sixty units and no more; the count above it says how many are used, so the cut is never a
// surprise, and it counts a Chinese character as one.
/// The two players are friends before either logs in.
void AsFriends(Sandbox::Game& game, Sandbox::Role& role) {
    if (role.name == Duet::kFirstName) Sandbox::Befriend(game, role, ReadyMadeRole(game, Duet::kSecondName));
}

PlayerBaseInfo Partner(const Duet& duet, const char* name) {
    PlayerBaseInfo partner;
    partner.m_nRoleID = duet.PartnerId();
    partner.m_strRoleName = name;
    partner.m_nHeadPhoto = 1;
    return partner;
}

/// The times of the partner's lines in sight, from the top down.
std::vector<std::string> PartnersTimes() {
    std::vector<std::pair<float, std::string>> times;
    for (Engine::Node* time : FindNodes("ui_chat_channel/oTime")) {
        if (IsShown(*time))
            times.emplace_back(-ScreenCenter(*time).y, time->GetComponent<Engine::Label>()->PlainText());
    }
    std::ranges::sort(times);
    std::vector<std::string> texts;
    for (auto& [height, text] : times) texts.push_back(std::move(text));
    return texts;
}

TEST_F(Journey, PrivateChatWithAFriendShowsTheEarlierLinesAfterARestart) {
    Duet duet(*this, AsFriends);
    duet.Second([&] {
        UI_ChatChannelWnd::Create(Partner(duet, Duet::kFirstName), UI_ChatChannelWnd::DefaultDepth);
        WaitFor("ui_pop_friends");
        Say(*this, "See you at the fountain");
        WaitUntil([] { return Shows("See you at the fountain", "ui_chat_channel"); });
        Tap("ui_chat_channel/BtnClose");
        WaitForGone("ui_chat_channel");
    });
    duet.First([&] {
        WaitUntil([&] {
            const auto whisper = Clients().CChat().GetWhisperInfoByID(duet.PartnerId());
            return whisper && !whisper->ChatList.empty();
        });
        // A client started again remembers no conversation: the lines are the service's to give.
        Quit();
        LogIn(AsFriends, Duet::kFirstName);
        ASSERT_FALSE(Clients().CChat().GetWhisperInfoByID(duet.PartnerId()));
        UI_ChatChannelWnd::Create(Partner(duet, Duet::kSecondName), UI_ChatChannelWnd::DefaultDepth);
        WaitFor("ui_pop_friends");
        WaitUntil([] { return Shows("See you at the fountain", "ui_chat_channel"); });
        EXPECT_FALSE(IsShown("ui_chat_channel/emptyNote")) << "the page has a line to show";
        Shot("history");
    });
    duet.Second([&] {
        UI_ChatChannelWnd::Create(Partner(duet, Duet::kFirstName), UI_ChatChannelWnd::DefaultDepth);
        WaitFor("ui_pop_friends");
        Say(*this, "On my way");
    });
    duet.First([&] {
        WaitUntil([] { return Shows("On my way", "ui_chat_channel"); });
        StepSeconds(0.5);
        // A line from the history is dated, one that has just come says only its time of day.
        EXPECT_THAT(PartnersTimes(), testing::ElementsAre(testing::MatchesRegex(R"([0-9]{2}/[0-9]{2}/[0-9]{4} )"
                                                                                R"([0-9]{2}:[0-9]{2}:[0-9]{2})"),
                                                          testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}")));
        Shot("historyAndNew");
    });
}

// A private chat opened from another window on a friend's unread line shows the line, and with that it is read: no
// dot is left lit for what stands on the page.
TEST_F(Journey, PrivateChatOpenedOnAnUnreadLineReadsIt) {
    Duet duet(*this, AsFriends);
    duet.Second([&] {
        UI_ChatChannelWnd::Create(Partner(duet, Duet::kFirstName), UI_ChatChannelWnd::DefaultDepth);
        WaitFor("ui_pop_friends");
        Say(*this, "Are you there?");
        WaitUntil([] { return Shows("Are you there?", "ui_chat_channel"); });
    });
    duet.First([&] {
        WaitUntil([&] { return Clients().CChat().HasUnread(duet.PartnerId()); });
        UI_ChatChannelWnd::Create(Partner(duet, Duet::kSecondName), UI_ChatChannelWnd::DefaultDepth);
        WaitFor("ui_pop_friends/WrapHelper");
        WaitUntil([] { return Shows("Are you there?", "ui_chat_channel"); });
        StepSeconds(1.5);
        EXPECT_FALSE(Clients().CChat().HasUnreadMsg());
        EXPECT_FALSE(RedDotRect(Find("ui_chat_channel/tab6"))) << "the private tab";
        EXPECT_FALSE(RedDotRect(Find("ui_pop_friends/FriendRedRoot"))) << "the friends' group";
        Shot("read");
    });
}

TEST_F(Journey, ChatInputCountsTowardsItsLimit) {
    LogIn();
    OpenChat(*this, "World");
    EXPECT_FALSE(IsShown("ui_chat_channel/InputCount")) << "an empty field has nothing to count";

    Type("ui_chat_channel/ChatInput", "你好 everyone");
    EXPECT_EQ(Text("ui_chat_channel/InputCount"), "11/60");

    const std::string longLine(70, 'a');
    Type("ui_chat_channel/ChatInput", longLine);
    EXPECT_EQ(Find("ui_chat_channel/ChatInput").GetComponent<Engine::TextInput>()->Text(), longLine.substr(0, 60));
    EXPECT_TRUE(IsShown("ui_chat_channel/InputCount"));
    EXPECT_NE(Text("ui_chat_channel/InputCount").find("60/60"), std::string::npos);
    Shot("full");
}

}  // namespace
