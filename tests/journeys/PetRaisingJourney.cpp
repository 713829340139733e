// Raising a pet: playing with it, a level-up with its panel, a breakthrough to the next star, a new name, and the
// pet items in storage.
#include <gmock/gmock.h>

#include "character/pet/ClientPetData.h"
#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/ui/Sprite.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetMessages.h"
#include "features/pet/ui/UI_PetMain.h"
#include "features/pet/ui/UI_PetRename.h"
#include "features/pet/ui/UI_PetWorkChoose.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "types/SceneType.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Modules::Network;

constexpr uint8_t kBunny = 1;
constexpr uint32_t kYarn = 3003, kNectar = 3006, kPinkEgg = 3201;

const Exhibit kRenameWindow(UIFlag::ui_pet_rename, [](Player&) { UI_PetRename::CreateWnd(kBunny); });

/// The gallery's player takes in three pets, all of them new to it, one with a long name of its own.
void WithThreePets(Player& player) {
    if (Clients().CPet().GetPetData(kBunny)) return;
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    player.sandbox.Run([self](Sandbox::Game& game) {
        const std::vector<PetBase> pets{
            {kBunny, 1, 3, 120, 40, 0, ""}, {2, 2, 8, 300, 90, 0, "Marshmallow Puff"}, {3, 1, 1, 0, 100, 0, ""}};
        Sandbox::PetsOf(game, *game.GetStore().FindRole(self)).pets = pets;
        if (const auto session = game.SessionOf(self)) session->Send<GameMsg_S2C_Sprite_InfoUpdate>(pets);
    });
    player.WaitUntil([] { return Clients().CPet().GetPetData(kBunny) != nullptr; });
}
// The pets' windows show in the pets' frame, over its backdrop, as the player opens them.
const Exhibit kFeeding(UIFlag::ui_pet_cultivate, [](Player& player) {
    WithThreePets(player);
    UI_PetMain::Create(UIFlag::ui_pet_cultivate, false);
});
const Exhibit kPetHub(UIFlag::ui_pet_system, [](Player& player) {
    WithThreePets(player);
    UI_PetMain::Create(UIFlag::ui_pet_system, false);
});
const Exhibit kAscension(UIFlag::ui_pet_ascension, [](Player& player) {
    WithThreePets(player);
    UI_PetMain::Create(UIFlag::ui_pet_ascension, false);
});

/// The bunny at level 3 of its first star, whose experience already pays for level 4, the cap of that star.
void WithBunny(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::PetsOf(game, role).pets = {{kBunny, 1, 3, 230, 40, 0, ""}};
    Sandbox::AddCurrency(game, role, CurrencyType::CurrencyType_PetCoin, 2000);
    Sandbox::Grant(game, role, {{kYarn, 2}, {kNectar, 3}, {kPinkEgg, 1}});
}

const Client::ClientPetData& Bunny() {
    return *Clients().CPet().GetPetData(kBunny);
}

