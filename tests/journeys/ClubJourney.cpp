// Dance clubs against the sandbox: founding one from the list, its base window with every tab, the lucky draw's reels,
// the club's base scene, and two players in one club.
#include <set>

#include <fmt/format.h>

#include "character/preview/UIPlayer.h"
#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/DanceClubEvents.h"
#include "features/club/DanceClubMessages.h"
#include "features/club/scene/SceneDanceClub.h"
#include "features/club/ui/UI_ApplySettingWnd.h"
#include "features/club/ui/UI_AssignPostWnd.h"
#include "features/club/ui/UI_CampaignLeaderWnd.h"
#include "features/club/ui/UI_CreateDanceClubWnd.h"
#include "features/club/ui/UI_DanceBaseWnd.h"
#include "features/club/ui/UI_DanceBase_ApplyCtrl.h"
#include "features/club/ui/UI_DanceBase_MemberCtrl.h"
#include "features/club/ui/UI_DanceClubArcadeCtrl.h"
#include "features/club/ui/UI_DanceClubInfoWnd.h"
#include "features/club/ui/UI_DanceClubListWnd.h"
#include "features/club/ui/UI_DanceClubMailWnd.h"
#include "features/club/ui/UI_TransferLeaderWnd.h"
#include "features/club/ui/UI_UpdatePostWnd.h"
#include "features/fishing/FishingEvents.h"
#include "features/rank/ClientRank.h"
#include "features/room/ClientRoom.h"
#include "features/task/TaskMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/journeys/harness/SpeechlessLists.h"
#include "ui/UIModule.h"
#include "ui/billboard/Billboard_Player.h"
#include "ui/billboard/UIBillboardManager.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using UI::UIFlag;
using UI::UIManager;

/// The club's coin, which the lucky draw costs.
constexpr uint32_t kClubCoin = 14;

std::string HudIcon(HUDIconEnum icon) {
    return fmt::format("{:02}_{}", Common::Config_t_hud_config::Instance()->GetOrder(icon), EnumName(icon));
}

/// Enough to found a club and to draw in its lucky draw.
void Funded(Sandbox::Game& game, Sandbox::Role& role) {
    Sandbox::AddCurrency(game, role, CurrencyType::CurrencyType_Gem, 1000);
    Sandbox::Grant(game, role, {{kClubCoin, 100, 0}});
}

/// Who joins the gallery's club after its founder.
constexpr std::array<std::pair<const char*, SexType>, 3> kClubmates{
    {{"Aria", SexType::Girl}, {"Leon", SexType::Boy}, {"Mabel", SexType::Girl}}};

/// The gallery's player founds a club of its own, with three members beside it, unless it has one.
void InAClub(Testing::Player& player) {
    if (Clients().CDanceClub().IsJoinDanceClub()) return;
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    player.sandbox.Run([self](Sandbox::Game& game) {
        Sandbox::FoundClub(game, *game.GetStore().FindRole(self), "Afterglow", "Dance at nine!");
        Sandbox::Club& club = *game.GetStore().Section<Sandbox::Clubs>().Of(self);
        for (const auto& [name, sex] : kClubmates)
            Sandbox::AddToClub(game, club, Sandbox::SimulatedRoleNamed(game, name, sex));
    });
    player.WaitUntil([] { return Clients().CDanceClub().CurrMemberCount() == 1 + int32_t(kClubmates.size()); });
}

/// A member of the gallery's club other than its player.
DanceTroupeMemberPtr AClubmate() {
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    for (const auto& member : Clients().CDanceClub().GetMemberList(false)) {
        if (member && member->memberInfo && member->memberInfo->m_nRoleID != self) return member->memberInfo;
    }
    return nullptr;
}

/// The club scene's screen, past the help that its first showing puts over it.
const Exhibit kClubScreen(UIFlag::ui_dance_club, [](Testing::Player& player) {
    UIManager::ShowUISync(UIFlag::ui_dance_club);
    player.WaitFor("ui_help_image_text/btnClose");
    player.Tap("ui_help_image_text/btnClose");
    player.WaitForGone("ui_help_image_text");
});

const Exhibit kBase(UIFlag::ui_dance_base, [](Testing::Player& player) {
    InAClub(player);
    UI::UI_DanceBaseWnd::CreateWnd(UI::UI_DanceBaseWnd::kClubTab);
});
const Exhibit kBaseMembers(
    UIFlag::ui_dance_base,
    [](Testing::Player& player) {
        InAClub(player);
        UI::UI_DanceBaseWnd::CreateWnd(UI::UI_DanceBaseWnd::kClubTab);
        player.WaitFor("ui_dance_base/tagManager");
        player.TapText(Localize("成员"));
    },
    "members");
const Exhibit kBaseDraw(
    UIFlag::ui_dance_base,
    [](Testing::Player& player) {
        InAClub(player);
        UI::UI_DanceBaseWnd::CreateWnd(UI::UI_DanceBaseWnd::kLuckDrawTab);
    },
    "lucky draw");
const Exhibit kApplySetting(UIFlag::ui_apply_setting, [](Testing::Player& player) {
    InAClub(player);
    UI::UI_ApplySettingWnd::CreateWnd();
});
/// Opens the gallery club's leader vote, yesterday, with two votes for Leon and one for Mabel; or closes it.
void ArrangeVote(Testing::Player& player, bool open) {
    InAClub(player);
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    player.sandbox.Run([self, open](Sandbox::Game& game) {
        Sandbox::Club& club = *game.GetStore().Section<Sandbox::Clubs>().Of(self);
        club.votes.clear();
        club.voteOpenTime = open ? game.NowSeconds() - 86400 : 0;
        if (!open) return;
        const auto id = [&](const char* name) {
            const auto mate =
                std::ranges::find(kClubmates, std::string_view(name), &std::pair<const char*, SexType>::first);
            return Sandbox::SimulatedRoleNamed(game, mate->first, mate->second).id;
        };
        club.votes = {{id("Aria"), id("Leon")}, {id("Mabel"), id("Leon")}, {id("Leon"), id("Mabel")}};
    });
}
const Exhibit kCampaign(UIFlag::ui_campaign_leader, [](Testing::Player& player) {
    ArrangeVote(player, false);
    UI::UI_CampaignLeaderWnd::CreateWnd();
});
const Exhibit kCampaignRunning(
    UIFlag::ui_campaign_leader,
    [](Testing::Player& player) {
        ArrangeVote(player, true);
        UI::UI_CampaignLeaderWnd::CreateWnd();
    },
    "running");
