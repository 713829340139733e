/*
 * Plays the main screen through its features: the top bar with its balances, the icons and their
 * count-downs, the player list and its menu, and the side panels. The tests log in, then change
 * the sandbox, fire client events or tap, and wait until the screen has followed. The helpers in
 * front open a screen or prepare its data. Replacing the icon tables calls for a rebuild of the
 * main screen, because an icon's node name contains its order and the tests look icons up by that
 * name.
 */
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "commons/player/ClientPlayerLevelRoad.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/PlayerMessages.h"
#include "core/module/AppCoroutine.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_functions.h"
#include "data/tables/Config_t_hud_config.h"
#include "data/tables/Config_t_level_lock.h"
#include "engine/text/GlyphSheet.h"
#include "engine/ui/Sprite.h"
#include "features/activity/ActivityEvents.h"
#include "features/function/ClientFunctionTips.h"
#include "features/function/ui/UI_FunctionTipsWnd.h"
#include "features/hud/ClientHUD.h"
#include "features/hud/HUDSurveyPanel.h"
#include "features/hud/HUDUnit.h"
#include "features/hud/UI_HideCtrl.h"
#include "features/hud/UI_MainWnd.h"
#include "features/room/ClientRoom.h"
#include "features/vip/VipEvents.h"
#include "platform/HttpTransfer.h"
#include "resources/AssetFolders.h"
#include "resources/BundleLoader.h"
#include "resources/update/PackageConfig.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Wallet.h"
#include "tests/data/GivenTable.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/support/WireBytes.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using enum HUDIconEnum;
using Testing::Exhibit;
using Testing::FindNodes;
using Testing::FlawsOnScreen;
using Testing::GivenTable;
using testing::IsEmpty;
using Testing::IsShown;
using Testing::Language;
using Testing::ScreenCenter;
using Testing::Shows;

void ShowMainScreen(Testing::Player& player) {
    // The assets load in a coroutine that is started before the window is shown. The wait at the
    // end keeps callers from reading the screen too early.
    AppCoroutine::Coroutine().StartRoutine(Clients().CHUD().LoadAsset());
    UIManager::ShowUISync(UIFlag::ui_main);
    player.WaitFor("ui_main");
}

/// Builds the main screen again, after a test has changed what it is built from.
void RebuildMainScreen(Testing::Player& player) {
    // The old windows are cleared away first, so that the main screen is built anew from the
    // current tables instead of being shown again as it was.
    UIManager::CleanAllWnd();
    ShowMainScreen(player);
    player.Step(3);
}

void ShowPlayerList(Testing::Player& player) {
    ShowMainScreen(player);
    // Tapping btnShrink unfolds the list here; the PlayerMenu test does the same before it picks a
    // name.
    player.Tap("PlayerList/btnShrink");
}

void OpenMenuOn(uint32_t roleID) {
    // Showing the window passes no role, so the ID has to be in the HUD before the menu opens.
    Clients().CHUD().set_CurrentInteractiveRoleID(roleID);
    UIManager::ShowUISync(UIFlag::ui_interactive);
}

// Position 0 of the current room must be taken, since callers dereference the result straight
// away.
std::shared_ptr<RoomPlayerInfo> Stroller() {
    return Clients().CRoom().CurrRoomData().GetPlayerByPos(0);
}

void Mount(Sandbox::Game& game, Sandbox::Role& role) {
    constexpr uint32_t kScooter = 82202;
    // The grant comes first because the outfit refers to the stack in the bag, which has to be
    // there when StackOf looks it up. The vehicle goes into the outfit being worn.
    Sandbox::Grant(game, role, {{kScooter, 1}});
    Sandbox::ChangeBag(game, role, [](Sandbox::Bag& bag) {
        bag.outfits[bag.wornOutfit][ItemCoustum_2rdType::Vehicle] = bag.StackOf(kScooter);
    });
}

