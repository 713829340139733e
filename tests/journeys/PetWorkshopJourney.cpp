// Pets at work and in the workshop windows: a job begun and one collected, a workshop bought, a pet sent to help in a
// friend's workshop, eggs hatched, a recipe unlocked and used, the handbook and the pet mall.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "character/Player.h"
#include "character/costume/CharacterVehicle.h"
#include "character/costume/CostumeBase.h"
#include "character/pet/ClientPetData.h"
#include "character/preview/UIPlayer.h"
#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendMessages.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetMessages.h"
#include "features/pet/ui/UI_EggRewardWnd.h"
#include "features/pet/ui/UI_PetIncubation.h"
#include "features/pet/ui/UI_PetMain.h"
#include "features/pet/ui/UI_PetMall.h"
#include "features/pet/ui/UI_PetPreview.h"
#include "features/pet/ui/UI_PetRecipe.h"
#include "features/pet/ui/UI_PetWork.h"
#include "features/pet/ui/UI_PetWorkChoose.h"
#include "features/pet/ui/UI_PetWorkFriend.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/pet/PetWorkshop.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using Testing::Player;
using UI::UIFlag;
using UI::UIManager;

constexpr uint8_t kBunny = 1, kKitten = 2, kDragon = 3;
constexpr uint32_t kPetCoin = 4, kPinkEgg = 3201, kLamp = 3002, kScroll = 3005, kNectar = 3006, kPetal = 3007;
constexpr const char* kFriendName = "Lumi";

/// One of each way that a hatched pet can come out.
std::vector<Client::OpenEggRewardData> SampleResults() {
    using enum Client::EggRewardType;
    const auto result = [](uint32_t itemId, uint8_t pet, uint8_t star, Client::EggRewardType kind, int32_t before) {
        return Client::OpenEggRewardData{
            Client::ClientItemData::CreateItem(itemId), {Common::EGeneID::Pet, pet, star}, kind, before};
    };
    return {result(3331, kDragon, 1, EPetNew, 0), result(3312, kBunny, 2, EPetBreak, 1),
            result(3321, kKitten, 1, EPetExp, 0), result(3322, kKitten, 2, EPetClip, 0)};
}

const Exhibit kChoosePetForOwnWorkshop(UIFlag::ui_pet_work_choose,
                                       [](Player&) { UI::UI_PetWorkChoose::CreateUI(1, 1, {}, 0); });
/// The preview's picture shows the pet once the preview's camera draws into it.
void WaitForThePreviewedPet(Player& player) {
    player.WaitFor("ui_pet_preview/petTxCtrl");
    player.WaitUntil([&player] {
        return player.Find("ui_pet_preview/petTxCtrl").GetComponent<Engine::Picture>()->GetTexture() != nullptr;
    });
}

const Exhibit kPreview(UIFlag::ui_pet_preview, [](Player& player) {
    UI::UI_PetPreview::Create(kKitten);
    WaitForThePreviewedPet(player);
});
// The pets' windows show in the pets' frame, over its backdrop, as the player opens them.
const Exhibit kRecipes(UIFlag::ui_pet_recipe, [](Player&) { UI::UI_PetMain::Create(UIFlag::ui_pet_recipe, false); });
const Exhibit kHandbook(UIFlag::ui_pet_handbook,
                        [](Player&) { UI::UI_PetMain::Create(UIFlag::ui_pet_handbook, false); });
/// The player's own workshop, past the help that its first visit shows over it.
const Exhibit kWorkshop(UIFlag::ui_pet_work, [](Player& player) {
    UI::UI_PetMain::Create(UIFlag::ui_pet_work, false);
    player.WaitFor("ui_help_image_text/btnClose");
    player.Tap("ui_help_image_text/btnClose");
    player.WaitForGone("ui_help_image_text");
    player.WaitFor("ui_pet_work/place1");
});
const Exhibit kHatched(UIFlag::ui_egg_reward, [](Player&) { UI::UI_EggRewardWnd::CreateUI(SampleResults()); });
const Exhibit kHatchedOne(
    UIFlag::ui_egg_reward, [](Player&) { UI::UI_EggRewardWnd::CreateUI({SampleResults().front()}); }, "one");