const Exhibit kUpdatePost(UIFlag::ui_update_post, [](Testing::Player& player) {
    InAClub(player);
    UI::UI_UpdatePostWnd::CreateWnd({ePostType::AddPost, 0});
});
const Exhibit kAssignPost(UIFlag::ui_assign_post, [](Testing::Player& player) {
    InAClub(player);
    UI::UI_AssignPostWnd::CreateWnd(AClubmate());
});
const Exhibit kTransferLeader(UIFlag::ui_transfer_leader, [](Testing::Player& player) {
    InAClub(player);
    UI::UI_TransferLeaderWnd::CreateWnd();
});
const Exhibit kClubMail(UIFlag::ui_dance_club_mail, [](Testing::Player& player) {
    InAClub(player);
    UI::UI_DanceClubMailWnd::CreateWnd();
});
const Exhibit kFoundClub(UIFlag::ui_create_dance_club,
                         [](Testing::Player&) { UI::UI_CreateDanceClubWnd::CreateWnd(true); });
const Exhibit kRenameClub(
    UIFlag::ui_create_dance_club, [](Testing::Player&) { UI::UI_CreateDanceClubWnd::CreateWnd(false); }, "rename");
const Exhibit kClubCard(UIFlag::ui_dance_club_info, [](Testing::Player&) {
    auto club = std::make_shared<DanceTroupeListInfo>();
    club->m_strName = "Moonbeam";
    club->m_nLevel = 2;
    club->m_nGroupPet = 1;
    club->m_nMemberCount = 12;
    club->m_aLeadPlayerBaseInfo.m_strRoleName = "Orion";
    club->m_strAnnouncement = "Practice at nine, [b]every[/b] night.";
    UI::UI_DanceClubInfoWnd::CreateWnd(club);
});

/// The list's row of that club.
Handle<Node> RowOf(std::string_view name) {
    const Handle<UI::UIPanelBase> list = UIManager::GetUIWnd(UIFlag::ui_dance_club_list);
    for (UI::UI_Cell_DanceClubList* row : list->GetNode().GetComponentsInTree<UI::UI_Cell_DanceClubList>()) {
        const Handle<Node> label = row->GetNode().FindDescendant("labClubName");
        const Handle<Label> text = label ? label->GetComponent<Label>() : nullptr;
        if (row->GetNode().IsActiveInWorld() && text && text->PlainText() == name) return Handle<Node>(row->GetNode());
    }
    return nullptr;
}

/// The shown rows of a list of clubs from the top, each as its place and name: "1 Beat Breakers 2 Neon Steps ", with
/// the number of the medal that the first three show in place of their rank label.
std::string PlacesFromTheTop(std::string_view list, std::string_view rankLabel) {
    std::vector<Label*> names = ShownLabels(fmt::format("{}/labClubName", list));
    std::ranges::sort(names, std::greater(), [](const Label* name) { return name->GetNode().Position().y; });
    std::string text;
    for (const Label* name : names) {
        const Node& row = *name->GetNode().Parent();
        const Handle<Node> rank = row.FindDescendant(rankLabel);
        std::string place = rank && rank->IsActiveInWorld() ? rank->GetComponent<Label>()->PlainText() : "?";
        for (const char* medal : {"No_1", "No_2", "No_3"}) {
            const Handle<Node> shown = row.FindDescendant(medal);
            if (shown && shown->IsActiveInWorld()) place = medal + 3;
        }
        text += place + " " + name->PlainText() + " ";
    }
    return text;
}

void FoundFromTheList(Testing::Player& player, const std::string& name) {
    player.Tap(HudIcon(HUDIconEnum::hud_menu_dance_club));
    player.WaitFor("ui_dance_club_list/btnCreateDanceClub");
    player.Tap("ui_dance_club_list/btnCreateDanceClub");
    player.WaitFor("ui_create_dance_club/inputName");
    player.Type("ui_create_dance_club/inputName", name);
    player.Tap("ui_create_dance_club/btnCreate");
    player.WaitForGone("ui_create_dance_club");
    player.WaitForGone("ui_dance_club_list");
    player.WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
}

// The club list places the clubs as the club board does, by their fame, and a club founded a moment ago, which has
// none yet, after them on both: its base shows that place as its rank, and the board as the player's own.
TEST_F(Journey, ClubPlacesAgreeBetweenTheListAndTheBoard) {
    LogIn(Funded);
    Tap(HudIcon(HUDIconEnum::hud_menu_dance_club));
    WaitUntil([] { return RowOf("Neon Steps") != nullptr; });
    EXPECT_EQ(PlacesFromTheTop("ui_dance_club_list", "labRank"), "1 Beat Breakers 2 Neon Steps 3 Moonlight Waltz ");
    Tap("ui_dance_club_list/btnClose");
    WaitForGone("ui_dance_club_list");
    FoundFromTheList(*this, "Afterglow");

    Tap(HudIcon(HUDIconEnum::hud_menu_dance_club));
    WaitUntil([] { return Shows("Afterglow", "ui_dance_base/infoCtrl/labDanceClubName"); });
    EXPECT_EQ(Text("ui_dance_base/infoCtrl/labCurrRank"), "4");
    TapText(Localize("排行"));
    const std::string board = "1 Beat Breakers 2 Neon Steps 3 Moonlight Waltz NO.4 Afterglow ";
    WaitUntil([&] { return PlacesFromTheTop("ui_dance_base/rankCtrl", "labRankValue") == board; });
    EXPECT_EQ(Text("ui_dance_base/rankCtrl/labMyRank"), "NO.4");
    EXPECT_EQ(Text("ui_dance_base/rankCtrl/labMyValue"), "0");
    // The chosen club's leader stands beside the board in a picture of the shape of its view, not squeezed into it.
    const auto view = Find("ui_dance_base/rankCtrl/characterCtrl").GetComponent<UI::UICharacterTextureCtrl>();
    WaitUntil([&] { return view->TargetPlayer() && view->TargetPlayer()->PlayerCamer(); });
    const Engine::Handle<Engine::Camera> portrait = view->TargetPlayer()->PlayerCamer()->GetComponent<Engine::Camera>();
    ASSERT_TRUE(portrait->target);
    const Engine::Vec2 shown = view->ui_Tx->Size();
    EXPECT_NEAR(float(portrait->target->Width()) / float(portrait->target->Height()), shown.x / shown.y, 0.01f);
    Shot("board");

    // Fame moves a club up both, and of equal fame the club founded first stands higher.
    sandbox.Run([](Sandbox::Game& game) {
        for (Sandbox::Club& club : game.GetStore().Section<Sandbox::Clubs>().list) {
            if (club.info.m_strName == "Afterglow") club.info.m_nVillaExp = 800;
        }
    });
    TapText(Localize("月榜"));
    const std::string moved = "1 Beat Breakers 2 Neon Steps 3 Afterglow NO.4 Moonlight Waltz ";
    WaitUntil([&] { return PlacesFromTheTop("ui_dance_base/rankCtrl", "labRankValue") == moved; });
    EXPECT_EQ(Text("ui_dance_base/rankCtrl/labMyRank"), "NO.3");
    EXPECT_EQ(Text("ui_dance_base/rankCtrl/labMyValue"), "800");
    // The list's rows, which a player in no club reads, say so too.
    sandbox.Run([](Sandbox::Game& game) {
        std::map<std::string, uint32_t> places;
        for (const Sandbox::Club& club : game.GetStore().Section<Sandbox::Clubs>().list)
            places[club.info.m_strName] = Sandbox::ListInfoOf(game, club, 0)->m_nRank;
        using testing::Pair;
        EXPECT_THAT(places, testing::ElementsAre(Pair("Afterglow", 3), Pair("Beat Breakers", 1),
                                                 Pair("Moonlight Waltz", 4), Pair("Neon Steps", 2)));
    });
}