/// Gives each icon a row, with its own number as its order.
void OfferEveryIcon() {
    std::string rows;
    for (const HUDIconEnum icon : EnumValues<HUDIconEnum>()) {
        // None and Max are left out, as they mark the ends of the enum and have no icon. An icon
        // with the value 7 gets a row ending in ";7".
        if (icon != None && icon != Max) rows += fmt::format("\n{};{}", EnumName(icon), static_cast<int>(icon));
    }
    GivenTable<Config_t_hud_config>({"f_FuncKey;f_Order" + rows});
    // The row of hud_menu_setting is the one with an f_FuncID, and it is this icon that
    // MainScreenWithEveryIcon expects to find locked.
    GivenTable<Config_t_functions>({"f_Key;f_Type;f_Param;f_FuncID", "hud_Vip;1;ui_setting;",
                                    "hud_month_card;1;ui_setting;", "hud_level_road;1;ui_setting;",
                                    "hud_menu_magazine;1;ui_support;", "hud_menu_setting;1;ui_setting;5"});
}

/// An icon's node has its order in front of its name.
std::string PathOf(HUDIconEnum icon) {
    // The order is padded to two digits, so 7 gives "07_" before the name. It is read from the
    // table in force, so a path taken before OfferEveryIcon may not match afterwards.
    return fmt::format("{:02}_{}", Config_t_hud_config::Instance()->GetOrder(icon), EnumName(icon));
}

const Exhibit kMainScreen(UIFlag::ui_main, ShowMainScreen);
const Exhibit kPlayerList(UIFlag::ui_main, ShowPlayerList, "players");
/// What a rise from level 1 to 10 unlocks, over the main screen that its icons fly to.
const Exhibit kFunctionTips(UIFlag::ui_function_tips, [](Testing::Player& player) {
    ShowMainScreen(player);
    // The rows are copied out of the table because the window takes over the list it is given.
    std::vector<Common::Item_t_level_lock> rows;
    for (const auto* row : Common::Config_t_level_lock::Instance()->GetFuncNew(1, 10)) rows.push_back(*row);
    UIManager::Show<UI::UI_FunctionTipsWnd>(std::move(rows));
});
// The stroller is looked up when the exhibit runs, not when this constant is initialised, as there
// is no room to look in at that time.
const Exhibit kPlayerMenu(UIFlag::ui_interactive, [](Testing::Player&) { OpenMenuOn(Stroller()->m_nRoleID); });

}  // namespace