/// Twelve pink eggs and three lamps in the gallery's player's pet bag, to hatch.
const Exhibit kIncubation(UIFlag::ui_pet_incubation, [](Player& player) {
    if (Clients().CItem().GetItemAllCount(kPinkEgg) == 0) {
        const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
        player.sandbox.Run([self](Sandbox::Game& game) {
            if (const auto session = game.SessionOf(self)) {
                Sandbox::AddToPetBag(*session, {kPinkEgg, 12});
                Sandbox::AddToPetBag(*session, {kLamp, 3});
            }
        });
        player.WaitUntil([] { return Clients().CItem().GetItemAllCount(kPinkEgg) != 0; });
    }
    UI::UI_PetMain::Create(UIFlag::ui_pet_incubation, false);
});

/// Lumi, a friend of the gallery's player, with her two pets at work in her workshop.
const Exhibit kFriendWorkshop(UIFlag::ui_pet_work_friend, [](Player& player) {
    const uint32_t lumi = BefriendForTheGallery(player, kFriendName, Common::SexType::Girl);
    Clients().CPet().FriendWorkList.reset();
    Clients().CPet().SendMsgPetLookFriendWorkShop(lumi);
    player.WaitUntil([] { return Clients().CPet().FriendWorkList.has_value(); });
    UI::UI_PetWorkFriend::Create();
});

/// The bunny and the kitten at home, the dragon free to help; the second workshop's job has ended and waits, the
/// third workshop is for sale, and Lumi is a friend.
void AtTheWorkshop(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::Pets& pets = Sandbox::PetsOf(game, role);
    const uint32_t now = game.NowSeconds();
    pets.pets = {
        {kBunny, 2, 4, 120, 80, 0, "Hop"}, {kKitten, 1, 3, 60, 70, now - 5, ""}, {kDragon, 3, 6, 300, 60, 0, ""}};
    pets.workShopsBought = 2;
    pets.workShops = {{2, kKitten, 1, now - 5}};
    Sandbox::Grant(game, role, {{kPetCoin, 1000}});
    Sandbox::Befriend(game, role, Sandbox::SimulatedRoleNamed(game, kFriendName, Common::SexType::Girl));
}

TEST_F(Journey, PetWorkshop) {
    LogIn(AtTheWorkshop);
    // From the pets' hub, as a player goes there.
    UI::UI_PetMain::Create(UIFlag::ui_pet_system, false);
    Tap("ui_pet_system/btnGongFang");
    // The first visit shows how the workshop works.
    WaitFor("ui_help_image_text");
    Tap("ui_help_image_text/btnClose");
    WaitFor("ui_pet_work/place1/btnAdd");
    EXPECT_EQ(Text("ui_pet_main/labTitle"), "Workshop");
    StepSeconds(1);
    Shot("workshop");

    // The finished job gives its output, and its place is free again.
    Tap("ui_pet_work/place2/btnGetReward");
    WaitFor("ui_item_reward");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_GetWorkShopReward>().size(), 1u);
    UIManager::HideUIWnd(UIFlag::ui_item_reward);
    WaitFor("ui_pet_work/place2/btnAdd");

    // The bunny goes to work in the first workshop.
    Tap("ui_pet_work/place1");
    WaitFor("ui_pet_work_choose");
    StepSeconds(0.3);
    TapText("Hop", "ui_pet_work_choose");
    WaitFor("ui_pet_work_choose/btnWork");
    EXPECT_TRUE(Shows("10MIN", "ui_pet_work_choose")) << "the first workshop's job of 600 seconds";
    Shot("choosePet");
    Tap("ui_pet_work_choose/btnWork");
    WaitUntil([] { return Clients().CPet().CheckPetInSelfWorkShop(kBunny); });
    WaitForGone("ui_pet_work_choose/btnWork");
    Tap("ui_pet_work_choose/BtnClose");
    WaitFor("ui_pet_work/place1/lblWorkCD");

    // The third workshop is bought.
    Tap("ui_pet_work/place3/unlockObj");
    WaitFor("ui_pet_work/unlockWnd");
    Tap("ui_pet_work/btnUnlockOK");
    WaitUntil([] { return Clients().CPet().UnlockWorkShopPos == 3; });
    WaitFor("ui_pet_work/place3/btnAdd");
    Shot("working");

    // The dragon goes to help in Lumi's workshop.
    Tap("ui_pet_work/BtnFriend");
    WaitForText(kFriendName);
    Tap("ui_pet_work/friendRoot/btnGo");
    WaitFor("ui_pet_work_friend/place4/btnAdd");
    EXPECT_EQ(Clients().CPet().FriendWorkList->size(), 2u) << "Lumi's two pets at work";
    StepSeconds(0.5);
    Shot("friendWorkshop");
    Tap("ui_pet_work_friend/place4");
    WaitFor("ui_pet_work_choose");
    StepSeconds(0.3);
    TapText(Clients().CPet().GetPetData(kDragon)->Name(), "ui_pet_work_choose");
    Tap("ui_pet_work_choose/btnWork");
    WaitUntil([] { return Clients().CPet().GetAssistWorkShopData(4) != nullptr; });
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_AssistFriend>().back().m_nSpriteID, kDragon);
    Tap("ui_pet_work_choose/BtnClose");
    WaitFor("ui_pet_work_friend/place4/lblWorkCD");
    Shot("helping");

    // Back home, the helper's place shows the dragon at Lumi's.
    Tap("ui_pet_work_friend/btnClose");
    WaitFor("ui_pet_work/place4/lblFriendName");
    EXPECT_EQ(Text("ui_pet_work/place4/lblFriendName"), kFriendName);
}