// The list's tab of the player's own applications says so when there is none, in either language.
TEST_F(Journey, ClubListSaysWhenNothingIsAppliedFor) {
    const std::pair<Language, std::string_view> languages[] = {
        {Language::English, "You have not applied to a club yet.\nChoose one under All Clubs and apply."},
        {Language::Chinese, "你还没有申请加入舞团\n在全部舞团里挑一个申请吧"},
    };
    for (const auto& [language, why] : languages) {
        SCOPED_TRACE(why);
        ChooseLanguage(language);
        LogIn(Funded);
        Tap(HudIcon(HUDIconEnum::hud_menu_dance_club));
        WaitUntil([] { return RowOf("Neon Steps") != nullptr; });
        EXPECT_EQ(WhyEmpty("ui_dance_club_list"), "");
        Tap("ui_dance_club_list/toggleOwn");
        WaitUntil([&] { return WhyEmpty("ui_dance_club_list") == why; });
        Shot(language == Language::English ? "ownApplicationsEn" : "ownApplicationsZh");
        Tap("ui_dance_club_list/toggleAll");
        WaitUntil([] { return RowOf("Neon Steps") != nullptr; });
        EXPECT_EQ(WhyEmpty("ui_dance_club_list"), "");
        Tap("ui_dance_club_list/btnClose");
        WaitForGone("ui_dance_club_list");
    }
}

// A member who may not write the club's announcement is told that there is none, where the box stood empty; so is a
// player who looks at the card of a club without one. In either language.
TEST_F(Journey, ClubAnnouncementSaysWhenThereIsNone) {
    const std::pair<Language, std::string_view> languages[] = {
        {Language::English, "The club has no announcement yet."},
        {Language::Chinese, "舞团还没有公告"},
    };
    for (const auto& [language, none] : languages) {
        SCOPED_TRACE(none);
        ChooseLanguage(language);
        LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
            Sandbox::Role& leader = Sandbox::SimulatedRoleNamed(game, "Leon", SexType::Boy);
            if (game.GetStore().Section<Sandbox::Clubs>().Of(role.id)) return;
            Sandbox::FoundClub(game, leader, "Moonbeam", "");
            Sandbox::AddToClub(game, *game.GetStore().Section<Sandbox::Clubs>().Of(leader.id), role);
        });
        WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
        UI::UI_DanceBaseWnd::CreateWnd(UI::UI_DanceBaseWnd::kClubTab);
        WaitFor("ui_dance_base/inputAnno");
        StepSeconds(0.5);
        EXPECT_THAT(ShownTexts("ui_dance_base/inputAnno"), testing::ElementsAre(none));
        Shot(language == Language::English ? "memberEn" : "memberZh");
        Tap("ui_dance_base/btnClose");
        WaitForGone("ui_dance_base");

        auto card = std::make_shared<DanceTroupeListInfo>();
        card->m_strName = "Moonbeam";
        card->m_aLeadPlayerBaseInfo.m_strRoleName = "Leon";
        UI::UI_DanceClubInfoWnd::CreateWnd(card);
        WaitFor("ui_dance_club_info/labAnnouncement");
        EXPECT_EQ(Text("ui_dance_club_info/labAnnouncement"), none);
        Tap("ui_dance_club_info/btnClose");
        WaitForGone("ui_dance_club_info");
    }
}