TEST_F(Journey, MainScreen) {
    const uint32_t self = LogIn();
    WaitForText("Dance");
    EXPECT_TRUE(Find("ui_main").GetComponent<UI_MainWnd>()->IsLoadComplete);
    EXPECT_EQ(Text("PlayerInfoRoot"), "Stella\nLv.1\nMonthly\nLevel Road\nLevels to a reward: 1");
    EXPECT_EQ(Text("ChangeCity/CityLabel"), "City 1");
    EXPECT_EQ(Text("slot0/count"), "20000");
    EXPECT_TRUE(IsShown("btnExtend")) << "the achievements are in the menu it opens";
    Shot("16x9");

    // The changes are made on the sandbox's side, so the waits below also cover their way to the
    // client: 20000 gold and 345 more must read 20345.
    sandbox.Run([&](Sandbox::Game& game) {
        Sandbox::Role& role = *game.GetStore().FindRole(self);
        Sandbox::AddCurrency(game, role, CurrencyType::CurrencyType_Gold, 345);
        Sandbox::AddExp(game, role, 100000);
    });
    WaitForText("20345");
    WaitUntil([&] { return Text("PlayerInfoRoot/Level") != "Lv.1"; });
    // The brackets look like text markup. The name has to appear as it was typed, with the tag
    // neither applied nor removed.
    Events().FireNow({}, ChangeRoleNameResEventArgs::Create("[b]Nova"));
    EXPECT_EQ(Text("PlayerInfoRoot/Name"), "[b]Nova");

    // The top bar runs along the screen's whole top edge, whatever the screen's shape.
    const auto spansTheTop = [&](Testing::ScreenSize screen) {
        // Compares the bar's left edge with 0 and its upper right corner with the screen's width
        // and height, y counting from the bottom. A bar that merely has the right width but is
        // shifted fails.
        const Rect bar = Testing::ScreenRect(*Find("TopPanel").GetComponent<Frame>());
        return glm::all(glm::epsilonEqual(Vec3(bar.x, bar.Max()), Vec3(0, screen.width, screen.height), 0.01f));
    };
    EXPECT_TRUE(spansTheTop({}));

    // Whatever it offers opens, on a wider screen too.
    Resize(Testing::kWideScreen);
    EXPECT_TRUE(spansTheTop(Testing::kWideScreen));
    Shot("20x9");
    const std::pair<std::string, std::string> doors[] = {
        {PathOf(hud_menu_setting), "ui_setting"}, {"btnSupport", "ui_support"}, {"ChangeLine", "ui_switch_line"}};
    for (const auto& [button, window] : doors) {
        Tap(button);
        Tap(window + "/btnClose");
        // The next button lies on the main screen, so the window has to be gone before the loop
        // goes on.
        WaitForGone(window);
    }

    // Neither another showing nor another load leaves anything double.
    AppCoroutine::Coroutine().StartRoutine(Clients().CHUD().LoadAsset());
    Step();
    // The bundle was loaded when the screen was first built. A repeated load must not add a second
    // reference, or one release would no longer free it.
    EXPECT_EQ(BundleLoader::Instance().ReferenceCounts().at("ui/top_currency_bar.u"), 1);
    UIManager::HideUIWnd(UIFlag::ui_main);
    UIManager::ShowUISync(UIFlag::ui_main);
    WaitFor("ui_main");
    // Showing a hidden window again must reuse the buttons it has; building them again would give
    // two nodes at these paths.
    EXPECT_EQ(FindNodes("CurrencyBarRoot/btnSupport").size(), 1u);
    EXPECT_EQ(FindNodes(PathOf(hud_menu_setting)).size(), 1u);
}

TEST_F(Journey, TheTopBarShowsTheLargestBalancesAsTheyAre) {
    // Gold is a signed balance, so the sandbox keeps every balance within what a signed field holds.
    using enum Common::CurrencyType;
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        for (const auto type : {CurrencyType_Gold, CurrencyType_Pt, CurrencyType_Gem}) {
            // This asks for 4294967295 of the currency, while the balance stops at 2147483647, the
            // largest value of a signed 32-bit number.
            Sandbox::AddCurrency(game, role, type, std::numeric_limits<uint32_t>::max());
        }
    });
    WaitFor("CurrencyBarRoot/slot0/count");
    for (const char* slot : {"slot0", "slot1", "slot2"}) {
        EXPECT_EQ(Text(fmt::format("CurrencyBarRoot/{}/count", slot)), "2147483647") << slot;
    }
    Shot("largest");

    // A debt of gold, which the sandbox never makes but a server may push, reads the same in the bar and the bag.
    Network::GameMsg_S2C_RefreshCurrency debt;
    debt.m_nCurrencyType = CurrencyType_Gold;
    // With its 32 bits set, this value is 4294967295 unsigned and -1 once it is read as signed.
    // The message goes straight to the socket, so the sandbox's own balance is not involved.
    debt.m_nValue = std::numeric_limits<uint32_t>::max();
    sandbox.Sockets().SendRaw(Testing::FrameOf(debt));
    WaitUntil([] { return Clients().CPlayer().RoleInfo()->GoldCount == -1; });
    EXPECT_EQ(Text("CurrencyBarRoot/slot0/count"), "-1");
    UIManager::ShowUISync(UIFlag::ui_bag);
    WaitFor("ui_bag/labGold");
    EXPECT_EQ(Text("ui_bag/labGold"), "-1");
    // A debt does not even cover a price of 0. Compared as unsigned, -1 would be the largest
    // balance there is and the check would pass.
    EXPECT_FALSE(Clients().CPlayer().Currencies().CheckCurrencyEnough(CurrencyType_Gold, 0));
}