TEST_F(Journey, PetRaising) {
    const uint32_t roleId = LogIn(WithBunny);
    Tap(fmt::format("{:02}_hud_menu_pet", Config_t_hud_config::Instance()->GetOrder(HUDIconEnum::hud_menu_pet)));
    Tap("ui_pet_system/btnWeiYang");
    WaitFor("ui_pet_cultivate/btnPlay");
    EXPECT_FALSE(IsShown("ui_pet_system/btnWeiYang")) << "feeding replaces the hub";
    EXPECT_EQ(Text("ui_pet_cultivate/lblMoodValue"), "40/100");
    EXPECT_TRUE(IsShown("ui_pet_cultivate/levelUpTag")) << "its experience already pays for the next level";
    Shot("feeding");

    // A ball of yarn lifts the mood by its 20, once, whatever the count the client might ask for.
    Tap("ui_pet_cultivate/btnPlay");
    Tap("ui_pet_cultivate/toy0/btnUse");
    WaitForText("60/100");
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_Sprite_Play>().size(), 1u);
    EXPECT_EQ(Bunny().CurrentMoodValue, 60) << "the reply and the pet's update count the toy once";
    EXPECT_EQ(Text("ui_pet_cultivate/toy0/lblCount"), "x1");
    Tap("ui_pet_cultivate/closePlayMask");

    // Level-ups: the experience pays for level 4, which is also the cap of the first star.
    Tap("ui_pet_cultivate/btnLevelUp");
    WaitFor("ui_pet_ascension/upgradeWnd/btnUpgrade");
    EXPECT_FALSE(IsShown("ui_pet_cultivate/btnPlay"));
    EXPECT_THAT(Text("ui_pet_ascension/upgradeWnd/lblExp"), testing::HasSubstr("230"));
    EXPECT_EQ(Text("ui_pet_ascension/upgradeWnd/lblOnePrice"), "40");
    EXPECT_TRUE(IsShown("ui_pet_ascension/upgradeRedPoint")) << "a level is due";
    Shot("levelUpPanel");

    // Coins spent elsewhere make the price too dear again: the panel refuses before sending anything, and takes the
    // level once the coins are back.
    Sandbox::Game& game = sandbox.GetGame();
    Sandbox::Role& role = game.SessionOf(roleId)->GetRole();
    const uint32_t coins = Sandbox::Balance(role, CurrencyType::CurrencyType_PetCoin);
    ASSERT_TRUE(Sandbox::SpendCurrency(game, role, CurrencyType::CurrencyType_PetCoin, coins - 10));
    StepSeconds(0.5);
    Tap("ui_pet_ascension/upgradeWnd/btnUpgrade");
    WaitForText("Not enough pet coins to level up.");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_Sprite_LevelUp>().empty());
    Sandbox::AddCurrency(game, role, CurrencyType::CurrencyType_PetCoin, coins - 10);
    StepSeconds(0.5);
    Tap("ui_pet_ascension/upgradeWnd/btnUpgrade");
    WaitForText("Now at level 4");
    EXPECT_EQ(Bunny().Level, 4);
    EXPECT_EQ(Text("ui_pet_ascension/upgradeWnd/lblLevel"), "Lv.4");
    EXPECT_TRUE(IsShown("ui_pet_ascension/upgradeWnd/breakTips")) << "the star's cap is reached";
    EXPECT_FALSE(IsShown("ui_pet_ascension/upgradeWnd/btnUpgrade"));
    EXPECT_FALSE(IsShown("ui_pet_ascension/upgradeRedPoint")) << "no level is due at the star's cap";
    Shot("levelUp");

    // The breakthrough to the second star: the level cap rises from 4 to 7, for a nectar and 100 coins.
    Tap("ui_pet_ascension/tagManager/tab1");
    WaitFor("ui_pet_ascension/advanceWnd/btnBreak");
    EXPECT_EQ(Text("ui_pet_ascension/advanceWnd/lblLevelFrom"), "4");
    EXPECT_EQ(Text("ui_pet_ascension/advanceWnd/lblLevelTo"), "7");
    EXPECT_FALSE(IsShown("ui_pet_ascension/advanceTips")) << "the notice goes once the tab was opened";
    Shot("advance");
    Tap("ui_pet_ascension/advanceWnd/btnBreak");
    WaitFor("ui_pet_ascension/advanceWnd/breakSuccRoot");
    EXPECT_EQ(Bunny().CurrentStar, 2) << "the reply raises the star, and the update that follows sets it, once";
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kNectar), 2u);
    Shot("breakthrough");
    WaitForGone("ui_pet_ascension/advanceWnd/breakSuccRoot");
    EXPECT_EQ(Text("ui_pet_ascension/advanceWnd/lblLevelFrom"), "7");

    // Back to feeding, and a new name: what was typed is cleaned of markup even without submitting it.
    Tap("ui_pet_main/btnBack");
    WaitFor("ui_pet_cultivate/btnEditName");
    Tap("ui_pet_cultivate/btnEditName");
    WaitFor("ui_pet_rename/btnOk");
    Type("ui_pet_rename/inputName", "[ff0000]Mimi");
    Tap("ui_pet_rename/btnOk");
    WaitUntil([] { return Bunny().Name() == "Mimi"; });
    WaitForText("Mimi");
    const auto renames = sandbox.Received<GameMsg_C2S_Sprite_Rename>();
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].m_strNewName, "Mimi");
    Shot("renamed");

    // A second name at once waits for the cool-down, and nothing is sent.
    Tap("ui_pet_cultivate/btnEditName");
    WaitFor("ui_pet_rename/btnOk");
    EXPECT_TRUE(IsShown("ui_pet_rename/countDown"));
    Shot("rename cooling down");
    Tap("ui_pet_rename/btnOk");
    WaitForText("You renamed it a moment ago; wait a little.");
    Tap("ui_pet_rename/btnCancel");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_Rename>().size(), 1u);

    // Back to the hub, and the pet items in storage, of which the eggs alone.
    Tap("ui_pet_main/btnBack");
    WaitFor("ui_pet_system/btnStorage");
    Tap("ui_pet_system/btnStorage");
    WaitFor("ui_pet_storage/objRoot");
    StepSeconds(0.6);
    Shot("storage");
    Tap("ui_pet_storage/btnPopList");
    TapText("Eggs");
    WaitUntil([&] { return Text("ui_pet_storage/lblCurrentFiltrate") == "Eggs"; });
    EXPECT_EQ(Text("ui_pet_storage/lblChooseName"), "Pink Pet Egg") << "the toys and the materials are left out";
    Shot("storageEggs");
    Tap("ui_pet_storage/btnClose");
    WaitForGone("ui_pet_storage");
    Tap("ui_pet_main/btnBack");
    WaitForGone("ui_pet_main");
}