// The information tab's building bar tells in figures how far the club has built towards its next level, counted
// from the level it stands at, and that a club at the top level has none to build towards, in either language.
TEST_F(Journey, ClubInfoTellsHowFarItHasBuilt) {
    struct Case {
        Language language;
        uint16_t level;
        uint32_t built;
        std::string_view figure;
    };
    // The sample clubs' levels need 500, 2000, 6000 and 15000 built in all, and 5 is the top.
    const Case cases[] = {
        {Language::English, 1, 0, "0/500"},
        {Language::Chinese, 3, 2600, "600/4000"},
        {Language::English, 5, 15000, "Top level"},
        {Language::Chinese, 5, 15000, "已满级"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        ChooseLanguage(c.language);
        LogIn([&c](Sandbox::Game& game, Sandbox::Role& role) {
            auto& clubs = game.GetStore().Section<Sandbox::Clubs>();
            if (!clubs.Of(role.id)) Sandbox::FoundClub(game, role, "Afterglow", "");
            Sandbox::Club& club = *clubs.Of(role.id);
            club.info.m_nLevel = c.level;
            club.info.m_nVillaExp = c.built;
        });
        WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
        UI::UI_DanceBaseWnd::CreateWnd(UI::UI_DanceBaseWnd::kClubTab);
        WaitFor("ui_dance_base/infoCtrl/labBuild");
        EXPECT_EQ(Text("ui_dance_base/infoCtrl/labBuild"), c.figure);
        Shot(fmt::format("level{}{}", c.level, c.language == Language::English ? "En" : "Zh"));
        Tap("ui_dance_base/btnClose");
        WaitForGone("ui_dance_base");
    }
}

// Each of the club's figures reads as the value of its name: clear of it, and in line with the others of its column.
TEST_F(Journey, ClubInfoFiguresStandClearOfTheirNames) {
    const std::array<std::array<std::string_view, 4>, 2> columns{{
        {"labLevel", "labPeople", "labCurrRank", "labCurrPeople"},
        {"labNextLevel", "labNextPeople", "labCurrLevel", ""},
    }};
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
            if (!game.GetStore().Section<Sandbox::Clubs>().Of(role.id)) Sandbox::FoundClub(game, role, "Afterglow", "");
        });
        WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
        UI::UI_DanceBaseWnd::CreateWnd(UI::UI_DanceBaseWnd::kClubTab);
        WaitUntil([this] { return Text("ui_dance_base/infoCtrl/labCurrPeople").find('/') != std::string::npos; });
        for (const auto& column : columns) {
            std::optional<float> valuesStart;
            for (const std::string_view value : column) {
                if (value.empty()) continue;
                SCOPED_TRACE(value);
                const Engine::Node& figure = Find(fmt::format("ui_dance_base/infoCtrl/{}", value));
                const Engine::Label* name = nullptr;
                for (const Engine::Node* sibling : figure.Parent()->Children()) {
                    if (sibling != &figure && sibling->GetComponent<Engine::Label>()) {
                        name = sibling->GetComponent<Engine::Label>().Get();
                    }
                }
                ASSERT_TRUE(name) << "no name beside the figure";
                const std::optional<Engine::Rect> nameRect = TextRect(*name);
                const std::optional<Engine::Rect> figureRect = TextRect(*figure.GetComponent<Engine::Label>());
                ASSERT_TRUE(nameRect && figureRect);
                EXPECT_GE(figureRect->x - nameRect->Max().x, 16) << name->Text() << " ends at " << nameRect->Max().x
                                                                 << ", its figure begins at " << figureRect->x;
                if (valuesStart) EXPECT_NEAR(figureRect->x, *valuesStart, 2) << "out of line with the column";
                valuesStart = valuesStart.value_or(figureRect->x);
            }
        }
        Shot(language == Language::English ? "en" : "zh");
        Tap("ui_dance_base/btnClose");
        WaitForGone("ui_dance_base");
    }
}

// The club's chests come to the main screen's top buttons for a club's members while the chests are out: they take
// the group's last place, so that none of the buttons that a player knows stands elsewhere for them.
TEST_F(Journey, ClubChestsComeLastAmongTheMainScreensTopButtons) {
    const auto places = [this](const Arrangement& arrange) {
        LogIn(arrange);
        StepSeconds(0.5);
        std::map<std::string, Engine::Vec2> shown;
        for (const Engine::Node* icon : FindNodes("ui_main/activities")[0]->Children()) {
            if (IsShown(*icon)) shown[icon->Name()] = ScreenCenter(*icon);
        }
        return shown;
    };
    const std::map<std::string, Engine::Vec2> alone = places({});
    ASSERT_FALSE(alone.contains(HudIcon(HUDIconEnum::hud_menu_dccd)));
    const std::map<std::string, Engine::Vec2> inAClub =
        places([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::FoundClub(game, role, "Afterglow", ""); });
    ASSERT_TRUE(inAClub.contains(HudIcon(HUDIconEnum::hud_menu_dccd))) << "the chests are out at the journeys' hour";
    EXPECT_EQ(inAClub.size(), alone.size() + 1);
    for (const auto& [icon, place] : alone) {
        ASSERT_TRUE(inAClub.contains(icon)) << icon;
        EXPECT_EQ(inAClub.at(icon), place) << icon;
    }
    Shot("chests");
}