TEST_F(Journey, MainScreenLeadsToCitiesAndRooms) {
    LogIn();
    // The city button by the player's panel opens the city list, on which the current city is marked and chosen.
    EXPECT_EQ(Text("ChangeCity/CityLabel"), "City 1");
    Tap("ChangeCity");
    WaitForText("Switch City");
    WaitUntil([&] { return Shows("City 2", "ui_switch_city"); });
    Shot("cities");
    // The current city is already chosen when the list opens, so this first tap brings the hint
    // and leaves the window open.
    Tap("btnSwitch");
    WaitForText("You are in this city already.");
    EXPECT_TRUE(IsShown("ui_switch_city"));
    TapText("City 2", "ui_switch_city");
    Tap("btnSwitch");
    WaitUntil([&] { return Text("ChangeCity/CityLabel") == "City 2"; });
    // The label alone could change without a move; the room number shows that the client is in the
    // other city.
    EXPECT_EQ(Clients().CRoom().CurrRoomData().RoomNumb(), 2u);

    TapText("Dance", "ui_main");
    Tap("btnQuickJoin");
    WaitForScene(SceneType::Wait);
    EXPECT_FALSE(IsShown("ui_choose_room"));

    // Leaving the room leads back to the lobby, once.
    Clients().CRoom().SendMsgQuitRoom();
    WaitForScene(SceneType::Main);
    WaitFor("ui_choose_room");
    // With NeedOpenUI back at none, no window is left waiting to be opened by a later return to
    // the lobby.
    EXPECT_EQ(Clients().CHUD().NeedOpenUI, UIFlag::none);

    for (const Item_t_functions& row : Config_t_functions::Instance()->Array()) {
        if (row.f_Type != FunctionOpenType::OpenUI) continue;
        // The window's name ends at the first '|', so "ui_a|2" gives "ui_a". Without a '|', find
        // returns npos and substr keeps the whole parameter.
        const std::string window = row.f_Param.substr(0, row.f_Param.find('|'));
        EXPECT_TRUE(std::filesystem::exists(AssetFolders::GetBaseFilePath("ui/" + window + ".u"))) << row.f_Key;
    }
}

TEST_F(Journey, PlayerMenu) {
    // The role is given its vehicle before it enters, because the ride offered further down
    // depends on it.
    const uint32_t self = LogIn(Mount);
    // The shared pointer keeps the stroller's name and ID readable after the player has moved to
    // another room.
    const auto stroller = Stroller();
    Tap("PlayerList/btnShrink");
    TapText(stroller->m_strRoleName, "PlayerList");
    WaitFor("ui_interactive");
    StepSeconds(0.5);
    EXPECT_EQ(Text("PlayerName"), stroller->m_strRoleName);
    EXPECT_TRUE(IsShown("spriteSelected"));
    EXPECT_FALSE(IsShown(PathOf(interactive_getout)));
    // Two taps on the same empty spot close one layer at a time: the first takes the menu and the
    // selection mark, the second the list below.
    TapAt({1000, 360});
    WaitForGone("ui_interactive");
    EXPECT_FALSE(IsShown("spriteSelected"));
    TapAt({1000, 360});
    WaitForGone("PlayerList/sheet");

    // It closes when its own player leaves, and does not open on somebody who has left.
    OpenMenuOn(stroller->m_nRoleID);
    WaitFor("ui_interactive");
    // The departure of a different player, here the next ID, must leave the menu open.
    Events().FireNow({}, ScenePlayerChangeEventArgs::Create(stroller->m_nRoleID + 1, false));
    EXPECT_TRUE(IsShown("ui_interactive"));
    Events().FireNow({}, ScenePlayerChangeEventArgs::Create(stroller->m_nRoleID, false));
    // Role 1 stands for somebody who is not in the room. The steps give a menu time to appear
    // before its absence is checked.
    OpenMenuOn(1);
    Step(3);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_interactive));

    // Whoever has a vehicle can offer a ride.
    OpenMenuOn(stroller->m_nRoleID);
    StepSeconds(1);
    Shot("16x9");
    Resize(Testing::kWideScreen);
    Shot("20x9");
    TapText("Ride");
    WaitUntil([&] { return Clients().CRoom().CurrRoomData().IsInAction(self); });

    // The host of a waiting room has more to say.
    const auto guest = [&] { return Clients().CRoom().CurrRoomData().GetPlayerByID(stroller->m_nRoleID); };
    Clients().CRoom().SendMsgCreateRoom(ERoomType::ERoomType_Common, {"Mine", "", 20001});
    WaitForScene(SceneType::Wait);
    Clients().CRoom().SendMsgInvitePlayer(ERoomInviteType::ERoomInviteType_OnLine, {stroller->m_nRoleID});
    WaitUntil([&] { return guest() != nullptr; });
    OpenMenuOn(stroller->m_nRoleID);
    StepSeconds(1);
    // With the profile on top, the eight entries stand an eighth of a turn apart: the friend request fourth, the
    // confession fifth, the ride sixth, the host's button seventh.
    const float radius = Find(PathOf(interactive_player_info)).LocalPosition().y;
    EXPECT_NEAR(Find(PathOf(interactive_add)).LocalPosition().y, radius * std::cos(glm::radians(135.f)), 0.1);
    EXPECT_NEAR(Find(PathOf(interactive_cp)).LocalPosition().y, radius * std::cos(glm::radians(180.f)), 0.1);
    EXPECT_NEAR(Find(PathOf(interactive_rideon)).LocalPosition().y, radius * std::cos(glm::radians(225.f)), 0.1);
    EXPECT_NEAR(Find(PathOf(interactive_demise)).LocalPosition().y, radius * std::cos(glm::radians(270.f)), 0.1);
    Shot("host");
    TapText("Kick");
    TapText("OK");
    WaitUntil([&] { return !guest(); });
}