/// The bunny at 90 of its 100 mood, with two balls of yarn worth 20 each.
void WithAHappyBunny(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::PetsOf(game, role).pets = {{kBunny, 1, 1, 0, 90, 0, ""}};
    Sandbox::Grant(game, role, {{kYarn, 2}});
}

// A toy worth more than the mood lacks would be spent whole for part of it: the player is asked first, and Cancel
// keeps it.
TEST_F(Journey, PetToyWorthMoreThanTheMoodLacksAsksFirst) {
    LogIn(WithAHappyBunny);
    UI_PetMain::Create(UIFlag::ui_pet_cultivate, false);
    WaitFor("ui_pet_cultivate/btnPlay");
    EXPECT_EQ(Text("ui_pet_cultivate/lblMoodValue"), "90/100");
    Tap("ui_pet_cultivate/btnPlay");
    Tap("ui_pet_cultivate/toy0/btnUse");
    const std::string question =
        "Your pet needs only 10 more mood to be as happy as can be, and this toy gives 20. Use it anyway?";
    WaitForText(question);
    Shot("asked");
    TapText("Cancel");
    StepSeconds(0.5);
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_Sprite_Play>().empty());
    EXPECT_EQ(Text("ui_pet_cultivate/toy0/lblCount"), "x2");

    Tap("ui_pet_cultivate/toy0/btnUse");
    WaitForText(question);
    TapText("OK");
    WaitForText("100/100");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_Play>().size(), 1u);
    EXPECT_EQ(Text("ui_pet_cultivate/toy0/lblCount"), "x1");
}