/// Twelve pink eggs and three lamps; the bunny is owned already, at two stars.
void WithEggs(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::PetsOf(game, role).pets = {{kBunny, 2, 4, 120, 80, 0, "Hop"}};
    Sandbox::Grant(game, role, {{kPinkEgg, 12}, {kLamp, 3}});
}

/// How many of the nodes `prefix0`, `prefix1`, ... are shown.
size_t Shown(std::string_view prefix, int most) {
    size_t shown = 0;
    for (int k = 0; k < most; ++k) shown += !FindNodes(fmt::format("{}{}", prefix, k)).empty();
    return shown;
}

TEST_F(Journey, PetHatching) {
    LogIn(WithEggs);
    UI::UI_PetMain::Create(UIFlag::ui_pet_system, false);
    Tap("ui_pet_system/btnFuDan");
    // The list comes to rest on the only egg, which is chosen with its five results.
    WaitUntil([&] { return Text("ui_pet_incubation/lblChooseEggCount") == "x12"; });
    EXPECT_EQ(Shown("ui_pet_incubation/gridChance/", 8), 5u);
    WaitFor("ui_pet_incubation/upTips");
    Tap("ui_pet_incubation/gridChance/1/chooseToggle");
    WaitFor("ui_pet_incubation/openEgg2");
    WaitForGone("ui_pet_incubation/upTips");
    Shot("chosen");

    // Ten eggs with a lamp for only three of them: the eggs are opened at the usual chances.
    Tap("ui_pet_incubation/btnOpenTen");
    WaitFor("ui_egg_reward/btnClose");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_OpenEgg>().back().m_nUpIndex, 0);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_OpenEgg>().back().m_nOpenEggTyp, 1);
    EXPECT_EQ(Shown("ui_egg_reward/cell", 10), 10u);
    // Each names what hatched, one of the pink egg's results.
    const std::set<std::string> results = {"One-star Mochi", "Two-star Mochi", "One-star Marmalade",
                                           "Two-star Marmalade", "One-star Pip"};
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(results.contains(Text(fmt::format("ui_egg_reward/cell{}/lblName", k))));
    Shot("tenHatched");
    Tap("ui_egg_reward/btnClose");
    WaitForGone("ui_egg_reward");
    EXPECT_EQ(Text("ui_pet_incubation/lblChooseEggCount"), "x2");

    // Ten with two left: the button refuses with the egg's name and sends nothing.
    const size_t opened = sandbox.Received<GameMsg_C2S_Sprite_OpenEgg>().size();
    Tap("ui_pet_incubation/btnOpenTen");
    WaitForText("Not enough Pink Pet Egg");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_OpenEgg>().size(), opened);

    // One more with the lamp, and the show skipped: the result is there at once.
    Tap("ui_pet_incubation/skipToggle");
    Tap("ui_pet_incubation/btnOpenOne");
    WaitFor("ui_egg_reward");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_OpenEgg>().back().m_nUpIndex, 2);
    WaitFor("ui_egg_reward/btnClose");
    Shot("oneHatched");
}