TEST_F(Journey, ClubFoundedFromTheList) {
    LogIn(Funded);
    FoundFromTheList(*this, "Afterglow");
    EXPECT_TRUE(Shows("Your club is founded!", "ui_message_tips")) << "back in the capital, the player is told";
    StepSeconds(0.4);
    Shot("founded");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_DanceTroupe_Create>().size(), 1u);
    EXPECT_EQ(Clients().CDanceClub().DanceClubInfo->m_strName, "Afterglow");

    // A member's club icon leads to the base window, on the club's information.
    Tap(HudIcon(HUDIconEnum::hud_menu_dance_club));
    WaitFor("ui_dance_base/infoCtrl/labDanceClubName");
    WaitUntil([&] { return Shows("Afterglow", "ui_dance_base/infoCtrl/labDanceClubName"); });
    EXPECT_EQ(Text("ui_dance_base/infoCtrl/labClubID"),
              fmt::format("ID : {}", Clients().CDanceClub().DanceClubInfo->m_nID));
    Shot("information");

    TapText(Localize("成员"));
    WaitUntil([] { return Shows("Stella", "ui_dance_base/memberCtrl"); });
    // The leader may dismiss and hand over, and may not leave.
    EXPECT_TRUE(IsShown("ui_dance_base/memberCtrl/btnDismiss"));
    EXPECT_TRUE(IsShown("ui_dance_base/memberCtrl/btnTransfer"));
    EXPECT_FALSE(IsShown("ui_dance_base/memberCtrl/btnQuit"));
    Shot("members");

    TapText(Localize("职位"));
    WaitFor("ui_dance_base/postCtrl/btnAddPost");
    Shot("posts");

    TapText(Localize("记录"));
    WaitUntil([&] { return !sandbox.Received<GameMsg_C2S_DanceTroupe_GetRecord>().empty(); });
    Shot("records");

    TapText(Localize("排行"));
    WaitUntil([] { return !Clients().CRank().CurrRankItemDataList().empty(); });
    Shot("ranking");

    TapText(Localize("贡献"));
    WaitFor("ui_dance_base/devoteCtrl/build0");
    // The day's club tasks stand under their heading.
    for (const char* task : {"Roll Call", "All Hands", "Treasure Hunt"}) {
        EXPECT_TRUE(Shows(task, "ui_dance_base/devoteCtrl/taskWrapContent")) << task;
    }
    EXPECT_FALSE(IsShown("ui_dance_base/devoteCtrl/taskWrapContent/btnReceive"));
    Shot("contributions");

    // The day's check-in, from the contribution tab: its rewards show once, and a second tap asks nothing.
    Tap("ui_dance_base/devoteCtrl/signCtrl/btnSgin");
    WaitFor("ui_item_reward/btnOk");
    EXPECT_FALSE(Clients().CDanceClub().CanSigin);
    // The tip that tells of it leaves the title of the rewards' window to be read.
    ASSERT_TRUE(Shows("Checked in!", "ui_message_tips"));
    EXPECT_FALSE(ScreenRect(*Find("ui_message_tips/BG").GetComponent<Engine::Frame>())
                     .Overlaps(ScreenRect(*Find("ui_item_reward/labTitle").GetComponent<Engine::Frame>())));
    StepSeconds(0.3);
    Shot("checked in");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    Tap("ui_dance_base/devoteCtrl/signCtrl/btnSgin");
    WaitForText(Localize("您今天已经签到过了哦"));
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_DanceTroupe_CheckIn>().size(), 1u);
    EXPECT_FALSE(IsShown("ui_item_reward"));

    // The check-in was the roll call, whose reward is taken from its task.
    Tap("ui_dance_base/devoteCtrl/taskWrapContent/btnReceive");
    WaitFor("ui_item_reward/btnOk");
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_Task_Commit>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Task_Commit>()[0].m_nTaskID, 501);
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_dance_base/devoteCtrl/taskWrapContent/btnReceive");
    // The taken roll call went to the end: the treasure hunt's two rewards, now in a cell that showed one, stand apart.
    const Engine::Node& rewards = Find("ui_dance_base/devoteCtrl/taskWrapContent/503/arrayGoodItem");
    ASSERT_GE(rewards.ChildCount(), 2u);
    EXPECT_GT(ScreenCenter(rewards.Child(1)).x - ScreenCenter(rewards.Child(0)).x, 50);
    Shot("club tasks");

    TapText(Localize("舞团"));
    Tap("ui_dance_base/infoCtrl/btnGoToScene");
    WaitForScene(SceneType::DanceClub);
    WaitFor("ui_dance_club/btnWork");
    EXPECT_EQ(Clients().CRoom().CurrRoomData().RoomType(), ERoomType::ERoomType_DanceTroupe);
}

TEST_F(Journey, ClubLuckyDraw) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Funded(game, role);
        Sandbox::FoundClub(game, role, "Afterglow", "");
    });
    WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    const uint32_t coins = Clients().CItem().GetItemAllCount(kClubCoin);
    Tap(HudIcon(HUDIconEnum::hud_menu_dance_club));
    WaitFor("ui_dance_base/tagManager");
    TapText(Localize("占卜"));
    WaitFor("ui_dance_base/arcadeCtrl/btnOne");
    Shot("machine");
    Tap("ui_dance_base/arcadeCtrl/btnOne");
    const Handle<UI::UI_DanceClubArcadeCtrl> machine =
        UIManager::GetUIWnd(UIFlag::ui_dance_base)->GetNode().GetComponentInTree<UI::UI_DanceClubArcadeCtrl>();
    ASSERT_TRUE(machine);
    uint8_t level = 0;
    Events().Subscribe<Event::LuckDrawResEventArgs>(
        Bind(machine.Get(), [&](const Event::LuckDrawResEventArgs& event) { level = event.RollType; }));
    WaitUntil([&] { return machine->IsStaging(); });
    StepSeconds(0.5);
    Shot("spinning");
    // The reels stop on their own, the last of them after some seconds, and the prize follows them.
    StepSeconds(8);
    WaitFor("ui_item_reward");
    EXPECT_FALSE(machine->IsStaging());
    // The reels tell the server's level of the prize, whatever it is: three alike for the top one, two alike for the
    // next, and three different for the commonest.
    std::set<std::string> symbols;
    for (const auto* reel : machine->GetNode().GetComponentsInTree<UI::UI_CellLuckyDrawLine>())
        symbols.insert(reel->ShownSymbol());
    ASSERT_TRUE(level >= 1 && level <= 3) << int{level};
    EXPECT_EQ(symbols.size(), 4u - level) << "level " << int{level};
    Shot("prize");
    EXPECT_LT(Clients().CItem().GetItemAllCount(kClubCoin), coins);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_DanceTroupe_DrawEgg>().size(), 1u);
}

TEST_F(Journey, ClubScene) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::FoundClub(game, role, "Afterglow", ""); });
    WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
    WaitForScene(SceneType::DanceClub);
    WaitFor("ui_dance_club/btnWork");
    // The first visit opens the club's help once.
    WaitFor("ui_help_image_text");
    Tap("ui_help_image_text/btnClose");
    WaitForGone("ui_help_image_text");
    const Handle<SceneDanceClub> scene = SceneDanceClub::Current();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->FishingPoints().size(), 4u);
    Shot("base");

    // What the pier's water gives: the days of a thing that lasts, and nothing of days beside a currency or bait.
    Tap("ui_dance_club/btnFishingPreview");
    WaitFor("ui_reward_preview/item0/labName");
    EXPECT_FALSE(Shows(Localize("永久"), "ui_reward_preview"));
    Shot("catches");
    Tap("ui_reward_preview/btnClose");
    WaitForGone("ui_reward_preview");

    // Walking onto the pier's first point tells the fishing button of it, once.
    std::vector<uint16_t> nearby;
    Events().Subscribe<Event::NearbyFishingPointEventArgs>(Bind(
        scene.Get(),
        [&](const Event::NearbyFishingPointEventArgs& event) { nearby.push_back(event.IsIn ? event.PointIndex : 0); }));
    const Handle<Node> point = scene->FishingPoints().front().point;
    scene->ClickMoveTo(point->Position());
    WaitUntil([&] { return !nearby.empty() && nearby.back() == 1; }, 20);
    StepSeconds(2);
    EXPECT_EQ(std::ranges::count(nearby, uint16_t(1)), 1) << "standing still tells nothing more";
    Shot("at the fishing point");
    Tap("ui_dance_club/btnWork");
    WaitFor("ui_dance_base/infoCtrl");
    Shot("base window over the scene");
}