TEST_F(Journey, MainScreenWithEveryIcon) {
    const uint32_t self = LogIn();
    // The welcome that the chat shows a few seconds after arrival draws glyphs of its own, which would be counted
    // with the count-down's below.
    WaitForText("Welcome! Say hello to everyone.");
    OfferEveryIcon();
    Client::ClientHUD& hud = Clients().CHUD();
    // Static, because the function below captures nothing and stays in the HUD's table beyond this
    // scope. The value is assigned separately, since a static initialiser would run just once if
    // the test were repeated.
    static bool isSaleOn;
    isSaleOn = true;
    hud.Functions[hud_group_buy] = {.isActivityOpen = [] { return isSaleOn; }, .secondsLeft = [] { return 3; }};
    // 90061 seconds are one day, one hour, one minute and one second, so each unit of the
    // count-down has something to show.
    hud.Functions[hud_celebration] = {.secondsLeft = [] { return 90061; }};
    // The count-downs are set up after the two entries are in place and before the rebuild that
    // draws their icons.
    hud.InitCountDown();
    RebuildMainScreen(*this);
    EXPECT_THAT(FlawsOnScreen(), IsEmpty());
    EXPECT_GT(ScreenCenter(Find(PathOf(hud_menu_email))).y, ScreenCenter(Find(PathOf(hud_menu_rank))).y);
    EXPECT_LT(ScreenCenter(Find(PathOf(hud_menu_setting))).y, ScreenCenter(Find(PathOf(hud_menu_bgm))).y);
    Events().FireNow({}, RefreshVipLevelEventArgs::Create(self, 8));
    EXPECT_EQ(Find("VipRoot/spriteLevel_7_10").GetComponent<Sprite>()->SpriteName(), "8");
    Shot("all");

    // An icon outlasts its activity until its count-down has ended.
    const std::string sale = PathOf(hud_group_buy);
    // The activity closes while its count-down still has seconds left; the event makes the HUD
    // look at its activities again, and the icon must survive that.
    isSaleOn = false;
    Events().FireNow({}, AllActivityDataPushEventArgs::Create());
    // Its digits were drawn with the icon, and counting down draws none.
    const size_t glyphs = Service<GlyphSheet>().GlyphCount();
    // The four values are awaited in order, with a limit a little above one second apiece, so a
    // count-down that stalls or skips a number fails.
    for (const char* left : {"03", "02", "01", "00"})
        WaitUntil([&] { return Text(sale + "/txtCountDown") == left; }, 1.1);
    EXPECT_EQ(Service<GlyphSheet>().GlyphCount(), glyphs);
    WaitForGone(sale);

    // A locked function shows, and says why it does not open.
    Tap(PathOf(hud_menu_setting));
    WaitForText("level 5");
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_setting));

    const std::string pageDot = PathOf(hud_menu_fb) + "/icon";
    EXPECT_TRUE(IsShown(pageDot));
    Tap(PathOf(hud_menu_fb));
    // Exactly one link must have been opened, and the dot on the icon goes once it has been
    // followed.
    EXPECT_THAT(environment.Machine().openedLinks, testing::ElementsAre(PackageConfig::Current().facebookUrl));
    WaitForGone(pageDot);

    Tap("btnExtend");
    StepSeconds(0.5);
    Shot("more");
    Tap(PathOf(hud_menu_magazine));
    Tap("ui_magazine/btnClose");
    // Choosing an entry folds the menu up again, so it is no longer there when the magazine
    // closes.
    EXPECT_FALSE(IsShown("extendRoot"));

    OpenMenuOn(Stroller()->m_nRoleID);
    StepSeconds(1);
    Shot("menu");

    EXPECT_FALSE(hud.IsHUBIconActive(hud_menu_survey));
    // The level and the flag are written straight into the client's data, with no event fired. The
    // answers must therefore be worked out at the call, not remembered from when the screen was
    // built.
    Clients().CPlayer().RoleInfo()->RoleLevel = 4;
    PackageConfig::Current().IosState = true;
    EXPECT_TRUE(hud.IsHUBIconActive(hud_menu_survey));
    EXPECT_FALSE(hud.IsHUBIconActive(hud_menu_support));
}

