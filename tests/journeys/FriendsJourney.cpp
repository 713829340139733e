#include <gmock/gmock.h>

#include <cmath>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_hud_config.h"
#include "features/chat/ClientChat.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendMessages.h"
#include "features/friend/ui/UI_SocialWnd.h"
#include "features/mail/ClientMail.h"
#include "features/mail/MailMessages.h"
#include "features/rank/ui/UI_RankPreviewWnd.h"
#include "net/ConnectionMessages.h"
#include "sandbox/friend/Blacklist.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Overlaps.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/journeys/harness/SpeechlessLists.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::Network;
using UI::UI_SocialWnd;
using UI::UIFlag;
using UI::UIManager;

/// The main screen's icon; an icon's node has its order in front of its name.
std::string HudIcon(HUDIconEnum icon) {
    return fmt::format("{:02}_{}", Common::Config_t_hud_config::Instance()->GetOrder(icon), EnumName(icon));
}

void Alone(Sandbox::Game& game, Sandbox::Role&) {
    game.State<Sandbox::Company>().isExpected = false;
}

/// Opens the private chat with the partner and sends a line, which the sender sees once the service confirms it.
void Whisper(Player& player, uint32_t partner, std::string_view text) {
    UI::UI_ChatChannelWnd::Create(partner, UI::UI_ChatChannelWnd::DefaultDepth);
    player.WaitFor("ui_pop_friends");
    player.Type("ui_chat_channel/ChatInput", text);
    player.Tap("ui_chat_channel/SendMsg");
    player.WaitUntil([&] { return player.Text("ui_chat_channel/ChatDFSSV").find(text) != std::string::npos; });
    player.Tap("ui_chat_channel/BtnClose");
    player.WaitForGone("ui_chat_channel");
}

/// The lines of the private conversation with the partner.
size_t WhisperedLines(uint32_t partner) {
    const auto whisper = Clients().CChat().GetWhisperInfoByID(partner);
    return whisper ? whisper->ChatList.size() : 0;
}

void OpenSocial(Player& player) {
    player.Tap(HudIcon(HUDIconEnum::hud_menu_social));
    player.WaitFor("ui_social");
}

/// Finds the second player by his whole name and asks him to be friends.
void AskOrion(Player& player) {
    OpenSocial(player);
    player.TapText("Search", "ui_social/mainTagManager");
    player.Type("ui_social/searchView/inputSearch", Duet::kSecondName);
    player.Tap("ui_social/searchView/btnSearchName");
    player.WaitUntil([] { return Shows(Duet::kSecondName, "ui_social/searchView/player0/lblName"); });
    EXPECT_FALSE(IsShown("ui_social/searchView/player1"));
    player.Tap("ui_social/searchView/player0/btnAdd");
    player.WaitForText("Ask Orion to be friends?");
    player.Tap("ui_message_box/BtnOK");
    player.WaitForText("Asked Orion to be friends.");
}

const Exhibit kSearchTab(UIFlag::ui_social, [](Player&) { UI_SocialWnd::Create(UI_SocialWnd::kSearchTab); }, "search");
const Exhibit kMailTab(UIFlag::ui_social, [](Player&) { UI_SocialWnd::Create(UI_SocialWnd::kMailTab); }, "mail");
const Exhibit kPairingTab(
    UIFlag::ui_social, [](Player&) { UI_SocialWnd::Create(UI_SocialWnd::kPairingTab); }, "pairing");

const Exhibit kRankPreview(UIFlag::ui_rank_preview, [](Player&) {
    UI::UI_RankPreviewWnd::CreateWnd({ERankingDetailType::ERankingDetailType_Month, ERankingType::ERankingType_Gem});
});

}  // namespace