/// What the club base's screen shows of its own, by name: its column, the chest's count-down, the yacht's lock, the
/// chat and the main screen's icons at the top right corner.
const std::array kBaseInterface{"btnWork",    "btnYacht",        "btnFishingPreview", "btnHelp",     "btnExtend",
                                "rfTimeTips", "yachtCdTimeTips", "ChatRoot",          "TopRightRoot"};
/// What she has at a fishing point besides.
const std::array kFishingInterface{"btnManualFishing", "btnAutoFishing", "lblBaitCount"};

/// Those of the screen's `parts` that a panel draws, or that a finger reaches.
template <size_t N>
std::vector<std::string> InSight(const std::array<const char*, N>& parts) {
    std::vector<std::string> seen;
    const Handle<Node> screen = Engine::UiRoot::Current()->GetNode().FindDescendant("ui_dance_club");
    for (const char* part : parts) {
        const Handle<Node> node = screen ? screen->FindDescendant(part) : nullptr;
        if (node && (IsDrawnByAPanel(*node) || AimAt(*node).point)) seen.emplace_back(part);
    }
    return seen;
}

// A window that covers the screen, opened in the club base, takes the base's own interface away while it is open,
// at a fishing point as elsewhere, and gives it back as it was when it closes: the fishing buttons only while she
// still stands at the point.
TEST_F(Journey, ClubBaseInterfaceGoesUnderWindowsThatCoverTheScreen) {
    // In Chinese, as the other scenes' journeys are in English.
    ChooseLanguage(Language::Chinese);
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::FoundClub(game, role, "Afterglow", ""); });
    WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
    WaitForScene(SceneType::DanceClub);
    WaitFor("ui_help_image_text/btnClose");
    Tap("ui_help_image_text/btnClose");
    WaitForGone("ui_help_image_text");
    WaitFor("ui_dance_club/btnWork");
    const std::vector<std::string> base(kBaseInterface.begin(), kBaseInterface.end());
    ASSERT_EQ(InSight(kBaseInterface), base);
    ASSERT_THAT(InSight(kFishingInterface), testing::IsEmpty());

    const auto coverAndUncover = [&](UIFlag window, std::string_view shot) {
        UIManager::ShowUISync(window);
        WaitFor(EnumName(window));
        StepSeconds(1);
        Shot(shot);
        EXPECT_THAT(InSight(kBaseInterface), testing::IsEmpty()) << EnumName(window);
        EXPECT_THAT(InSight(kFishingInterface), testing::IsEmpty()) << EnumName(window);
        UIManager::HideUIWnd(window);
        WaitForGone(EnumName(window));
        StepSeconds(0.5);
        EXPECT_EQ(InSight(kBaseInterface), base) << "after " << EnumName(window);
    };
    coverAndUncover(UIFlag::ui_rank, "ranks over the base");
    coverAndUncover(UIFlag::ui_mall, "mall over the base");

    const Handle<SceneDanceClub> scene = SceneDanceClub::Current();
    ASSERT_TRUE(scene);
    scene->ClickMoveTo(scene->FishingPoints().front().point->Position());
    WaitUntil([] { return IsShown("ui_dance_club/btnManualFishing"); }, 20);
    const std::vector<std::string> fishing(kFishingInterface.begin(), kFishingInterface.end());
    ASSERT_EQ(InSight(kFishingInterface), fishing);
    for (const UIFlag window : {UIFlag::ui_rank, UIFlag::ui_bag}) {
        coverAndUncover(window, fmt::format("{} over the fishing point", EnumName(window)));
        EXPECT_EQ(InSight(kFishingInterface), fishing) << "after " << EnumName(window);
    }
}

// A member of a club whose leader has been away for more than the constants' days sees the vote, casts it for
// another member, and the count shows it.
TEST_F(Journey, ClubLeaderVote) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::Role& leader = game.CreateRole("Orion");
        Sandbox::FoundClub(game, leader, "Moonbeam", "");
        Sandbox::Club& club = *game.GetStore().Section<Sandbox::Clubs>().Of(leader.id);
        Sandbox::AddToClub(game, club, role);
        Sandbox::AddToClub(game, club, game.CreateRole("Vera"));
        club.StandingOf(leader.id).offlineTime = game.NowSeconds() - 8 * 86400;
    });
    WaitUntil([] { return Clients().CDanceClub().CurrMemberCount() == 3; });
    Tap(HudIcon(HUDIconEnum::hud_menu_dance_club));
    WaitFor("ui_dance_base/tagManager");
    TapText(Localize("成员"));
    WaitFor("ui_dance_base/memberCtrl/btnCampaign");
    EXPECT_TRUE(IsShown("ui_dance_base/memberCtrl/btnQuit"));
    EXPECT_FALSE(IsShown("ui_dance_base/memberCtrl/btnDismiss"));
    Tap("ui_dance_base/memberCtrl/btnCampaign");
    WaitUntil([] { return Shows("Vera", "ui_campaign_leader"); });
    Shot("candidates");
    const Handle<UI::UIPanelBase> vote = UIManager::GetUIWnd(UIFlag::ui_campaign_leader);
    Handle<UI::UI_CellVote> vera;
    for (UI::UI_CellVote* cell : vote->GetNode().GetComponentsInTree<UI::UI_CellVote>()) {
        if (cell->GetNode().IsActiveInWorld() && Shows("Vera", "ui_campaign_leader") &&
            cell->GetNode().FindDescendant("labName")->GetComponent<Label>()->PlainText() == "Vera")
            vera = cell;
    }
    ASSERT_TRUE(vera);
    Tap(*vera->GetNode().FindDescendant("btnVote"));
    WaitUntil([] { return Clients().CDanceClub().CurrVoteRoleId() != 0; });
    WaitUntil([&] {
        return vera->GetNode().FindDescendant("labVoteCount")->GetComponent<Label>()->PlainText().find('1') !=
               std::string::npos;
    });
    EXPECT_EQ(vera->GetNode().FindDescendant("labVote")->GetComponent<Label>()->PlainText(), Localize("已投票"));
    Shot("voted");
    // One vote each.
    Tap(*vera->GetNode().FindDescendant("btnVote"));
    WaitForText(Localize("您已经投票，不能再次投票!"));
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_DanceTroupe_Vote>().size(), 1u);
}