// Ascension opened straight from outside backs out through feeding and the hub. The flash of too little experience
// blocks touches while it plays, and closing the pet windows in the middle of it leaves nothing blocked.
TEST_F(Journey, PetAscensionFromOutside) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::PetsOf(game, role).pets = {{kBunny, 1, 1, 10, 40, 0, ""}};
    });
    UI_PetMain::Create(UIFlag::ui_pet_ascension, false);
    WaitFor("ui_pet_ascension/upgradeWnd/btnUpgrade");
    EXPECT_FALSE(IsShown("ui_pet_cultivate"));
    Tap("ui_pet_ascension/upgradeWnd/btnUpgrade");
    WaitForText("Not enough experience yet. Hatching the same pet again adds experience.");
    EXPECT_TRUE(IsShown("EmptyMask"));
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_Sprite_LevelUp>().empty());
    UIManager::HideUIWnd(UIFlag::ui_pet_main);
    UIManager::HideUIWnd(UIFlag::ui_pet_ascension);
    Step();
    EXPECT_FALSE(IsShown("EmptyMask")) << "the flash ended with its window";

    UI_PetMain::Create(UIFlag::ui_pet_ascension, false);
    WaitFor("ui_pet_ascension/upgradeWnd/btnUpgrade");
    Tap("ui_pet_main/btnBack");
    WaitFor("ui_pet_cultivate/btnPlay");
    EXPECT_FALSE(IsShown("ui_pet_ascension"));
    Tap("ui_pet_main/btnBack");
    WaitFor("ui_pet_system/btnWeiYang");
    EXPECT_FALSE(IsShown("ui_pet_cultivate"));
    Tap("ui_pet_main/btnBack");
    WaitForGone("ui_pet_main");
    EXPECT_FALSE(IsShown("ui_pet_system"));
}

// One pet page shows at a time: a page opened over another, as the island's buttons open them, takes its place, so
// that backing out leaves none of them behind.
TEST_F(Journey, PetPagesGiveWayToOneAnother) {
    LogIn([](Sandbox::Game& game, Sandbox::Role&) { game.State<Sandbox::Company>().isExpected = false; });
    UI_PetMain::Create(UIFlag::ui_pet_incubation, false);
    WaitFor("ui_pet_incubation");
    UI_PetMain::Create(UIFlag::ui_pet_recipe, false);
    WaitFor("ui_pet_recipe");
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_pet_incubation));
    Tap("ui_pet_main/btnBack");
    WaitFor("ui_pet_system/btnWeiYang");
    Tap("ui_pet_main/btnBack");
    WaitForGone("ui_pet_main");
    for (const UIFlag page : {UIFlag::ui_pet_system, UIFlag::ui_pet_incubation, UIFlag::ui_pet_recipe})
        EXPECT_FALSE(UIManager::ContainsShowing(page)) << EnumName(page);
}

/// The marks of each row of stars on that path, lit or not.
std::vector<std::vector<bool>> StarMarks(std::string_view path) {
    std::vector<std::vector<bool>> rows;
    for (const Engine::Node* row : FindNodes(path)) {
        std::vector<bool>& marks = rows.emplace_back();
        for (const Engine::Node* mark : row->Children()) {
            if (const auto sprite = mark->GetComponent<Engine::Sprite>())
                marks.push_back(sprite->SpriteName() == "star1");
        }
    }
    return rows;
}

// A pet has four stars at most, and every page that marks its stars has a mark for each: a pet at full star shows
// them all lit, on the feeding and growing pages as on the workshop's card.
TEST_F(Journey, PetPagesMarkAFullStarPetAlike) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::PetsOf(game, role).pets = {{kBunny, Client::ClientPetData::kFullStar, 20, 0, 100, 0, ""}};
    });
    const std::vector<bool> full(Client::ClientPetData::kFullStar, true);
    const auto expectFull = [&](std::string_view path) {
        WaitFor(path);
        const auto rows = StarMarks(path);
        EXPECT_FALSE(rows.empty()) << path;
        for (const auto& marks : rows) EXPECT_EQ(marks, full) << path;
    };
    UI_PetMain::Create(UIFlag::ui_pet_cultivate, false);
    expectFull("ui_pet_cultivate/starsArray");
    UI_PetMain::Create(UIFlag::ui_pet_ascension, false);
    expectFull("ui_pet_ascension/starsArray");
    Shot("fullStar");
    UI_PetWorkChoose::CreateUI(1, 1, {}, 0);
    expectFull("ui_pet_work_choose/starsArray");
}

