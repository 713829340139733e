/*
 * Drives the window that makes a new role, from the choice of sex through the face page to the
 * body page and the name, and checks what the server is sent and what the client then holds.
 * ArriveWithoutRole connects and logs in an account that has no role yet, while the exhibits and
 * the last test put the same window straight into the state they need. IsMarked and Preview read
 * the window back after the taps. The pages build on one another: a look picked on the face page
 * is expected again on the body page and in the request that creates the role.
 */
#include <set>

#include "character/Player.h"
#include "character/preview/UIPlayer.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/RoleMessages.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_name.h"
#include "engine/text/Localization.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/login/ui/UI_CreateRoleWnd.h"
#include "features/player/ui/UI_CellItemInfo.h"
#include "features/player/ui/UI_SliderCtrl.h"
#include "net/ClientConnent.h"
#include "platform/Crypto.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/login/Accounts.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using Network::GameMsg_C2S_CreateRole;
using testing::ElementsAre;

void OpenWindow(Testing::Player&) {
    UIManager::ShowUISync(UIFlag::ui_create_role);
}

// Picking a sex is what leads on to the face page; until then the window shows neither btnNext nor
// btnLastStep.
void OpenFacePage(Testing::Player& player) {
    OpenWindow(player);
    player.Tap("btnGirl");
}

const Exhibit kSex(UIFlag::ui_create_role, OpenWindow);
const Exhibit kPresets(UIFlag::ui_create_role, OpenFacePage, "presets");
const Exhibit kEyes(
    UIFlag::ui_create_role,
    [](Testing::Player& player) {
        OpenFacePage(player);
        player.Tap("tagManager/tab3");
    },
    "eyes");
const Exhibit kBody(
    UIFlag::ui_create_role,
    [](Testing::Player& player) {
        OpenFacePage(player);
        player.Tap("btnNext");
    },
    "body");

/// Logs in with an account that has no role, on a server where the name Stella is taken.
void ArriveWithoutRole(Journey& journey, ScreenSize screen = {}) {
    // The sandbox is filled before the client connects, so the account can log in and the name
    // Stella is refused when a test asks for it. The account is registered with the MD5 digest of
    // the password, while the login below passes the password itself.
    journey.Start(screen);
    journey.sandbox.Run([](Sandbox::Game& game) {
        game.CreateRole("Stella");
        Sandbox::RegisterAccount(game, "newcomer", Platform::Md5(Platform::AsBytes("password")));
    });
    // Connecting and logging in finish some steps later, so one is waited for before the next
    // begins.
    const auto server = Clients().CServer().GetSelectServer();
    Clients().CConnent().ConnectServer(server->ip, server->port);
    journey.WaitUntil([] { return Clients().CConnent().IsConnented(); });
    Clients().CLogin().MerrowLogin("newcomer", "password");
    journey.WaitUntil([] { return Clients().CLogin().IsLogined(); });
    OpenWindow(journey);
}

// Takes the cell's path inside the window. Levels may be left out: "72001" finds the cell that is
// tapped as "itemRoot/72001".
bool IsMarked(const std::string& cell) {
    return IsShown("ui_create_role/" + cell + "/spSelect");
}

// Looks the model up anew at every call, as the current character may have been exchanged since,
// and fails once the window is gone.
const Modules::Player& Preview(Journey& journey) {
    return *journey.Find("ui_create_role").GetComponent<UI_CreateRoleWnd>()->CurCharacter()->Model();
}

void SettleAndShoot(Journey& journey, std::string_view name) {
    journey.StepSeconds(1);
    journey.Shot(name);
}