/// Whether a red dot shows on the top right corner of that look of a tab.
bool DotOnCorner(const std::string& tab) {
    constexpr float kNear = 16;
    const std::vector<Node*> tabs = FindNodes(tab);
    if (tabs.size() != 1) return false;
    const Vec2 corner = ScreenRect(*tabs.front()->GetComponent<Frame>()).Max();
    return std::ranges::any_of(FindNodes("ui_dance_base/icon"), [&](Node* icon) {
        return IsShown(*icon) && icon->GetComponent<Sprite>() && glm::distance(ScreenCenter(*icon), corner) < kNear;
    });
}

/// The members tab's cell of that role.
Handle<UI::UI_CellMember> MemberCell(uint32_t roleId) {
    const Handle<UI::UIPanelBase> base = UIManager::GetUIWnd(UIFlag::ui_dance_base);
    for (UI::UI_CellMember* cell : base->GetNode().GetComponentsInTree<UI::UI_CellMember>()) {
        if (cell->GetNode().IsActiveInWorld() && cell->Member() && cell->Member()->m_nRoleID == roleId) return cell;
    }
    return nullptr;
}

const DanceTroupeMember* MemberOfClub(uint32_t roleId) {
    return Clients().CDanceClub().GetMemberById(roleId).get();
}

// A club's name shows on its members' plates for the others in the room: for one who was in a club when he came in,
// and for one who founds a club there.
TEST_F(Journey, ClubNameOnOthersPlates) {
    Duet duet(*this, [](Sandbox::Game& game, Sandbox::Role& role) {
        Funded(game, role);
        if (role.name == Duet::kFirstName) Sandbox::FoundClub(game, role, "Moonbeam", "");
    });
    const auto clubOnPlate = [&] {
        const auto plate = AppInterface::UIModule->BillboardManager()->FindPlayerBillboard(duet.PartnerId());
        const Handle<Node> label = plate ? plate->GetNode().FindDescendant("labDanceClubName") : nullptr;
        return label ? label->GetComponent<Label>()->PlainText() : std::string("(no plate)");
    };
    duet.Second([&] { WaitUntil([&] { return clubOnPlate() == "<Moonbeam>"; }); });
    duet.Second([&] { FoundFromTheList(*this, "Afterglow"); });
    duet.First([&] { WaitUntil([&] { return clubOnPlate() == "<Afterglow>"; }); });
}

// One founds a club, the other finds it in the list and applies; the founder lets her in from the applications and
// sees her among the members, and makes her the deputy. She checks in and promotes the club; both meet in the club's
// base, where the founder hands the club over to her and leaves it.
// A club's badge is shown as another player's photo is: decoded aside, and only when its header says that it is of a
// photo's size, 1024 a side at most; for a larger one the built-in picture shows.
TEST_F(Journey, ClubBadgeOfAPhotosSizeOnly) {
    LogIn();
    // A photo server of no rules, whose badge of each club is as wide as the club's number.
    sandbox.GetGame().InterceptPage(
        "/photo/downloaddancegrouptexture", [](Sandbox::Game&, const Sandbox::WebRequest& request) {
            const Platform::Bytes png = Image(std::stoi(request.Field("groupid")), 2).EncodePng();
            return Sandbox::WebReply{std::string(Platform::AsText(png))};
        });
    for (const auto& [width, shown] : {std::pair{1024, true}, std::pair{1025, false}}) {
        SCOPED_TRACE(width);
        auto club = std::make_shared<DanceTroupeListInfo>();
        club->m_nDanceTroupeID = static_cast<uint32_t>(width);
        club->m_bCustomPhoto = true;
        club->m_strName = "Moonbeam";
        UI::UI_DanceClubInfoWnd::CreateWnd(club);
        WaitFor("ui_dance_club_info/txPhoto");
        const Picture& badge = *Find("ui_dance_club_info/txPhoto").GetComponent<Picture>();
        WaitInRealTime([&] { return badge.GetTexture() != nullptr; });
        EXPECT_EQ(badge.GetTexture()->Width() == width, shown);
        UIManager::HideUIWnd(UIFlag::ui_dance_club_info);
        WaitForGone("ui_dance_club_info");
    }
}