// The island's screen shows its room and the pet windows, and once the ticket's stay ends it puts the player out,
// whether or not the notice is answered.
TEST_F(Journey, PetRoomEndsWithTheTicket) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::PetsOf(game, role).ticketEnd = game.NowSeconds() + 30;
        Sandbox::PetsOf(game, role).pets = {{kBunny, 1, 3, 230, 40, 0, ""}};
    });
    Tap(fmt::format("{:02}_hud_menu_pet", Config_t_hud_config::Instance()->GetOrder(HUDIconEnum::hud_menu_pet)));
    Tap("ui_pet_system/btnGoToScene");
    WaitForScene(SceneType::ElfCity);
    WaitFor("ui_pet_room/labRoomNum");
    EXPECT_THAT(Text("ui_pet_room/labRoomNum"), testing::StartsWith("Room "));
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_Sprite_UseTicket>().empty()) << "the stay still runs";
    Tap("ui_pet_room/btnWeiYang");
    WaitFor("ui_pet_cultivate/btnPlay");
    Shot("feedingOnTheIsland");
    Tap("ui_pet_main/btnBack");
    Tap("ui_pet_main/btnBack");
    WaitForGone("ui_pet_main");
    Shot("island");

    StepSeconds(30);
    WaitForText("Your pet island ticket has run out, and you have left the island.");
    WaitForScene(SceneType::Main);
}

// Without a ticket, the way to the island offers one, which says that it is the island's ticket.
TEST_F(Journey, PetIslandOffersItsTicket) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::PetsOf(game, role).pets = {{kBunny, 1, 3, 230, 40, 0, ""}};
    });
    Tap(fmt::format("{:02}_hud_menu_pet", Config_t_hud_config::Instance()->GetOrder(HUDIconEnum::hud_menu_pet)));
    Tap("ui_pet_system/btnGoToScene");
    WaitFor("ui_quick_buy/btnBuy");
    EXPECT_TRUE(Shows("Pet Ticket", "ui_quick_buy"));
    EXPECT_TRUE(Shows("A ticket to the pet island", "ui_quick_buy"))
        << testing::PrintToString(ShownTexts("ui_quick_buy"));
}

// The island's currency bar tops up what can be bought where it is shown: pet coins by their own offer, not gold.
TEST_F(Journey, PetRoomSellsPetCoins) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::PetsOf(game, role).ticketEnd = game.NowSeconds() + 600;
        Sandbox::PetsOf(game, role).pets = {{kBunny, 1, 3, 230, 40, 0, ""}};
    });
    Tap(fmt::format("{:02}_hud_menu_pet", Config_t_hud_config::Instance()->GetOrder(HUDIconEnum::hud_menu_pet)));
    Tap("ui_pet_system/btnGoToScene");
    WaitForScene(SceneType::ElfCity);
    WaitFor("ui_pet_room/slot3/add");
    EXPECT_FALSE(IsShown("ui_pet_room/slot0/add")) << "gold is not bought";
    Tap("ui_pet_room/slot3/add");
    WaitFor("ui_currency_buy");
}

// A player without a pet is told on the pets' page to hatch one, in lines that each hold more than a character: in
// Chinese the note broke before its last character, 吧, which stood alone on the second line.
TEST_F(Journey, PetHubWithoutAPetSaysSoInWholeLines) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        Tap(fmt::format("{:02}_hud_menu_pet", Config_t_hud_config::Instance()->GetOrder(HUDIconEnum::hud_menu_pet)));
        WaitFor("ui_pet_system/noPetTips");
        std::vector<Engine::Label*> notes = ShownLabels("ui_pet_system/noPetTips");
        std::erase_if(notes, [](const Engine::Label* label) { return !ShowsWords(*label); });  // the egg's icon
        ASSERT_EQ(notes.size(), 1u) << testing::PrintToString(ShownTexts("ui_pet_system/noPetTips"));
        for (const Engine::TextLine& line : notes[0]->Layout().lines) {
            EXPECT_GT(line.characters.size(), 1u) << notes[0]->PlainText();
        }
        Shot(language == Language::English ? "en" : "zh");
    }
}

}  // namespace
}  // namespace Testing