TEST_F(Journey, RankPreview) {
    LogIn(Alone);
    UI::UI_RankPreviewWnd::CreateWnd({ERankingDetailType::ERankingDetailType_Month, ERankingType::ERankingType_Gem});
    WaitUntil([] { return IsShown("ui_rank_preview/2/labRank"); });
    // The first three places have medals; the others say which places they are.
    EXPECT_FALSE(IsShown("ui_rank_preview/0/labRank"));
    EXPECT_EQ(Text("ui_rank_preview/2/labRank"), "4-10");
    EXPECT_FALSE(IsShown("ui_rank_preview/3"));
    EXPECT_TRUE(IsShown("ui_rank_preview/0/gridReward/1")) << "gems and a second reward";
    EXPECT_FALSE(IsShown("ui_rank_preview/0/gridReward/2"));
    EXPECT_EQ(Text("ui_rank_preview/labMyRank"), "Not ranked");
    EXPECT_EQ(Text("ui_rank_preview/labTips"), "Rewards are mailed when the ranking closes.");
    Shot("month");
    Tap("ui_rank_preview/btnClose");
    WaitForGone("ui_rank_preview");
    // Reopened without a board, it shows the same one; a board without rows shows none.
    UIManager::ShowUISync(UIFlag::ui_rank_preview);
    WaitUntil([] { return IsShown("ui_rank_preview/2/labRank"); });
    Tap("ui_rank_preview/btnMask");
    WaitForGone("ui_rank_preview");
    UI::UI_RankPreviewWnd::CreateWnd({ERankingDetailType::ERankingDetailType_Day, ERankingType::ERankingType_VIP});
    WaitFor("ui_rank_preview/labMyRank");
    EXPECT_FALSE(IsShown("ui_rank_preview/0"));
}

TEST_F(Journey, Friends) {
    Duet duet(*this, Alone);
    const uint32_t partner = duet.PartnerId();

    // Stella finds Orion by name and asks.
    duet.First([&] {
        AskOrion(*this);
        EXPECT_FALSE(IsShown("ui_social/searchView/player0/btnAdd")) << "one application is enough";
        EXPECT_EQ(sandbox.Received<GameMsg_C2S_FriendApplication>().size(), 1u);
        Shot("asked");
    });

    // Orion sees the request, and accepts it.
    duet.Second([&] {
        WaitUntil([] { return Clients().CFriend().HasNotApplyFriends(); });
        OpenSocial(*this);
        // An empty list tells why, over the place of its rows, until it has a row.
        EXPECT_EQ(WhyEmpty("ui_social/friendView"), "No friends yet. Meet players under Search or Meet.");
        // The requests button's red dot sits on its corner, clear of its words.
        const std::optional<Engine::Rect> dot = RedDotRect(Find("ui_social/btnRequest"));
        ASSERT_TRUE(dot) << "no red dot for Stella's request";
        for (const Engine::Label* label : ShownLabels("ui_social/btnRequestView"))
            EXPECT_FALSE(TextRect(*label)->Overlaps(*dot)) << "the dot lies on '" << label->PlainText() << "'";
        Shot("requestWaiting");
        Tap("ui_social/btnRequestView");
        WaitUntil([] { return Shows(Duet::kFirstName, "ui_social_request/lblName"); });
        EXPECT_EQ(WhyEmpty("ui_social_request"), "");
        Shot("requests");
        Tap("ui_social_request/btnAccept");
        WaitForText("Stella is your friend now!");
        WaitUntil([] { return !IsShown("ui_social_request/lblName"); });
        EXPECT_EQ(WhyEmpty("ui_social_request"), "Nobody has asked to be your friend yet.");
        Tap("ui_social_request/btnClose");
        WaitUntil([] { return Shows(Duet::kFirstName, "ui_social/friendView/friend0/lblName"); });
        EXPECT_EQ(WhyEmpty("ui_social/friendView"), "");
        EXPECT_TRUE(Shows("Idle", "ui_social/friendView/friend0/labOffLineTime")) << "Stella is online";
    });

    // Both see the other online; Stella sends the day's gold, once.
    duet.First([&] {
        WaitUntil([&] { return Clients().CFriend().IsFriend(partner); });
        TapText("Friends", "ui_social/mainTagManager");
        WaitUntil([] { return Shows(Duet::kSecondName, "ui_social/friendView/friend0/lblName"); });
        EXPECT_TRUE(Shows("Idle", "ui_social/friendView/friend0/labOffLineTime"));
        EXPECT_TRUE(Clients().CFriend().IsFriendOnline(partner));
        Tap("ui_social/friendView/friend0/btnSendGift");
        WaitForText("Gold sent!");
        WaitForGone("ui_social/friendView/friend0/btnSendGift");
        EXPECT_EQ(Clients().CFriend().SendGoldTimes, 4);
        Shot("friends");
    });

    // Orion thanks her privately, and the line reaches her as an unread one.
    duet.Second([&] {
        WaitUntil([&] { return Clients().CPlayer().RoleInfo()->GoldCount > 0; });
        Shot("friends");
        Whisper(*this, partner, "Thanks for the gold!");
    });
    duet.First([&] {
        WaitUntil([&] { return WhisperedLines(partner) == 1; });
        EXPECT_EQ(Clients().CChat().GetAllUnreadCount(), 1);
    });

    // Stella blacklists Orion from his page; he stays her friend and shows on her blacklist.
    duet.First([&] {
        Tap("ui_social/friendView/friend0/avatarIcon");
        WaitUntil([] { return Shows(Duet::kSecondName, "ui_other_player_info/lblName"); });
        Tap("ui_other_player_info/btnAddBlack");
        WaitForText("Put Orion on your blacklist?");
        TapText("Block");
        WaitForText("Blocked.");
        EXPECT_TRUE(Clients().CFriend().IsInBlackList(partner));
        EXPECT_TRUE(Clients().CFriend().IsFriend(partner));
        Tap("ui_other_player_info/btnClose");
        WaitFor("ui_social");
        Tap("ui_social/btnBlackList");
        WaitUntil([] { return Shows(Duet::kSecondName, "ui_social_black/lblName"); });
        EXPECT_EQ(Text("ui_social_black/lblTitle"), "Blacklist (1/50)");
        StepSeconds(3);
        Shot("blacklist");
    });

    // Being blacklisted by a friend ends the friendship on Orion's side: his open list lets her go.
    duet.Second([&] {
        WaitUntil([&] { return !Clients().CFriend().IsFriend(partner); });
        WaitForGone("ui_social/friendView/friend0");
        Whisper(*this, partner, "Why did you block me?");
    });

    // Nothing of his later line reaches her: neither a line in the private tab nor an unread one.
    duet.First([&] {
        StepSeconds(3);
        EXPECT_EQ(WhisperedLines(partner), 1u);
        EXPECT_EQ(Clients().CChat().GetAllUnreadCount(), 1) << "only the line from before the blacklisting";
        Tap("ui_social_black/btnClose");
        WaitForGone("ui_social_black");
        UI::UI_ChatChannelWnd::Create(partner, UI::UI_ChatChannelWnd::DefaultDepth);
        WaitUntil([] { return Shows("Thanks for the gold!", "ui_chat_channel"); });
        EXPECT_FALSE(Shows("Why did you block me?", "ui_chat_channel"));
        Shot("blocked");
    });
}