TEST_F(Journey, RoleCreation) {
    ArriveWithoutRole(*this);
    WaitFor("btnGirl");
    SettleAndShoot(*this, "sex");
    EXPECT_FALSE(IsShown("btnNext") || IsShown("btnLastStep"));

    // Choosing a sex starts from its defaults.
    Tap("btnBoy");
    Tap("presets/2");
    SettleAndShoot(*this, "boy");
    Tap("btnLastStep");
    Tap("btnGirl");
    EXPECT_FALSE(IsMarked("presets/12"));

    Tap("presets/12");
    EXPECT_TRUE(IsMarked("presets/12"));
    // 0.66 is the eye size that preset 12 brings. Dragging the slider later takes it to 1, which
    // shows that sliders change the same model as presets.
    EXPECT_FLOAT_EQ(Preview(*this).GetDefaultFacialValue(FacialGroupType::EyeBigSmall), 0.66f);
    SettleAndShoot(*this, "preset");

    TapText("Face");
    // One part of a kind is marked at a time: picking 72003 takes the mark from 72001.
    EXPECT_TRUE(IsMarked("72001"));
    Tap("itemRoot/72003");
    EXPECT_FALSE(IsMarked("72001"));
    // The label after a single step. The same 39 is found again among the face values sent to the
    // server.
    Tap("ChinBigSmall/btnAdd");
    EXPECT_EQ(Text("ChinBigSmall/labNum"), "39");
    SettleAndShoot(*this, "face");

    TapText("Brows");
    Tap("itemRoot/72203");
    Tap("EyebrowUpDown/btnReduce");
    SettleAndShoot(*this, "brows");

    TapText("Eyes");
    Tap("itemRoot/72104");
    Drag("EyeBigSmall/slider", {200, 0});
    EXPECT_FLOAT_EQ(Preview(*this).GetDefaultFacialValue(FacialGroupType::EyeBigSmall), 1);
    SettleAndShoot(*this, "eyes");

    TapText("Nose");
    // The nose is shaped by sliders alone, so the list of parts has to disappear when coming from
    // a page that has one.
    EXPECT_FALSE(IsShown("itemRoot"));
    Drag("NoseUpDown/slider", {-200, 0});
    SettleAndShoot(*this, "nose");

    TapText("Mouth");
    Tap("itemRoot/72301");
    Drag("characterCtrl", {60, 0});
    SettleAndShoot(*this, "mouth");

    TapText("Skin");
    Tap("itemRoot/82104");
    SettleAndShoot(*this, "skin");

    // The look is the player's own now.
    TapText("Looks");
    EXPECT_FALSE(IsMarked("presets/12"));

    Tap("btnNext");
    Tap("cellHairList/50003");
    Tap("cellShoseList/50301");
    // The name field is filled in before anybody types: two capitalised words with a space between
    // them.
    EXPECT_THAT(Text("inputName"), testing::MatchesRegex("[A-Z][a-z]+ [A-Z][a-z]+"));
    // The skin picked on the face page is marked here too, as both pages show one choice.
    EXPECT_TRUE(IsMarked("cellSkinList/82104"));
    StepSeconds(3);
    Shot("body");

    // A name of nothing but markup counts as empty. It is refused in the client, so no request may
    // have reached the sandbox.
    Type("inputName", "[b][FF0000]");
    Tap("btnCreate");
    WaitForText("Please enter your name!");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_CreateRole>().empty());
    // The field filters what is typed: the five letters of "Loser" become five asterisks, and the
    // rest is put in lower case.
    Type("inputName", "No Loser");
    EXPECT_EQ(Text("inputName"), "no *****");

    // Blanks alone are not treated as an empty field but get a message of their own. After them
    // comes the name that ArriveWithoutRole has given to another role.
    Type("inputName", "   ");
    Tap("btnCreate");
    WaitForText(Localize("25702"));
    Type("inputName", "Stella");
    Tap("btnCreate");
    WaitForText(Localize("25701"));
    SettleAndShoot(*this, "taken");

    // Stepping back loses nothing.
    Tap("btnLastStep");
    Tap("btnNext");
    EXPECT_EQ(Text("inputName"), "Stella");
    Type("inputName", "Aurora");
    // Taken while the window is still open, since Preview needs it. The handle does not keep the
    // model alive: it must test false once the window has closed, or the preview has outlived its
    // window.
    const Handle<const Modules::Player> preview = Preview(*this);
    Tap("btnCreate");
    WaitForGone("ui_create_role");
    EXPECT_FALSE(preview);

    // The last request is the one for Aurora; a refused name may have sent one before it.
    const GameMsg_C2S_CreateRole sent = sandbox.Received<GameMsg_C2S_CreateRole>().back();
    EXPECT_EQ(sent.roleSex, SexType::Girl);
    // Face values travel as whole hundredths: the eye size dragged to 1 is sent as 100, the nose
    // dragged to its lower end as 0.
    EXPECT_THAT(sent.listFaceData, ElementsAre(57, 40, 54, 40, 100, 0, 42, 54, 46, 68, 39, 50, 50, 66));
    const auto role = Clients().CPlayer().RoleInfo();
    EXPECT_EQ(role->RoleName, "Aurora");
    EXPECT_THAT(role->RoleClothData, ElementsAre(203, 212, 222, 231, 4, 254, 241, 264, 273, 281));
}