// Each result names what hatched, under its picture and clear of its stars and its gain; clips gained are named as
// clips once the cell has turned into them. In either language.
TEST_F(Journey, PetHatchedResultsAreNamed) {
    const std::pair<Language, std::vector<std::string>> languages[] = {
        {Language::English, {"One-star Pip", "Two-star Mochi", "One-star Marmalade", "Pet Shards"}},
        {Language::Chinese, {"一星薄荷龙", "二星糯糯兔", "一星橘子猫", "幻宠碎片"}},
    };
    for (const auto& [language, names] : languages) {
        SCOPED_TRACE(names.front());
        ChooseLanguage(language);
        LogIn();
        UI::UI_EggRewardWnd::CreateUI(SampleResults());
        WaitFor("ui_egg_reward/btnClose");
        for (size_t k = 0; k < names.size(); ++k) {
            const std::string cell = fmt::format("ui_egg_reward/cell{}", k);
            EXPECT_EQ(Text(cell + "/lblName"), names[k]);
            const std::optional<Engine::Rect> name = TextRect(*Find(cell + "/lblName").GetComponent<Engine::Label>());
            ASSERT_TRUE(name);
            const Engine::Rect card = ScreenRect(*Find(cell).GetComponent<Engine::Frame>());
            EXPECT_TRUE(card.Contains(name->Min()) && card.Contains(name->Max())) << names[k];
            for (const Engine::Label* other : ShownLabels(cell)) {
                const std::optional<Engine::Rect> text = TextRect(*other);
                if (other->GetNode().Name() != "lblName" && text) EXPECT_FALSE(name->Overlaps(*text)) << names[k];
            }
            if (IsShown(cell + "/spStar")) {
                EXPECT_FALSE(name->Overlaps(ScreenRect(*Find(cell + "/spStar").GetComponent<Engine::Frame>())));
            }
        }
        // A pet that hatched, and the egg's help, call it by the name that the pet pages give it.
        const std::vector<Client::OpenEggRewardData> results = SampleResults();
        const std::string eggHelp = Config_t_item::Instance()->GetConfig(kPinkEgg)->f_Description();
        for (size_t k = 0; k < results.size(); ++k) {
            const auto pet = Config_t_sprite::Instance()->GetConfig(uint8_t(results[k].geneData.gene2rdType));
            ASSERT_TRUE(pet);
            EXPECT_THAT(eggHelp, testing::HasSubstr(pet->f_SpriteName()));
            if (results[k].rewardType == Client::EggRewardType::EPetClip) continue;
            EXPECT_THAT(Text(fmt::format("ui_egg_reward/cell{}/lblName", k)), testing::HasSubstr(pet->f_SpriteName()));
        }
        Shot(language == Language::English ? "en" : "zh");
        Tap("ui_egg_reward/btnClose");
        WaitForGone("ui_egg_reward");
    }
}

/// The lamp's recipe unlocked, the serum's not; materials for a few syntheses and a scroll to unlock with.
void WithMaterials(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::PetsOf(game, role).formulas = {2};
    Sandbox::Grant(game, role, {{kNectar, 10}, {kPetal, 5}, {kScroll, 1}});
}