TEST_F(Journey, TheCapitalShowsEveryFeatureItsIcon) {
    LogIn();
    WaitForText("Dance");

    // Each icon is on the screen, or in the menu that "more" unfolds, and opens its window, which closes back to the
    // capital.
    struct Door {
        HUDIconEnum icon;
        std::string window;
        // A folded icon can be tapped after btnExtend has unfolded the menu. This is repeated for
        // each such door, because choosing an entry folds the menu again.
        bool isFolded = false;
        std::string close = "btnClose";
    };
    const Door doors[] = {
        {hud_enum_task, "ui_task"},
        {hud_menu_rank, "ui_rank"},
        {hud_menu_wish, "ui_lucky_surpise_club", false, "btnBack"},
        {hud_menu_bgm, "ui_music_player"},
        {hud_menu_events, "ui_traincamp", true},
        {hud_menu_achievement, "ui_attainment", true},
        {hud_menu_magazine, "ui_magazine", true},
        {hud_menu_cloth_shop, "ui_cloth_shop", true},
    };
    for (const Door& door : doors) {
        // Names the icon in a failure message, which would otherwise not tell which round of the
        // loop it came from.
        SCOPED_TRACE(EnumName(door.icon));
        if (door.isFolded) Tap("btnExtend");
        Tap(PathOf(door.icon));
        WaitFor(door.window);
        Tap(door.window + "/" + door.close);
        WaitForGone(door.window);
        WaitFor("ui_main");
    }
    Tap(PathOf(hud_menu_dressup));
    // This door stands outside the loop because it waits for a button within the window, not just
    // for the window.
    WaitFor("ui_pinch_face/btnBuyNow");
    Tap("ui_pinch_face/btnBack");
    WaitForGone("ui_pinch_face");
}