TEST_F(Journey, ClubRunByTwo) {
    Duet duet(*this, Funded);
    duet.First([&] { FoundFromTheList(*this, "Afterglow"); });
    duet.Second([&] {
        Tap(HudIcon(HUDIconEnum::hud_menu_dance_club));
        WaitUntil([] { return Shows("Afterglow", "ui_dance_club_list"); });
        // Both of the list's tabs have room for their names at one size.
        for (const char* tab : {"toggleAll", "toggleOwn"}) {
            for (const Label* name : Find(fmt::format("ui_dance_club_list/{}", tab)).GetComponentsInTree<Label>())
                EXPECT_EQ(name->Layout().format.fontSize, name->FontSize()) << name->PlainText();
        }
        Shot("list");
        const Handle<Node> row = RowOf("Afterglow");
        ASSERT_TRUE(row);
        Tap(*row->FindDescendant("btnApply"));
        WaitUntil([&] { return row->FindDescendant("btnCancelApply")->IsActiveInWorld(); });
    });
    duet.First([&] {
        Tap(HudIcon(HUDIconEnum::hud_menu_dance_club));
        WaitFor("ui_dance_base/tagManager");
        // The waiting application is marked on the corner of the applications' tab.
        StepSeconds(0.5);
        Shot("applicationWaits");
        EXPECT_TRUE(DotOnCorner("ui_dance_base/baseCtrl/tagManager/tab2/3"));
        TapText(Localize("申请"));
        WaitUntil([] { return Shows(Duet::kSecondName, "ui_dance_base/applyCtrl"); });
        Shot("application");
        EXPECT_EQ(WhyEmpty("ui_dance_base/applyCtrl"), "");
        // An applicant without a VIP badge has the level in the middle of the card, under the name, not where it
        // would stand beside a badge.
        for (UI::UI_CellApply* card : Find("ui_dance_base/applyCtrl").GetComponentsInTree<UI::UI_CellApply>()) {
            if (!card->GetNode().IsActiveInWorld()) continue;
            const Handle<Node> badge = card->GetNode().FindDescendant("vipLevelParent");
            const Handle<Node> level = card->GetNode().FindDescendant("labLevel");
            ASSERT_TRUE(badge && level);
            if (badge->IsActiveInWorld()) continue;
            const std::optional<Rect> drawn = TextRect(*level->GetComponent<Label>());
            ASSERT_TRUE(drawn);
            EXPECT_NEAR(drawn->Center().x, ScreenCenter(card->GetNode()).x, 3) << "the level, beside no badge";
        }
        Tap("ui_dance_base/applyCtrl/btnAgree");
        WaitUntil([] { return Clients().CDanceClub().CurrMemberCount() == 2; });
        // With the application taken, the list says why it is empty.
        WaitUntil([] { return WhyEmpty("ui_dance_base/applyCtrl") == "Nobody has applied to join the club yet."; });
    });
    duet.Second([&] {
        WaitForGone("ui_dance_club_list");
        WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    });
    duet.First([&] {
        TapText(Localize("成员"));
        WaitUntil([] { return Shows(Duet::kSecondName, "ui_dance_base/memberCtrl"); });
        Shot("members");
        // The deputy's post, from her cell's buttons.
        const Handle<UI::UI_CellMember> cell = MemberCell(duet.PartnerId());
        ASSERT_TRUE(cell);
        Tap(*cell->GetNode().FindDescendant("btnShrink"));
        WaitUntil([&] { return cell->GetNode().FindDescendant("btnPost")->IsActiveInWorld(); });
        Shot("member's buttons");
        Tap(*cell->GetNode().FindDescendant("btnPost"));
        WaitFor("ui_assign_post/grid");
        const Handle<UI::UIPanelBase> assign = UIManager::GetUIWnd(UIFlag::ui_assign_post);
        for (UI::UI_CellAssignPost* post : assign->GetNode().GetComponentsInTree<UI::UI_CellAssignPost>()) {
            if (post->GetNode().IsActiveInWorld() && post->PostId() == 2) Tap(post->GetNode());
        }
        Tap("ui_assign_post/btnAssign");
        WaitForGone("ui_assign_post");
        WaitUntil([&] { return MemberOfClub(duet.PartnerId())->m_nPostID == 2; });
    });
    duet.Second([&] {
        WaitUntil([] { return MemberOfClub(Clients().CPlayer().RoleInfo()->RoleID)->m_nPostID == 2; });
        Tap(HudIcon(HUDIconEnum::hud_menu_dance_club));
        WaitFor("ui_dance_base/infoCtrl/btnSignin");
        Tap("ui_dance_base/infoCtrl/btnSignin");
        WaitFor("ui_item_reward/btnOk");
        EXPECT_FALSE(Clients().CDanceClub().CanSigin);
        Tap("ui_item_reward/btnOk");
        WaitForGone("ui_item_reward");
        // The check-in finished a club task, whose reward waits behind the contributions' tab.
        WaitUntil([] { return DotOnCorner("ui_dance_base/tagManager/tab3/5"); });
        TapText(Localize("贡献"));
        WaitFor("ui_dance_base/devoteCtrl/build0");
        Tap("ui_dance_base/devoteCtrl/build0/btnBegin");
        WaitFor("ui_consum_tips/btnOk");
        Tap("ui_consum_tips/btnOk");
        WaitUntil([] { return Clients().CDanceClub().BaseBuildCount() == 1; });
        // The promotion's rewards.
        WaitFor("ui_item_reward/btnOk");
        Shot("promoted");
        Tap("ui_item_reward/btnOk");
        WaitForGone("ui_item_reward");
        TapText(Localize("舞团"));
        Tap("ui_dance_base/infoCtrl/btnGoToScene");
        WaitForScene(SceneType::DanceClub);
    });
    duet.First([&] {
        TapText(Localize("信息"));
        Tap("ui_dance_base/infoCtrl/btnGoToScene");
        WaitForScene(SceneType::DanceClub);
    });
    // Both in the club's base, each sees the other.
    duet.Both([&] {
        WaitUntil([&] { return SceneDanceClub::Current() && SceneDanceClub::Current()->FindPlayer(duet.PartnerId()); });
        if (UIManager::ContainsShowing(UIFlag::ui_help_image_text)) {
            Tap("ui_help_image_text/btnClose");
            WaitForGone("ui_help_image_text");
        }
    });
    duet.First([&] {
        Shot("together in the base");
        Tap("ui_dance_club/btnWork");
        TapText(Localize("成员"));
        WaitFor("ui_dance_base/memberCtrl/btnTransfer");
        Tap("ui_dance_base/memberCtrl/btnTransfer");
        WaitUntil([&] { return Shows(Duet::kSecondName, "ui_transfer_leader"); });
        const Handle<UI::UIPanelBase> transfer = UIManager::GetUIWnd(UIFlag::ui_transfer_leader);
        for (UI::UI_CellTransfer* cell : transfer->GetNode().GetComponentsInTree<UI::UI_CellTransfer>()) {
            if (cell->GetNode().IsActiveInWorld() && cell->Member()) Tap(cell->GetNode());
        }
        Tap("ui_transfer_leader/btnTransfer");
        WaitForGone("ui_transfer_leader");
        WaitUntil([] { return !Clients().CDanceClub().IsLeader(); });
        // No longer the leader, she may leave.
        WaitFor("ui_dance_base/memberCtrl/btnQuit");
        Tap("ui_dance_base/memberCtrl/btnQuit");
        WaitFor("ui_message_box/BtnOK");
        Tap("ui_message_box/BtnOK");
        WaitUntil([] { return !Clients().CDanceClub().IsJoinDanceClub(); });
        WaitForGone("ui_dance_base");
    });
    duet.Second([&] {
        WaitUntil([] { return Clients().CDanceClub().IsLeader() && Clients().CDanceClub().CurrMemberCount() == 1; });
    });
}

}  // namespace
}  // namespace Modules