TEST_F(Journey, PetRecipes) {
    LogIn(WithMaterials);
    UI::UI_PetMain::Create(UIFlag::ui_pet_system, false);
    Tap("ui_pet_system/btnPeiFang");
    WaitFor("ui_pet_recipe/recipeCard/btnUnlock");
    StepSeconds(0.5);
    Shot("cards");

    // The serum's recipe is unlocked with the scroll, in its place in the list.
    Tap("ui_pet_recipe/recipeCard/btnUnlock");
    WaitUntil([] { return Clients().CPet().GetPetFormula(1)->Unlock; });
    WaitForGone("ui_pet_recipe/recipeCard/btnUnlock");
    EXPECT_EQ(Text("ui_pet_recipe/lblMaterialCount"), "0");

    // The first card's use button opens the synthesis of the lamp, which is made twice.
    Tap("ui_pet_recipe/recipeCard/btnSynthesis");
    WaitFor("ui_pet_recipe/recipeSynthesis/productItem");
    Tap("ui_pet_recipe/recipeSynthesis/btnAddOne");
    WaitUntil([&] { return Text("ui_pet_recipe/recipeSynthesis/inputSynthesisCount") == "2"; });
    Shot("synthesis");
    Tap("ui_pet_recipe/recipeSynthesis/btnSynthesis");
    WaitFor("ui_item_reward");
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_Sprite_FormulaSynthetize>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_FormulaSynthetize>().back().m_nFormulaID, 2);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Sprite_FormulaSynthetize>().back().m_nCount, 2);
    StepSeconds(1);
    Shot("synthesised");
}

TEST_F(Journey, PetMall) {
    LogIn([](Sandbox::Game& game, Sandbox::Role&) { game.State<Sandbox::Company>().isExpected = false; });
    UI::UI_PetMain::Create(UIFlag::ui_pet_system, false);
    Tap("ui_pet_system/btnMall");
    WaitForText("Pink Pet Egg");
    StepSeconds(0.5);
    Shot("petGoods");

    // The goods that the pet mall sells say that they are sold in the mall, as well as earned with pets.
    Tap("ui_pet_mall/txIcon");
    WaitFor("ui_item_info");
    EXPECT_TRUE(Shows("Pink Pet Egg", "ui_item_info"));
    EXPECT_TRUE(Shows("Sold in the mall", "ui_item_info")) << testing::PrintToString(ShownTexts("ui_item_info"));
    UIManager::HideUIWnd(UIFlag::ui_item_info);
    WaitForGone("ui_item_info");

    // The first goods, the pink egg, bought through the quick buy: what was bought is shown.
    Tap("ui_pet_mall/btnBuy");
    WaitFor("ui_quick_buy/btnBuy");
    Tap("ui_quick_buy/btnBuy");
    WaitFor("ui_item_reward");
    WaitUntil([] { return Clients().CItem().GetItemAllCount(kPinkEgg) == 1; });
    UIManager::HideUIWnd(UIFlag::ui_item_reward);

    // The privileges show the limited goods with what has been bought of them.
    TapText("Privileges", "ui_pet_mall");
    WaitForText("0/5");
    Shot("privileges");
}

TEST_F(Journey, PetHandbook) {
    LogIn([](Sandbox::Game& game, Sandbox::Role&) { game.State<Sandbox::Company>().isExpected = false; });
    UI::UI_PetMain::Create(UIFlag::ui_pet_system, false);
    Tap("ui_pet_system/btnTuJian");
    // Every pet of the table at full star, two to a page, whether the player has it or not.
    WaitForText("Mochi");
    WaitFor("ui_pet_handbook/btnTurnRight");
    WaitForGone("ui_pet_handbook/btnTurnLeft");
    // The frame's title names the window that shows, and the hub's again once back there.
    EXPECT_EQ(Text("ui_pet_main/labTitle"), "Handbook");
    StepSeconds(1);
    Shot("firstPage");
    Tap("ui_pet_handbook/btnTurnRight");
    WaitForText("Pip");
    WaitForGone("ui_pet_handbook/pet2Root");
    WaitForGone("ui_pet_handbook/btnTurnRight");

    // The dragon's preview: at full star its skill turns it into its other shape.
    Tap("ui_pet_handbook/pet1TxCtrl");
    WaitFor("ui_pet_preview/petTxCtrl");
    WaitForGone("ui_pet_preview/btnPreviewSkill");
    TapText("4 Stars", "ui_pet_preview");
    WaitFor("ui_pet_preview/btnCancelPreviewSkill");
    StepSeconds(1);
    Shot("dragonSkill");
    Tap("ui_pet_preview/btnCancelPreviewSkill");
    WaitFor("ui_pet_preview/btnPreviewSkill");
    Tap("ui_pet_preview/btnClose");
    Tap("ui_pet_main/btnBack");
    WaitFor("ui_pet_system/btnTuJian");
    EXPECT_EQ(Text("ui_pet_main/labTitle"), "Pets");
}