// A button on the main screen reads as the title of the window it opens, so that the player knows she is where she
// asked to go.
TEST_F(Journey, MainScreenButtonsReadAsTheTitlesOfTheirWindows) {
    struct Door {
        HUDIconEnum icon;
        std::string window;
        std::string close;
    };
    const Door doors[] = {
        {hud_activity_sevendays, "ui_activity_sevenday", "btnClose"},
        {hud_menu_dressup, "ui_pinch_face", "btnBack"},
        {hud_menu_wish, "ui_lucky_surpise_club", "btnBack"},
        // Titled by the gift that it holds for the player.
        {hud_menu_welfare, "ui_activity_compensate", "btnClose"},
        {hud_recharge_cumulative, "ui_cumulative_recharge", "mCloseBtn"},
        {hud_activity_hub, "ui_activity_hub", "mCloseBtn"},
    };
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        // The language is chosen before the login, so that the main screen and the windows opened
        // from it are built in it.
        ChooseLanguage(language);
        LogIn();
        WaitFor(PathOf(hud_menu_room));
        Shot(language == Language::English ? "en" : "zh");
        for (const Door& door : doors) {
            SCOPED_TRACE(EnumName(door.icon));
            // The caption is read while the main screen is in front and kept for the comparison.
            // No text is written out here, so the check holds in either language and after a
            // change of wording.
            const std::string caption = Text(PathOf(door.icon) + "/txtName");
            Tap(PathOf(door.icon));
            WaitFor(door.window + "/labTitle");
            EXPECT_EQ(Text(door.window + "/labTitle"), caption);
            Tap(door.window + "/" + door.close);
            WaitForGone(door.window);
        }
    }
}

TEST_F(Journey, TheSurveyIconShowsFromLevel4AndOpensItsPage) {
    constexpr uint32_t kExpOfLevel3 = 300, kExpOfLevel4 = 600;
    const uint32_t self =
        LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::AddExp(game, role, kExpOfLevel3); });
    WaitForText("Dance");
    EXPECT_FALSE(IsShown(PathOf(hud_menu_survey)));

    sandbox.Run([&](Sandbox::Game& game) {
        // Adds 600 - 300 = 300, which brings the total to what level 4 needs. The icon must then
        // appear on the running screen, without a new login.
        Sandbox::AddExp(game, *game.GetStore().FindRole(self), kExpOfLevel4 - kExpOfLevel3);
    });
    WaitFor(PathOf(hud_menu_survey));
    Tap(PathOf(hud_menu_survey));
    // The first link is read next, so the test has to stop here if none was opened.
    ASSERT_EQ(environment.Machine().openedLinks.size(), 1u);
    const std::string page = environment.Machine().openedLinks[0];
    // The role's ID travels in the address, so that an answer can be matched to the player.
    EXPECT_EQ(page, fmt::format("{}?sojumpparm={}", PackageConfig::Current().surveyUrl, self));

    // The page is the survey service's, and takes the answers.
    Platform::HttpTransfer questions({.url = page});
    // The request goes over HTTP and takes real time, which stepping the game's clock would not
    // advance.
    WaitInRealTime([&] { return questions.IsDone(); });
    EXPECT_THAT(std::string(questions.TakeResponse().Text()), testing::HasSubstr("<form"));
    // This address has no query, so the role's ID is sent as a form field beside the answer.
    Platform::HttpTransfer answers({.url = PackageConfig::Current().surveyUrl,
                                    .form = {{"sojumpparm", std::to_string(self)}, {"answer", std::string("5")}}});
    WaitInRealTime([&] { return answers.IsDone(); });
    EXPECT_THAT(std::string(answers.TakeResponse().Text()), testing::HasSubstr("Thank you"));
}