TEST_F(Journey, AnOpenRequestsListTakesInANewRequest) {
    Duet duet(*this, Alone);
    duet.Second([&] {
        OpenSocial(*this);
        Tap("ui_social/btnRequestView");
        WaitFor("ui_social_request");
        EXPECT_EQ(WhyEmpty("ui_social_request"), "Nobody has asked to be your friend yet.");
    });
    duet.First([&] { AskOrion(*this); });
    // The request comes in while he looks at the list, and takes its place there at once.
    duet.Second([&] {
        WaitUntil([] { return Shows(Duet::kFirstName, "ui_social_request/lblName"); });
        EXPECT_EQ(WhyEmpty("ui_social_request"), "");
        Shot("arrived");
        Tap("ui_social_request/btnAccept");
        WaitForText("Stella is your friend now!");
    });
}

TEST_F(Journey, Mail) {
    const uint32_t self = LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        role.Section<Sandbox::Mailbox>().welcomed = true;
        Sandbox::Post(game, role,
                      {.m_nSenderID = 0,
                       .m_strTitle = R"(@@1{"code":18300})",
                       .m_strContent = R"(@@1{"code":18301})",
                       .m_nType = Common::EMailType::EMailType_GM,
                       .m_listItems = {{50401, 1, 0}, {50103, 1, 0}}});
        Sandbox::Post(game, role,
                      {.m_nSenderID = 7,
                       .m_strSenderName = "Mika",
                       .m_strTitle = "[ff0000]Gift[-] for you",
                       .m_strContent = "Open it!",
                       .m_nType = Common::EMailType::EMailType_PlayerSend_Gift,
                       .m_listItems = {{50103, 2, 0}}});
    });
    Tap(HudIcon(HUDIconEnum::hud_menu_email));
    WaitFor("ui_social/mailView/unSelectMailObj");
    EXPECT_TRUE(Clients().CMail().HasNewSystemMail && Clients().CMail().HasNewFriendMail);
    Shot("mailbox");

    // The welcome with two attachments: read, taken into the bag, then deleted.
    TapText("Welcome to the dance");
    WaitFor("ui_social/mailView/mailInfoRoot");
    WaitUntil([] { return Shows("<From: System>", "ui_social/mailView/lblMailSender"); });
    WaitUntil([&] { return sandbox.Received<GameMsg_C2S_Mail_Read>().size() == 1; });
    // An attachment's days stand above its picture, not over it.
    WaitUntil([] { return Shows("Permanent", "ui_social/mailView/mailInfoRoot"); });
    EXPECT_THAT(OverlapsIn(UIFlag::ui_social), testing::IsEmpty());
    Shot("chosen");
    Tap("ui_social/mailView/btnReceiveMail");
    WaitFor("ui_item_reward");
    Shot("taken");
    WaitUntil([] { return FindNodes("ui_item_reward/itemRoot/txIcon").size() == 2; });
    EXPECT_TRUE(Shows("Permanent", "ui_item_reward"));
    EXPECT_THAT(OverlapsIn(UIFlag::ui_item_reward), testing::IsEmpty());
    for (const Engine::Label* days : ShownLabels("ui_item_reward/labDay")) {
        const Engine::Node& tile = *days->GetNode().Parent();
        const Engine::Rect picture = ScreenRect(*tile.Find("txIcon")->GetComponent<Engine::Frame>());
        EXPECT_FALSE(TextRect(*days)->Overlaps(picture)) << "'" << days->PlainText() << "' over its picture";
    }
    EXPECT_TRUE(Clients().CMail().GetMail(1)->IsGetItem());
    Tap("ui_item_reward/btnOk");
    WaitFor("ui_social/mailView/btnReceiveMailGrey");
    Tap("ui_social/mailView/btnDeleteMail");
    WaitFor("ui_social/mailView/unSelectMailObj");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Mail_Delete>().size(), 1u);

    // A player's gift shows its title as written, and is not deleted while its attachment waits.
    TapText("[ff0000]Gift[-] for you");
    WaitUntil([] { return Shows("<From: Mika>", "ui_social/mailView/lblMailSender"); });
    Tap("ui_social/mailView/btnDeleteMail");
    WaitForText("Take the attachments first");
    EXPECT_TRUE(Clients().CMail().GetMail(2)) << "refused, and kept";
    Shot("refused");

    // A heartbeat late in the server's second, then a mail stamped just after that second ends: the month that the
    // sandbox gives it reads as 30 days, not 31.
    Sandbox::Game& game = sandbox.GetGame();
    WaitUntil([&] { return game.Now() - std::floor(game.Now()) >= 0.9; });
    game.SessionOf(self)->Send<GameMsg_HeartBeatRequest>(static_cast<int32_t>(game.NowSeconds()));
    const uint32_t second = game.NowSeconds();
    WaitUntil([&] { return game.NowSeconds() > second; });
    Sandbox::Post(game, *game.GetStore().FindRole(self),
                  {.m_nSenderID = 0, .m_strTitle = "Just in", .m_nType = Common::EMailType::EMailType_GM});
    WaitUntil([] { return Shows("Just in", "ui_social/mailView"); });
    EXPECT_TRUE(Shows("Expires in 30 days", "ui_social/mailView"));
    EXPECT_FALSE(Shows("Expires in 31 days", "ui_social/mailView"));
}