/// The player's own avatar in the preview, once it has loaded; null before.
Engine::Handle<Modules::Player> PreviewedPlayer(Player& player) {
    const auto shown =
        player.Find("ui_pet_preview/characterCtrl").GetComponent<UI::UICharacterTextureCtrl>()->TargetPlayer();
    return shown ? shown->Model() : nullptr;
}

// The kitten's skill is a mount: at full star the preview seats the player on its cloud, in the pet's place.
TEST_F(Journey, PetPreviewSeatsThePlayerOnTheMount) {
    LogIn([](Sandbox::Game& game, Sandbox::Role&) { game.State<Sandbox::Company>().isExpected = false; });
    UI::UI_PetPreview::Create(kKitten);
    WaitForThePreviewedPet(*this);
    TapText("4 Stars", "ui_pet_preview");
    WaitFor("ui_pet_preview/characterCtrl");
    const uint32_t mount = std::stoul(Common::Config_t_sprite::Instance()->GetConfig(kKitten)->f_ClothSkillIItemID);
    WaitUntil([&] {
        const Engine::Handle<Modules::Player> model = PreviewedPlayer(*this);
        const CharacterVehicle* ridden = model ? model->RiddenVehicle() : nullptr;
        return ridden && ridden->ItemID() == mount && ridden->CostumeObj() && ridden->CostumeObj()->IsActiveInWorld();
    });
    EXPECT_EQ(mount, 82201u) << "the cloud";
    EXPECT_FALSE(IsShown("ui_pet_preview/petTxCtrl")) << "the player rides in the pet's place";
    StepSeconds(1.5);
    // She keeps her proportions: the wide camera's picture is cut to the tall frame, not squeezed into it.
    const Engine::Picture& portrait =
        *Find("ui_pet_preview/characterCtrl").GetComponent<UI::UICharacterTextureCtrl>()->ui_Tx;
    const Engine::Vec2 seen =
        portrait.Uv().Size() * Engine::Vec2(portrait.GetTexture()->Width(), portrait.GetTexture()->Height());
    EXPECT_NEAR(seen.x / seen.y, portrait.Width() / portrait.Height(), 0.01f);
    // The one button under the preview stands in the middle of the box.
    EXPECT_NEAR(ScreenCenter(Find("ui_pet_preview/btnCancelPreviewSkill")).x,
                ScreenCenter(Find("ui_pet_preview/labTitle")).x, 1);
    // The cloud is drawn by the preview's own camera, not only worn.
    const auto shown = Find("ui_pet_preview/characterCtrl").GetComponent<UI::UICharacterTextureCtrl>()->TargetPlayer();
    const Engine::Handle<Engine::Node> cameraNode = shown->PlayerCamer();
    ASSERT_TRUE(cameraNode);
    const Engine::Camera& camera = *cameraNode->GetComponent<Engine::Camera>();
    const std::vector<Engine::Renderer*> renderers =
        PreviewedPlayer(*this)->RiddenVehicle()->CostumeObj()->GetComponentsInTree<Engine::Renderer>();
    int placed = 0;
    for (const Engine::Renderer* renderer : renderers) {
        const std::string& name = renderer->GetNode().Name();
        EXPECT_TRUE(renderer->IsRunning()) << name;
        EXPECT_TRUE(camera.Sees(renderer->GetNode().Layer())) << name;
        const std::optional<Engine::BoundingSphere> bounds = renderer->WorldBounds();
        if (!bounds) continue;  // sparks have no bounds of their own
        ++placed;
        const Engine::Vec3 seen = camera.WorldToViewport(bounds->center);
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << name << " at " << seen.x << ", " << seen.y;
        EXPECT_TRUE(seen.z > camera.nearPlane && seen.z < camera.farPlane) << name << " at depth " << seen.z;
    }
    EXPECT_GT(placed, 0) << "the cloud's own body";
    Shot("mounted");
}