TEST_F(Journey, MainScreenSmallPanels) {
    LogIn();
    OfferEveryIcon();
    RebuildMainScreen(*this);

    Client::ClientPlayer& player = Clients().CPlayer();
    player.LevelRoad().IsShowLevelRoadTime = true;
    player.LevelRoad().LevelRoadGotTime = player.Clock().SavedServerTime();
    // Whole hours between the two times, with the remainder dropped. More than 24 are required so
    // that the label is seen to count hours past a day: 48 hours read "48:00:00", not two days.
    const uint32_t hours = (player.LevelRoad().LevelRoadHideTime() - player.LevelRoad().LevelRoadGotTime) / 3600;
    ASSERT_GT(hours, 24u);
    EXPECT_EQ(Text("labLevelRoadTips"), "Levels to a reward: 1");
    // The label still shows the old tip at this point; the red point and the event below make the
    // panel switch to the count-down.
    Clients().CRedPoint().SetTargetNum(SystemType::LevelRoad, RedPointType::LevelRoad_Num, 1);
    Events().FireNow({}, ChargeLevelRoadSucEventArgs::Create());
    EXPECT_FALSE(IsShown("levelRoadRoot"));
    EXPECT_EQ(Text("levelCountDown"), fmt::format("{}:00:00", hours));

    const Handle<HUDSurveyPanel> strip = Find("LeftRoot").GetComponentInTree<HUDSurveyPanel>();
    strip->GetNode().SetActive(true);
    // This is a reference, so entries added or erased here are what the strip finds at its next
    // Init.
    auto& offered = Clients().CFuncTip().Show();
    for (const uint32_t id : {1, 2, 3}) offered[id].f_EndTime = 60;
    strip->Init();
    // Three offers make the background 250 wide and two make it 170, so an entry takes up 80.
    EXPECT_EQ(Find("SurveyPanel/BG").GetComponent<Sprite>()->Width(), 250);
    offered.erase(1);
    strip->Init();
    EXPECT_EQ(Find("SurveyPanel/BG").GetComponent<Sprite>()->Width(), 170);
    // The nodes are numbered by position from 0, not by the offer's ID: the two offers left, 2 and
    // 3, fill nodes 0 and 1, and node 2 is put away.
    EXPECT_TRUE(IsShown("SurveyPanel/1"));
    EXPECT_FALSE(IsShown("SurveyPanel/2"));
    Shot("strip");

    Node& unit = *Clients().CHUD().AddPanel("ui_menu_unit", Find("ChatRoot"));
    // The name's length counts in characters, not bytes: these six take 18 bytes in UTF-8 and
    // still get the short label, while seven digits in 7 bytes get the long one.
    EXPECT_EQ(unit.GetComponent<HUDUnit>()->SetFuncName("一二三四五六").GetNode().Name(), "short");
    EXPECT_EQ(unit.GetComponent<HUDUnit>()->SetFuncName("1234567").GetNode().Name(), "long");
    UI_HideCtrl& slider = unit.AddComponent<UI_HideCtrl>();
    // The direction is set before the change of state, which starts the slide. The unit then takes
    // some time to reach -1000, hence the wait.
    slider.hideDirection = eHideDirection::Down;
    slider.OnChangeState(false);
    WaitUntil([&] { return unit.LocalPosition().y == -1000; });

    // Hides the screen through its own component and not through UIManager, so the window remains
    // and Show can bring its texts back.
    Find("ui_main").GetComponent<UI_MainWnd>()->Hide();
    EXPECT_THAT(Testing::ShownTexts("ui_main"), IsEmpty());
    Find("ui_main").GetComponent<UI_MainWnd>()->Show();
    WaitForText("Dance");
}

namespace {

// On a small, nearly square window the top bar is drawn small, and the gems' add button still keeps clear of the
// support button beside it, by more than a touch's slop.
TEST_F(Journey, TheTopBarKeepsItsButtonsApartOnASmallWindow) {
    LogIn();
    Resize({560, 540});
    // Gives the top bar time to settle into the new size before its buttons are measured.
    StepSeconds(0.5);
    const Rect add = Testing::ScreenRect(*Find("CurrencyBarRoot/slot2/add").GetComponent<Frame>());
    const Rect support = Testing::ScreenRect(*Find("CurrencyBarRoot/btnSupport").GetComponent<Frame>());
    ASSERT_TRUE(IsShown("CurrencyBarRoot/slot2/add"));
    // The gap runs from the right edge of the gems' button to the left edge of the support button;
    // overlapping buttons would make it negative.
    EXPECT_GE(support.x - add.Max().x, 8) << "pixels between the gems' + and the support button";
    Shot("560x540");
}

}  // namespace