TEST_F(Journey, FriendSearchAndPairing) {
    // The simulated players of the capital are there to be found and met; two of them ask the newcomer.
    LogIn();
    WaitUntil([] { return Clients().CFriend().HasNotApplyFriends(); });
    OpenSocial(*this);
    TapText("Search", "ui_social/mainTagManager");
    // The first showing looks around at once; a second look within five seconds is refused.
    WaitUntil([] { return IsShown("ui_social/searchView/player0/lblName"); });
    // Its Look around is written as large as the Search beside it, not shrunk to fit its button.
    const auto captionHeight = [](std::string_view button) {
        for (const Engine::Label* label : ShownLabels(button)) {
            const std::optional<Engine::Rect> text = ShowsWords(*label) ? TextRect(*label) : std::nullopt;
            if (text) return text->height;
        }
        return 0.0f;
    };
    EXPECT_NEAR(captionHeight("ui_social/searchView/btnFiltrate"), captionHeight("ui_social/searchView/btnSearchName"),
                2);
    Shot("search");
    Tap("ui_social/searchView/btnFiltrate");
    WaitForText("Not so fast! Try again in a moment.");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_GetNearbyRole>().size(), 1u);

    // Searching oneself, or nothing, asks the server nothing.
    Tap("ui_social/searchView/btnSearchName");
    WaitForText("Type a name or an id first.");
    Type("ui_social/searchView/inputSearch", Clients().CPlayer().RoleInfo()->RoleName);
    Tap("ui_social/searchView/btnSearchName");
    WaitForText("That is you!");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_FindPlayer>().empty());

    // A player who has blacklisted Stella refuses her, and the add button stays for another try.
    Sandbox::Store& store = sandbox.GetGame().GetStore();
    const auto hasApplied = [](uint32_t roleId) {
        return std::ranges::any_of(Clients().CFriend().ApplyList,
                                   [&](const auto& data) { return data->RoleID() == roleId; });
    };
    const auto blocker = std::ranges::find_if(
        store.Roles(), [&](const Sandbox::Role& role) { return role.simulated && !hasApplied(role.id); });
    ASSERT_NE(blocker, store.Roles().end());
    const std::string blockerName = blocker->name;
    blocker->Section<Sandbox::Blacklist>().roles.push_back(Clients().CPlayer().RoleInfo()->RoleID);
    Type("ui_social/searchView/inputSearch", blockerName);
    Tap("ui_social/searchView/btnSearchName");
    WaitUntil([&] { return Shows(blockerName, "ui_social/searchView/player0/lblName"); });
    Tap("ui_social/searchView/player0/btnAdd");
    Tap("ui_message_box/BtnOK");
    WaitForText("One of you has blacklisted the other");
    Tap("ui_message_box/BtnOnlyOK");
    EXPECT_TRUE(IsShown("ui_social/searchView/player0/btnAdd")) << "a refusal is no application";
    Shot("search");

    // A name as long as a role's may be, fourteen characters, stands whole on its card beside the button.
    const std::string longName = "Wilhelmina Mow";
    sandbox.Run([&](Sandbox::Game& game) { Sandbox::SimulatedRoleNamed(game, longName, Common::SexType::Girl); });
    Type("ui_social/searchView/inputSearch", longName);
    Tap("ui_social/searchView/btnSearchName");
    WaitUntil([&] { return Shows(longName, "ui_social/searchView/player0/lblName"); });
    EXPECT_FALSE(Find("ui_social/searchView/player0/lblName").GetComponent<Engine::Label>()->Layout().truncated)
        << "the name is cut short";
    Shot("longName");

    // Pairing: each verdict shows the next player, and once nobody is left nothing more is judged.
    TapText("Meet", "ui_social/mainTagManager");
    WaitUntil([] { return IsShown("ui_social/visitView/lblName"); });
    Shot("pairing");
    for (int shown = 0; shown < 20 && IsShown("ui_social/visitView/playerRoot"); ++shown) {
        const size_t verdicts = sandbox.Received<GameMsg_C2S_MakeLikeOrDislike>().size();
        Tap("ui_social/visitView/btnDislike");
        WaitUntil([&] { return sandbox.Received<GameMsg_C2S_MakeLikeOrDislike>().size() == verdicts + 1; });
        Step(2);
    }
    WaitForText("Tap to look for more players");
    const size_t verdicts = sandbox.Received<GameMsg_C2S_MakeLikeOrDislike>().size();
    TapAt(ScreenCenter(Find("ui_social/visitView/btnLike")));
    Step(3);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_MakeLikeOrDislike>().size(), verdicts) << "nobody is shown";
    Shot("pairingDone");
}

}  // namespace Testing