// The dice names a role in the player's language: in Chinese, a first half and a last half of the name table's, as
// the Chinese client reads them, and no Latin letter.
TEST_F(Journey, RoleCreationDiceNamesInTheClientsLanguage) {
    // Chosen before the client starts, so that the window and its name table are read in Chinese
    // from the beginning.
    ChooseLanguage(Language::Chinese);
    ArriveWithoutRole(*this);
    Tap("btnGirl");
    Tap("btnNext");
    std::set<std::string> firsts, lasts;
    for (const Common::Item_t_name& row : Common::Config_t_name::Instance()->Array()) {
        firsts.insert(Localize(row.f_name1));
        lasts.insert(Localize(row.f_name3));
    }
    // A roll is random, so several are tried; one alone could turn out right by luck.
    for (int roll = 0; roll < 6; ++roll) {
        Tap("btnDice");
        StepSeconds(1);
        const std::string name = Text("inputName");
        SCOPED_TRACE(name);
        // The cast matters: the bytes of Chinese characters may be negative as char, which isalpha
        // does not accept.
        EXPECT_FALSE(std::ranges::any_of(name, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }));
        const size_t space = name.find(' ');
        // Stops the test here, because npos + 1 is 0 and the last half would then be the whole
        // name.
        ASSERT_NE(space, std::string::npos);
        EXPECT_TRUE(firsts.contains(name.substr(0, space)));
        EXPECT_TRUE(lasts.contains(name.substr(space + 1)));
    }
}

TEST_F(Journey, RoleCreationResetsEachHalfAlone) {
    ArriveWithoutRole(*this, kWideScreen);
    Tap("btnBoy");
    Tap("presets/2");
    // Resetting the face drops the preset's mark and puts the eyes back to the middle, 0.5, but
    // leaves hair 10002, which came with preset 2.
    Tap("btnRestFace");
    EXPECT_FALSE(IsMarked("presets/2"));
    EXPECT_FLOAT_EQ(Preview(*this).GetDefaultFacialValue(FacialGroupType::EyeBigSmall), 0.5f);
    Tap("btnNext");
    EXPECT_TRUE(IsMarked("cellHairList/10002"));
    EXPECT_TRUE(IsMarked("cellSkinList/82101"));

    Tap("cellSkinList/82105");
    // The other way round: hair returns to 10001 while skin 82105 stays, as skin belongs to the
    // face's half although the body page offers it too.
    Tap("btnRestBody");
    EXPECT_TRUE(IsMarked("cellHairList/10001"));
    EXPECT_TRUE(IsMarked("cellSkinList/82105"));
    SettleAndShoot(*this, "wide");

    // A window that closes during a roll of the dice leaves no mask, and starts afresh.
    Tap("btnDice");
    UIManager::HideUIWnd(UIFlag::ui_create_role);
    OpenWindow(*this);
    Tap("btnBoy");
    Tap("presets/3");
    Tap("btnNext");
    EXPECT_TRUE(IsMarked("cellHairList/10003"));
}

// Opens the creation window for a role that exists already, to borrow its slider and its item cell
// for checks on what a role wears and owns.
TEST_F(Journey, FaceEditorPartsForAnExistingRole) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::Grant(game, role, {{82102, 1}}); });
    OpenFacePage(*this);
    TapText("Nose");
    // One step up and one step down is no change: the slider compares its value with where it
    // started and does not remember having been touched.
    UI_SliderCtrl& slider = *Find("NoseBigSmall").GetComponent<UI_SliderCtrl>();
    Tap("NoseBigSmall/btnAdd");
    EXPECT_TRUE(slider.IsChange());
    Tap("NoseBigSmall/btnReduce");
    EXPECT_FALSE(slider.IsChange());

    // The role wears skin 1 and owns skin 2, so only the third has a price.
    TapText("Skin");
    UI_CellItemInfo& cell = *Find("itemRoot/82101").GetComponent<UI_CellItemInfo>();
    for (const uint16_t skin : {1, 2, 3}) {
        const PinchFaceItemData offer{.repaintConfig = Config_t_character_repaint::Instance()->GetConfigById(skin)};
        // The same cell is filled three times, with skin 2 as the choice made so far, so skin 2
        // alone is selected at first. UpdateSelectState then goes by what the role wears: skin 2
        // loses its mark and skin 1 gains it.
        cell.ShowPinchFaceUI({}, offer, {{ItemCoustum_2rdType::Skin, 2}});
        EXPECT_EQ(!FindNodes("itemRoot/priceTag").empty(), skin == 3) << skin;
        EXPECT_EQ(cell.IsSelect(), skin == 2) << skin;
        cell.UpdateSelectState();
        EXPECT_EQ(cell.IsSelect(), skin == 1) << skin;
    }
}

}  // namespace