TEST_F(Journey, PetPreviewDressesThePlayer) {
    LogIn([](Sandbox::Game& game, Sandbox::Role&) { game.State<Sandbox::Company>().isExpected = false; });
    UI::UI_PetPreview::Create(kBunny);
    // The first star shows the pet as the window opens.
    WaitForThePreviewedPet(*this);
    TapText("4 Stars", "ui_pet_preview");
    // The bunny's skill puts the player in its costume, once the player's preview has loaded.
    WaitFor("ui_pet_preview/characterCtrl");
    const Client::ClientPetData bunny(*Common::Config_t_sprite::Instance()->GetConfig(kBunny), 4);
    const std::vector<uint32_t>& costume = bunny.GetClothSkillItemList(Clients().CPlayer().RoleInfo()->RoleSex);
    ASSERT_FALSE(costume.empty());
    const auto worn = [this] {
        std::vector<uint32_t> items;
        const Engine::Handle<Modules::Player> model = PreviewedPlayer(*this);
        if (!model || model->IsLoadingCostumes()) return items;
        for (const auto& [slot, piece] : model->CurrentCostumeDic()) {
            if (piece) items.push_back(piece->ItemID());
        }
        std::ranges::sort(items);
        return items;
    };
    WaitUntil([&] { return std::ranges::includes(worn(), std::set(costume.begin(), costume.end())); });
    EXPECT_FALSE(IsShown("ui_pet_preview/petTxCtrl")) << "the player stands in the pet's place";
    StepSeconds(1.5);
    Shot("costume");
}

// The pet pages and their help call pets by one name in Chinese; the eggs keep theirs.
TEST_F(Journey, PetPagesCallPetsByOneName) {
    ChooseLanguage(Language::Chinese);
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::PetsOf(game, role).pets = {{kBunny, 1, 3, 0, 100, 0, ""}};
    });
    const auto expectOneName = [&](std::string_view page) {
        WaitFor(page);
        StepSeconds(0.5);
        for (std::string text : ShownTexts()) {
            for (size_t at; (at = text.find("精灵蛋")) != std::string::npos;)
                text.erase(at, std::string_view("精灵蛋").size());
            for (const std::string_view other : {"精灵", "宠物"})
                EXPECT_EQ(text.find(other), std::string::npos) << page << ": " << text;
        }
    };
    for (const UIFlag page : {UIFlag::ui_pet_system, UIFlag::ui_pet_work, UIFlag::ui_pet_incubation}) {
        UI::UI_PetMain::Create(page, false);
        expectOneName(EnumName(page));
    }
    UI::UI_PetWorkChoose::CreateUI(1, 1, {}, 0);
    expectOneName("ui_pet_work_choose");
    Shot("choosePet");
}

// The pets' frame is titled after the window that shows in it, as the hub's button to that window is.
TEST_F(Journey, PetWindowsAreTitledAfterThemselves) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::PetsOf(game, role).pets = {{kBunny, 1, 3, 0, 100, 0, ""}};
    });
    const std::pair<UIFlag, std::string_view> kTitles[] = {
        {UIFlag::ui_pet_system, "Pets"},    {UIFlag::ui_pet_cultivate, "Feed"}, {UIFlag::ui_pet_incubation, "Hatch"},
        {UIFlag::ui_pet_recipe, "Recipes"}, {UIFlag::ui_pet_work, "Workshop"},  {UIFlag::ui_pet_handbook, "Handbook"},
        {UIFlag::ui_pet_ascension, "Grow"},
    };
    // Each title is drawn at the size of the hub's, none shrunk to fit the hub's shorter name, and within the header.
    std::optional<float> height;
    for (const auto& [page, title] : kTitles) {
        UI::UI_PetMain::Create(page, false);
        WaitFor(EnumName(page));
        if (IsShown("ui_help_image_text/btnClose")) Tap("ui_help_image_text/btnClose");
        EXPECT_EQ(Text("ui_pet_main/labTitle"), title) << EnumName(page);
        const Engine::Rect text = *TextRect(*Find("ui_pet_main/labTitle").GetComponent<Engine::Label>());
        if (!height) height = text.height;
        EXPECT_NEAR(text.height, *height, 0.5f) << EnumName(page);
        const Engine::Rect header = ScreenRect(*Find("ui_pet_main/header").GetComponent<Engine::Frame>());
        EXPECT_LE(text.Max().x, header.Max().x) << EnumName(page);
    }
}

}  // namespace
}  // namespace Modules
