#include <gmock/gmock.h>

#include "character/Player.h"
#include "character/costume/CostumeBase.h"
#include "character/preview/UIPlayer.h"
#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "commons/items/ClothGroupInfo.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/RoleInfoData.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/text/Localization.h"
#include "engine/ui/controls/Toggle.h"
#include "features/mail/ClientMail.h"
#include "features/mall/ClientMall.h"
#include "features/mall/MallMessages.h"
#include "features/mall/ShoppingCartData.h"
#include "features/mall/ui/UI_MallWnd.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/mall/ui/UI_ShoppingCartWnd.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Overlaps.h"
#include "tests/journeys/harness/ReadyMadeRole.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/journeys/harness/SpeechlessLists.h"
#include "types/HUDIconEnum.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Modules::Network;
using Sandbox::Game;
using Sandbox::Role;

constexpr uint32_t kBrush = 1006;

const Exhibit kQuickBuy(UIFlag::ui_quick_buy, [](Player&) { UI_QuickBuyWnd::CreateWnd(kBrush, 3); });
const Exhibit kQuickBuyOutfit(UIFlag::ui_quick_buy, [](Player&) { UI_QuickBuyWnd::CreateWnd(50402, 1); });

std::string HudIcon(HUDIconEnum icon) {
    return fmt::format("{:02}_{}", Config_t_hud_config::Instance()->GetOrder(icon), EnumName(icon));
}

uint32_t Points() {
    return Clients().CPlayer().RoleInfo()->PtCount;
}

uint32_t Gems() {
    return Clients().CPlayer().RoleInfo()->GemCount;
}

void SetBalance(Game& game, Role& role, CurrencyType currency, uint32_t amount) {
    const uint32_t held = Sandbox::Balance(role, currency);
    if (held < amount) return Sandbox::AddCurrency(game, role, currency, amount - held);
    EXPECT_TRUE(Sandbox::SpendCurrency(game, role, currency, held - amount));
}

TEST_F(Journey, MallQuickBuy) {
    LogIn([](Game& game, Role& role) { SetBalance(game, role, CurrencyType::CurrencyType_Pt, 50); });
    const uint32_t brushes = Clients().CItem().GetItemAllCount(kBrush);
    const uint32_t gems = Gems();
    Tap(HudIcon(HUDIconEnum::hud_menu_bag));
    Tap("ui_bag/btnBuyBrush");
    WaitFor("ui_quick_buy/btnBuy");
    EXPECT_EQ(Text("ui_quick_buy/labPrice1"), "20");
    Tap("ui_quick_buy/btnAdd");
    Tap("ui_quick_buy/btnAdd");
    EXPECT_EQ(Text("ui_quick_buy/labPrice1"), "60");
    Shot("three");
    // 60 points with 50 held: the other 10 are one gem.
    Tap("ui_quick_buy/btnBuy");
    WaitForText("Not enough Points: the rest costs");
    EXPECT_EQ(Text("ui_quick_buy/buyTips/labGemPrice"), "1");
    EXPECT_EQ(Text("ui_quick_buy/buyTips/labTips"), "Not enough Points: the rest costs 　　 1. Buy?");
    EXPECT_EQ(Text("ui_quick_buy/buyTips/labPtPrice"), "50");
    Shot("shortfall");
    Tap("ui_quick_buy/buyTips/btnOk");
    WaitForGone("ui_quick_buy");
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(kBrush) == brushes + 3; });
    EXPECT_EQ(Points(), 0u);
    EXPECT_EQ(Gems(), gems - 1);
    WaitForText(fmt::format("{}", brushes + 3));
    const auto bought = sandbox.Received<GameMsg_C2S_Mall_Buy>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].m_nBuyType, static_cast<uint8_t>(EBuyType::EBuyType_QuickBill));
    EXPECT_EQ(bought[0].m_listItems, (std::vector<BuyItem>{{kBrush, 3, 2, 2, 60}}));

    // Cancelling the question sends nothing. With 9 points, the brush's other 11 are two gems.
    const uint32_t roleId = Clients().CPlayer().RoleInfo()->RoleID;
    sandbox.Run(
        [&](Game& game) { SetBalance(game, *game.GetStore().FindRole(roleId), CurrencyType::CurrencyType_Pt, 9); });
    WaitUntil([] { return Points() == 9u; });
    Tap("ui_bag/btnBuyBrush");
    WaitFor("ui_quick_buy/btnBuy");
    Tap("ui_quick_buy/btnBuy");
    WaitFor("ui_quick_buy/buyTips/btnCancel");
    EXPECT_EQ(Text("ui_quick_buy/buyTips/labTips"), "Not enough Points: the rest costs 　　 2. Buy?");
    EXPECT_EQ(Text("ui_quick_buy/buyTips/labGemPrice"), "2");
    Tap("ui_quick_buy/buyTips/btnCancel");
    WaitForGone("ui_quick_buy/buyTips/btnCancel");
    Tap("ui_quick_buy/btnCancel");
    WaitForGone("ui_quick_buy");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Mall_Buy>().size(), 1u);
}

constexpr uint32_t kTangerineHoodie = 10103;
constexpr uint32_t kDress = 50401, kHood = 50501, kGown = 50402, kStarlitHair = 50003, kScarf = 82701, kCatEars = 80901,
                   kCoupon = 5001;

UI_MallWnd& MallWnd(Player& player) {
    return *player.Find("ui_mall").GetComponent<UI_MallWnd>();
}

/// The path of a goods' cell in the list on show; rows are named by their number.
std::string CellOf(Player& player, uint32_t itemId) {
    const Client::GoodsList& goods = MallWnd(player).CurrGoods();
    const auto found = std::ranges::find_if(goods, [&](const Client::GoodsPtr& g) { return g->ItemID() == itemId; });
    if (found == goods.end()) throw std::runtime_error(fmt::format("the mall does not show {}", itemId));
    const auto index = static_cast<int>(found - goods.begin());
    const char* root = MallWnd(player).IsHaveTwoTag() ? "tagRoot" : "otherRoot";
    return fmt::format("ui_mall/{}/{}/item{}", root, index / UI_MallWnd::kCellsPerRow,
                       index % UI_MallWnd::kCellsPerRow);
}

std::vector<uint32_t> ShownIds(Player& player) {
    std::vector<uint32_t> ids;
    for (const Client::GoodsPtr& goods : MallWnd(player).CurrGoods()) ids.push_back(goods->ItemID());
    return ids;
}

TEST_F(Journey, Mall) {
    uint32_t friendId = 0;
    LogIn([&](Game& game, Role& role) {
        SetBalance(game, role, CurrencyType::CurrencyType_Pt, 100);
        Sandbox::Grant(game, role, {{kCoupon, 1}});
        Role& other = game.CreateRole("Milo", [](Role& milo) { milo.simulated = true; });
        Sandbox::Befriend(game, role, other);
        friendId = other.id;
    });
    ASSERT_NE(friendId, 0u);
    Tap(HudIcon(HUDIconEnum::hud_menu_store));
    WaitFor("ui_mall/btnBuyAll");
    WaitUntil([&] { return !ShownIds(*this).empty(); });
    // Recommended goods come first by display order.
    EXPECT_EQ(MallWnd(*this).CurrMainFilter(), MallFilter_Main::Recommend);
    Shot("recommended");

    // Two tabs, a sub-tab, a sort and a search.
    TapText("Clothes", "ui_mall/mainTagManager");
    WaitUntil([&] { return MallWnd(*this).CurrMainFilter() == MallFilter_Main::Clothing; });
    TapText("Suits", "ui_mall/clothTagManager");
    WaitUntil([&] { return ShownIds(*this) == std::vector<uint32_t>{kDress, kGown, kHood}; });
    Tap("ui_mall/btnSort");
    TapText("Gems", "ui_mall/sortCtrl");
    Tap("ui_mall/btnSort");
    TapText("Ascending", "ui_mall/sortCtrl");
    // Goods in gems first, cheaper first by their first tier: the gown's 200 for a week, the dress's 600 for a month.
    WaitUntil([&] { return ShownIds(*this) == std::vector<uint32_t>{kGown, kDress, kHood}; });
    StepSeconds(0.3);
    // The suits' quality sparkles go under their names and tags.
    EXPECT_THAT(TextsUnderEffectsIn(UIFlag::ui_mall), testing::IsEmpty());
    Shot("suits");
    Type("ui_mall/inputSearch", "Scarf");
    Tap("ui_mall/btnSearch");
    WaitUntil([&] { return ShownIds(*this) == std::vector<uint32_t>{kScarf}; });

    // A suit on the model, then hair and a scarf: three lines in three currencies.
    Tap(CellOf(*this, kScarf));
    TapText("Hair", "ui_mall/clothTagManager");
    WaitUntil([&] { return std::ranges::count(ShownIds(*this), kStarlitHair) == 1; });
    Tap(CellOf(*this, kStarlitHair));
    TapText("Suits", "ui_mall/clothTagManager");
    WaitUntil([&] { return ShownIds(*this).size() == 3; });
    Tap(CellOf(*this, kGown));
    EXPECT_TRUE(MallWnd(*this).Fitting().WhetherToChange());
    StepSeconds(1);
    Shot("fitted");
    Tap("ui_mall/btnBuyAll");
    WaitFor("ui_shopping_cart/btnBuy");
    EXPECT_EQ(Client::ShoppingCartData::Singleton().GetGoodsByType(OpenShoppingCartType::BuyAll).size(), 3u);

    // The coupon takes 10 gems off the gown's 150.
    Tap("ui_shopping_cart/btnCoupon");
    WaitForText("10 Gems Off");
    TapText("10 Gems Off", "ui_shopping_cart/couponCtrl");
    WaitUntil([&] { return Text("ui_shopping_cart/labGemTotal") == "140"; });
    Tap("ui_shopping_cart/btnCouponClose");
    Shot("cart");
    const uint32_t gems = Gems();
    const int32_t gold = Clients().CPlayer().RoleInfo()->GoldCount;
    // 300 points with 100 held: the other 200 are 20 gems.
    Tap("ui_shopping_cart/btnBuy");
    WaitForText("Not enough Points: the rest costs");
    // The gem's icon stands in the two wide spaces.
    EXPECT_EQ(Text("ui_shopping_cart/buyTips/labTips"), "Not enough Points: the rest costs 　　 20. Buy?");
    EXPECT_EQ(Text("ui_shopping_cart/buyTips/labGemPrice"), "160");
    Shot("shortfall");
    // A point and a hundred gold fewer: 201 points short are 21 gems, and 101 gold short 2 more.
    Tap("ui_shopping_cart/buyTips/btnCancel");
    WaitForGone("ui_shopping_cart/buyTips/btnCancel");
    const uint32_t roleId = Clients().CPlayer().RoleInfo()->RoleID;
    sandbox.Run([&](Game& game) {
        Role& role = *game.GetStore().FindRole(roleId);
        SetBalance(game, role, CurrencyType::CurrencyType_Pt, 99);
        SetBalance(game, role, CurrencyType::CurrencyType_Gold, 2899);
    });
    WaitUntil([] { return Points() == 99u && Clients().CPlayer().RoleInfo()->GoldCount == 2899; });
    Tap("ui_shopping_cart/btnBuy");
    WaitForText("the rest costs");
    // Both currencies are short: the question names them both, and the gems of both shortfalls.
    EXPECT_EQ(Text("ui_shopping_cart/buyTips/labTips"), "Not enough Gold and Points: the rest costs 　　 23. Buy?");
    EXPECT_EQ(Text("ui_shopping_cart/buyTips/labGemPrice"), "163");
    EXPECT_EQ(Text("ui_shopping_cart/buyTips/labPtPrice"), "99");
    EXPECT_EQ(Text("ui_shopping_cart/buyTips/labGoldPrice"), "2899");
    Tap("ui_shopping_cart/buyTips/btnCancel");
    WaitForGone("ui_shopping_cart/buyTips/btnCancel");
    sandbox.Run([&](Game& game) {
        Role& role = *game.GetStore().FindRole(roleId);
        SetBalance(game, role, CurrencyType::CurrencyType_Pt, 100);
        SetBalance(game, role, CurrencyType::CurrencyType_Gold, uint32_t(gold));
    });
    WaitUntil([&] { return Points() == 100u && Clients().CPlayer().RoleInfo()->GoldCount == gold; });
    Tap("ui_shopping_cart/btnBuy");
    WaitFor("ui_shopping_cart/buyTips/btnOk");
    Tap("ui_shopping_cart/buyTips/btnOk");
    WaitForGone("ui_shopping_cart");
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(kGown) == 1; });
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kScarf), 1u);
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kStarlitHair), 1u);
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kCoupon), 0u);
    EXPECT_EQ(Client::ShoppingCartData::Singleton().currSelectCouponId, 0u);
    EXPECT_EQ(Points(), 0u);
    EXPECT_EQ(Gems(), gems - 160);
    EXPECT_EQ(Clients().CPlayer().RoleInfo()->GoldCount, gold - 3000);
    // Worn at once, as the purchase asked.
    WaitUntil([] {
        const auto worn = Clients().CClothGroups().GetCurrentEquipedClothByID(kCurrentClothGroup);
        return std::ranges::count(worn, kGown) == 1 && std::ranges::count(worn, kScarf) == 1;
    });
    const auto bought = sandbox.Received<GameMsg_C2S_Mall_Buy>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].m_nBuyType, static_cast<uint8_t>(EBuyType::EBuyType_SaveMould));
    EXPECT_EQ(bought[0].m_nCouponID, kCoupon);
    EXPECT_EQ(bought[0].m_listItems.size(), 3u);
    Shot("bought");

    // A gift of cat ears to a friend, paid in gems.
    Type("ui_mall/inputSearch", "Cat Ears");
    Tap("ui_mall/btnSearch");
    WaitUntil([&] { return ShownIds(*this) == std::vector<uint32_t>{kCatEars}; });
    Tap(CellOf(*this, kCatEars) + "/btnBuy");
    WaitFor("ui_shopping_cart/btnSend");
    Tap("ui_shopping_cart/btnSend");
    // Whom it goes to is asked first, and the price once somebody is chosen.
    WaitForText("Milo");
    EXPECT_FALSE(IsShown("ui_shopping_cart/sendTips/root"));
    Tap("ui_shopping_cart/sendCtrl/btnSend");
    WaitForText("Choose whom to give it to!");
    EXPECT_FALSE(IsShown("ui_shopping_cart/sendTips/root"));
    Tap("ui_shopping_cart/sendCtrl/toggleSelect");
    Shot("gift");
    Tap("ui_shopping_cart/sendCtrl/btnSend");
    WaitForText("Gifts are paid in gems only");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_Mall_Send>().empty());
    Tap("ui_shopping_cart/sendTips/btnOk");
    WaitForGone("ui_shopping_cart");
    const auto given = sandbox.Received<GameMsg_C2S_Mall_Send>();
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].m_nTargetRoleID, friendId);
    // The model of the other sex tries on a hoodie, and the outfit is offered as a gift.
    Tap("ui_mall/btnSex");
    WaitUntil([&] { return !MallWnd(*this).IsSelfSex() && MallWnd(*this).CurCharacter(); });
    EXPECT_TRUE(Shows("Give Outfit", "ui_mall/labBuyAll"));
    // Still on the clothes' suits, now the boys'.
    TapText("Top", "ui_mall/clothTagManager");
    WaitUntil([&] { return std::ranges::count(ShownIds(*this), kTangerineHoodie) == 1; });
    Tap(CellOf(*this, kTangerineHoodie));
    EXPECT_TRUE(MallWnd(*this).IsTryOnByItem(*Clients().CMall().GetGoodsByID(kTangerineHoodie)));
    StepSeconds(1);
    Shot("other sex");
    Tap("ui_mall/btnBuyAll");
    WaitFor("ui_shopping_cart/btnSend");
    EXPECT_FALSE(IsShown("ui_shopping_cart/btnBuy"));
    EXPECT_TRUE(Shows("Give", "ui_shopping_cart/labTitle"));
    Tap("ui_shopping_cart/btnClose");
    WaitForGone("ui_shopping_cart");

    sandbox.Run([&](Game& game) {
        const auto& mails = game.GetStore().FindRole(friendId)->Section<Sandbox::Mailbox>().mails;
        ASSERT_FALSE(mails.empty());
        EXPECT_EQ(mails.back().m_listItems.at(0).m_nItemID, kCatEars);
    });
}

/// Finds the goods by the mall's search and puts it into the cart by its cell's button.
void IntoTheCart(Player& player, std::string_view name, uint32_t itemId) {
    player.Tap(HudIcon(HUDIconEnum::hud_menu_store));
    player.WaitFor("ui_mall/btnBuyAll");
    player.Type("ui_mall/inputSearch", name);
    player.Tap("ui_mall/btnSearch");
    player.WaitUntil([&] { return std::ranges::count(ShownIds(player), itemId) == 1; });
    player.Tap(CellOf(player, itemId) + "/btnBuy");
    player.WaitFor("ui_shopping_cart/btnSend");
}

// A gift that no friend can wear: the chooser says at once why nobody is in it, and no price is asked.
TEST_F(Journey, MallGiftThatNoFriendCanWear) {
    constexpr uint32_t kHeartTee = 50102;
    LogIn([](Game& game, Role& role) {
        SetBalance(game, role, CurrencyType::CurrencyType_Gem, 500);
        Role& milo = game.CreateRole("Milo", [](Role& boy) {
            boy.simulated = true;
            boy.Section<Sandbox::Profile>().sex = SexType::Boy;
        });
        Sandbox::Befriend(game, role, milo);
    });
    IntoTheCart(*this, "Heart Tee", kHeartTee);
    Tap("ui_shopping_cart/btnSend");
    WaitUntil([] {
        return WhyEmpty("ui_shopping_cart/sendCtrl") ==
               "Only girls can wear what you chose, and none of your friends is a girl.";
    });
    EXPECT_FALSE(IsShown("ui_shopping_cart/sendTips/root"));
    Shot("nobody can wear it");
    Tap("ui_shopping_cart/sendCtrl/btnSend");
    WaitForText("Choose whom to give it to!");
    StepSeconds(0.3);
    const auto onScreen = [&](const std::string& path) {
        return ScreenRect(*Find(path).GetComponent<Engine::Frame>());
    };
    EXPECT_FALSE(onScreen("ui_message_tips/BG").Overlaps(onScreen("ui_shopping_cart/sendCtrl/btnSend")))
        << "the tip lies across the Give that it answers";
    Shot("choose whom");
    EXPECT_FALSE(IsShown("ui_shopping_cart/sendTips/root"));
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_Mall_Send>().empty());
}

// A gift of a gold-priced jacket is paid in gems: the gift box totals the gems that its confirm asks and the sandbox
// takes, and names no gold.
TEST_F(Journey, MallGiftBoxTotalsWhatTheGiftCosts) {
    constexpr uint32_t kTeamJacket = 10101;
    LogIn([](Game& game, Role& role) {
        SetBalance(game, role, CurrencyType::CurrencyType_Gem, 500);
        SetBalance(game, role, CurrencyType::CurrencyType_Gold, 5000);
        Role& milo = game.CreateRole("Milo", [](Role& boy) {
            boy.simulated = true;
            boy.Section<Sandbox::Profile>().sex = SexType::Boy;
        });
        Sandbox::Befriend(game, role, milo);
    });
    const uint32_t gems = Gems();
    const int32_t gold = Clients().CPlayer().RoleInfo()->GoldCount;
    Tap(HudIcon(HUDIconEnum::hud_menu_store));
    WaitFor("ui_mall/btnBuyAll");
    Tap("ui_mall/btnSex");
    WaitUntil([&] { return !MallWnd(*this).IsSelfSex(); });
    Type("ui_mall/inputSearch", "Team Jacket");
    Tap("ui_mall/btnSearch");
    WaitUntil([&] { return ShownIds(*this) == std::vector<uint32_t>{kTeamJacket}; });
    Tap(CellOf(*this, kTeamJacket) + "/btnBuy");
    WaitFor("ui_shopping_cart/btnSend");
    EXPECT_FALSE(IsShown("ui_shopping_cart/btnBuy")) << "a box that only gives";
    // A gift carries no coupon: the box neither offers one nor tells that none is used.
    EXPECT_FALSE(IsShown("ui_shopping_cart/btnCoupon"));
    EXPECT_FALSE(IsShown("ui_shopping_cart/labCoupon"));
    // Give stands alone in the middle of the box, not where it stands beside Buy.
    EXPECT_NEAR(Testing::ScreenCenter(Find("ui_shopping_cart/footer/btnSend")).x,
                Testing::ScreenCenter(Find("ui_shopping_cart/frame")).x, 0.5f);
    // Its week costs 2000 gold, 20 gems at a hundred gold a gem.
    EXPECT_EQ(Text("ui_shopping_cart/labGemTotal"), "20");
    EXPECT_EQ(Text("ui_shopping_cart/labGoldTotal"), "0");
    EXPECT_EQ(Text("ui_shopping_cart/labPtTotal"), "0");
    Shot("box");
    Tap("ui_shopping_cart/btnSend");
    WaitForText("Milo");
    Tap("ui_shopping_cart/sendCtrl/toggleSelect");
    Tap("ui_shopping_cart/sendCtrl/btnSend");
    WaitForText("20. Give it?");
    Shot("confirm");
    Tap("ui_shopping_cart/sendTips/btnOk");
    WaitForGone("ui_shopping_cart");
    WaitUntil([&] { return Gems() == gems - 20; });
    EXPECT_EQ(Clients().CPlayer().RoleInfo()->GoldCount, gold);

    // The same box opened again to buy: Give and Buy stand side by side about its middle once more.
    constexpr uint32_t kBait = 1104;
    Tap("ui_mall/btnSex");
    WaitUntil([&] { return MallWnd(*this).IsSelfSex(); });
    Type("ui_mall/inputSearch", "Bait");
    Tap("ui_mall/btnSearch");
    WaitUntil([&] { return ShownIds(*this) == std::vector<uint32_t>{kBait}; });
    Tap(CellOf(*this, kBait) + "/btnBuy");
    WaitFor("ui_shopping_cart/footer/btnBuy");
    const float give = Testing::ScreenCenter(Find("ui_shopping_cart/footer/btnSend")).x;
    const float buy = Testing::ScreenCenter(Find("ui_shopping_cart/footer/btnBuy")).x;
    EXPECT_LT(give, buy);
    EXPECT_TRUE(IsShown("ui_shopping_cart/btnCoupon"));
    EXPECT_TRUE(Shows("No coupon", "ui_shopping_cart/labCoupon"));
    EXPECT_NEAR((give + buy) / 2, Testing::ScreenCenter(Find("ui_shopping_cart/frame")).x, 0.5f);
}

// Bait cannot be given: its cart line is tagged so, and Give, which the cart offers for whatever it holds, refuses with
// the reason before asking whom, and sends nothing.
TEST_F(Journey, MallRefusesToGiveWhatCannotBeGiven) {
    constexpr uint32_t kBait = 1104;
    LogIn([](Game& game, Role& role) {
        SetBalance(game, role, CurrencyType::CurrencyType_Gold, 1000);
        Role& milo = game.CreateRole("Milo", [](Role& boy) { boy.simulated = true; });
        Sandbox::Befriend(game, role, milo);
    });
    IntoTheCart(*this, "Bait", kBait);
    EXPECT_TRUE(Shows("No gifts", "ui_shopping_cart"));
    Tap("ui_shopping_cart/btnSend");
    WaitForText("The cart holds goods that cannot be given. Remove them first.");
    EXPECT_FALSE(IsShown("ui_shopping_cart/sendCtrl/btnSend")) << "nobody is asked for";
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_Mall_Send>().empty());
    Shot("refused");
}

/// Stella and Orion are friends before either logs in; she has the gems for a gift.
void FriendsForAGift(Game& game, Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    if (role.name != Duet::kFirstName) return;
    SetBalance(game, role, CurrencyType::CurrencyType_Gem, 500);
    Role& second = ReadyMadeRole(game, Duet::kSecondName);
    second.Section<Sandbox::Mailbox>().welcomed = true;
    Sandbox::Befriend(game, role, second);
}

TEST_F(Journey, MallGiftBetweenTwoPlayers) {
    Duet duet(*this, FriendsForAGift);
    const uint32_t partner = duet.PartnerId();
    const uint32_t scarvesBefore = Clients().CItem().GetItemAllCount(kScarf);

    // Stella gives Orion a scarf from the mall, paid in gems.
    duet.First([&] {
        const uint32_t gems = Gems();
        Tap(HudIcon(HUDIconEnum::hud_menu_store));
        WaitFor("ui_mall/btnBuyAll");
        Type("ui_mall/inputSearch", "Scarf");
        Tap("ui_mall/btnSearch");
        WaitUntil([&] { return ShownIds(*this) == std::vector<uint32_t>{kScarf}; });
        Tap(CellOf(*this, kScarf) + "/btnBuy");
        WaitFor("ui_shopping_cart/btnSend");
        Tap("ui_shopping_cart/btnSend");
        WaitForText(Duet::kSecondName);
        Tap("ui_shopping_cart/sendCtrl/toggleSelect");
        Shot("chosen");
        Tap("ui_shopping_cart/sendCtrl/btnSend");
        WaitForText("Gifts are paid in gems only");
        // The scarf is priced in points; as a gift its price is converted to gems.
        const uint64_t price = UI_ShoppingCartWnd::GiftGems();
        EXPECT_GT(price, 0u);
        WaitForText(fmt::format("{}. Give it?", price));
        // The gem is read with its amount: they stand on one line, the gem just before the figure.
        const Label& tip = *Find("ui_shopping_cart/sendTips/labEmojiLabel").GetComponent<Label>();
        const size_t figure = tip.Text().find(fmt::format("]{}[", price)) + 1;
        const std::vector<CharacterBox> boxes = tip.CharacterBoxes();
        const auto box = std::ranges::find(boxes, figure, &CharacterBox::offset);
        ASSERT_NE(box, boxes.end());
        const Vec2 gem = tip.GetNode().ToLocal(Find("ui_shopping_cart/sendTips/spSendGem").Position());
        EXPECT_TRUE(gem.y > box->rect.y && gem.y < box->rect.Max().y) << "the gem and its amount are on two lines";
        EXPECT_LT(gem.x, box->rect.x);
        EXPECT_GT(gem.x, box->rect.x - 60);
        Shot("price");
        Tap("ui_shopping_cart/sendTips/btnOk");
        WaitForGone("ui_shopping_cart");
        const auto given = sandbox.Received<GameMsg_C2S_Mall_Send>();
        ASSERT_EQ(given.size(), 1u);
        EXPECT_EQ(given[0].m_nTargetRoleID, partner);
        WaitUntil([&] { return Gems() < gems; });
        EXPECT_EQ(Gems(), gems - price) << "a gift costs its gems, and the giver gets nothing into the bag";
        EXPECT_EQ(Clients().CItem().GetItemAllCount(kScarf), scarvesBefore);
        Shot("given");
    });

    // Orion finds the gift in his mail, with the scarf attached, and takes it into his bag.
    duet.Second([&] {
        WaitUntil([] { return Clients().CMail().HasNewFriendMail; });
        Tap(HudIcon(HUDIconEnum::hud_menu_email));
        WaitFor("ui_social/mailView/unSelectMailObj");
        TapText("A gift from Stella");
        WaitUntil([] { return Shows("<From: Stella>", "ui_social/mailView/lblMailSender"); });
        WaitForText("Stella chose these for you in the mall. Take them from this mail!");
        Shot("mail");
        Tap("ui_social/mailView/btnReceiveMail");
        WaitFor("ui_item_reward");
        WaitUntil([&] { return Clients().CItem().GetItemAllCount(kScarf) == scarvesBefore + 1; });
        Shot("taken");
        Tap("ui_item_reward/btnOk");
        WaitFor("ui_social/mailView/btnReceiveMailGrey");
        Tap("ui_social/btnClose");
        WaitForGone("ui_social");
        Tap(HudIcon(HUDIconEnum::hud_menu_bag));
        WaitFor("ui_bag/labCurrSort");
        TapText("Accessories", "ui_bag/mainTagManager");
        Type("ui_bag/inputFindName", "Striped Scarf");
        Tap("ui_bag/btnFind");
        WaitFor(fmt::format("ui_bag/{}/labName", kScarf));
        EXPECT_EQ(Text(fmt::format("ui_bag/{}/labTimeLimit", kScarf)), "Permanent") << "the tier that was bought";
        StepSeconds(1);
        Shot("bag");
    });
}

/// The items that the mall's model wears, once it has put them on.
std::vector<uint32_t> ModelWears(Player& player) {
    std::vector<uint32_t> items;
    const Handle<UIPlayer> preview = MallWnd(player).CurCharacter();
    const Handle<Modules::Player> model = preview ? preview->Model() : Handle<Modules::Player>{};
    if (!model || model->IsLoadingCostumes()) return items;
    for (const auto& [slot, piece] : model->CurrentCostumeDic()) {
        if (piece) items.push_back(piece->ItemID());
    }
    std::ranges::sort(items);
    return items;
}

std::vector<uint32_t> RoleWears() {
    std::vector<uint32_t> items = Clients().CClothGroups().GetCurrentEquipedClothByID(kCurrentClothGroup);
    std::ranges::sort(items);
    return items;
}

// "Wear after buying" puts on a tee bought from its cell's button, which was never tried on: the role's outfit takes
// it at its part, with what was worn and held besides, and the mall's model wears that outfit. A scarf tried on and
// not bought stays out of it.
TEST_F(Journey, MallWearsATeeBoughtFromItsCellWhenAskedTo) {
    constexpr uint32_t kHeartTee = 50102, kWhiteTee = 50101;
    const uint32_t roleId = LogIn();
    std::vector<uint32_t> outfit = RoleWears();
    ASSERT_EQ(std::ranges::count(outfit, kWhiteTee), 1) << "the role starts in the white tee";
    ASSERT_EQ(Clients().CItem().GetItemAllCount(kScarf), 0u);
    Tap(HudIcon(HUDIconEnum::hud_menu_store));
    WaitFor("ui_mall/btnBuyAll");
    Type("ui_mall/inputSearch", "Scarf");
    Tap("ui_mall/btnSearch");
    WaitUntil([&] { return ShownIds(*this) == std::vector<uint32_t>{kScarf}; });
    Tap(CellOf(*this, kScarf));
    WaitUntil([&] { return std::ranges::count(ModelWears(*this), kScarf) == 1; });
    Type("ui_mall/inputSearch", "Heart Tee");
    Tap("ui_mall/btnSearch");
    WaitUntil([&] { return ShownIds(*this) == std::vector<uint32_t>{kHeartTee}; });
    EXPECT_EQ(std::ranges::count(ModelWears(*this), kHeartTee), 0);
    EXPECT_FALSE(IsShown(CellOf(*this, kHeartTee) + "/spriteTryOn"));

    Tap(CellOf(*this, kHeartTee) + "/btnBuy");
    WaitFor("ui_shopping_cart/btnBuy");
    EXPECT_TRUE(Shows("Wear after buying", "ui_shopping_cart/toggleWear"));
    EXPECT_TRUE(Find("ui_shopping_cart/toggleWear").GetComponent<Engine::Toggle>()->Value());
    Shot("cart");
    Tap("ui_shopping_cart/btnBuy");
    WaitForText("Purchase complete!");
    WaitForGone("ui_shopping_cart");
    const auto bought = sandbox.Received<GameMsg_C2S_Mall_Buy>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].m_nBuyType, static_cast<uint8_t>(EBuyType::EBuyType_SaveMould));

    // The tee takes the white tee's place; nothing else changes, and the scarf, not held, is not worn.
    std::ranges::replace(outfit, kWhiteTee, kHeartTee);
    std::ranges::sort(outfit);
    WaitUntil([&] { return RoleWears() == outfit; });
    sandbox.Run([&](Game& game) {
        std::vector<uint32_t> kept = Sandbox::WornItems(*game.GetStore().FindRole(roleId));
        std::ranges::sort(kept);
        EXPECT_EQ(kept, outfit);
    });
    WaitUntil([&] { return std::ranges::count(ModelWears(*this), kHeartTee) == 1; });
    EXPECT_EQ(std::ranges::count(ModelWears(*this), kWhiteTee), 0);
    EXPECT_EQ(std::ranges::count(ModelWears(*this), kScarf), 0);
    EXPECT_TRUE(IsShown(CellOf(*this, kHeartTee) + "/spriteTryOn")) << "the tee's cell marks it as worn";
    StepSeconds(1);
    Shot("worn");
}

// A tile's struck price keeps apart from the price before it and from the pill of its days, in either language: the
// hoodie is a week's 150 points less 15%.
TEST_F(Journey, MallStruckPriceStandsApartFromTheDays) {
    constexpr uint32_t kLilacHoodie = 50103;
    /// As far as two pieces of a tile's price row stand apart at the least, in pixels.
    constexpr float kApart = 10;
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        Tap(HudIcon(HUDIconEnum::hud_menu_store));
        WaitFor("ui_mall/btnBuyAll");
        Type("ui_mall/inputSearch", Engine::Localize("香芋卫衣"));
        Tap("ui_mall/btnSearch");
        WaitUntil([&] { return ShownIds(*this) == std::vector<uint32_t>{kLilacHoodie}; });
        StepSeconds(0.3);
        const std::string cell = CellOf(*this, kLilacHoodie);
        const auto rect = [&](const std::string& part) {
            return ScreenRect(*Find(cell + "/" + part).GetComponent<Engine::Frame>());
        };
        const auto text = [&](const std::string& part) {
            return *TextRect(*Find(cell + "/" + part).GetComponent<Engine::Label>());
        };
        EXPECT_EQ(Text(cell + "/labPrice"), "127");
        EXPECT_EQ(Text(cell + "/labOriginPrice"), "150");
        EXPECT_EQ(Text(cell + "/labTimeliness"), Engine::Localize("7天"));
        const Engine::Rect price = text("labPrice"), struck = text("labOriginPrice"), strike = rect("strike"),
                           pill = rect("btnTimeliness");
        EXPECT_GE(struck.x - price.Max().x, kApart);
        EXPECT_THAT(struck.x - strike.x, testing::AllOf(testing::Ge(0), testing::Le(3)))
            << "the strike spans the figure";
        EXPECT_THAT(strike.Max().x - struck.Max().x, testing::AllOf(testing::Ge(0), testing::Le(3)))
            << "the strike spans the figure";
        EXPECT_GE(pill.x - strike.Max().x, kApart) << "the strike runs into the days";
        EXPECT_GE(text("labTimeliness").x, pill.x) << "the days inside their pill";
        EXPECT_LE(text("labTimeliness").Max().x, pill.Max().x) << "the days inside their pill";
        EXPECT_LE(pill.Max().x, ScreenRect(*Find(cell).GetComponent<Engine::Frame>()).Max().x)
            << "the pill off its tile";
        Shot(language == Language::English ? "en" : "zh");
    }
}

// The row of the mall's tabs stands within the glass panel of the goods, in either language: its six tabs, as wide as
// their names, stood some 18 pixels past both of the panel's edges.
TEST_F(Journey, MallTabsStayWithinTheGoodsPanel) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        Tap(HudIcon(HUDIconEnum::hud_menu_store));
        WaitFor("ui_mall/btnBuyAll");
        StepSeconds(1);  // the panel slides in
        const Engine::Rect panel = ScreenRect(*Find("ui_mall/twPosGoods").GetComponent<Engine::Frame>());
        for (int tab = 0; tab < 6; ++tab) {
            // The tab's name, and the picture behind it that the name lies on.
            const std::vector<Engine::Label*> names = ShownLabels(fmt::format("ui_mall/mainTagManager/tab{}", tab));
            ASSERT_EQ(names.size(), 1u) << "tab " << tab;
            const Engine::Rect drawn = ScreenRect(*names[0]->GetNode().Parent()->GetComponent<Engine::Frame>());
            EXPECT_GE(drawn.x, panel.x) << "tab " << tab << " past the panel's left edge";
            EXPECT_LE(drawn.Max().x, panel.Max().x) << "tab " << tab << " past the panel's right edge";
        }
        Shot(language == Language::English ? "en" : "zh");
    }
}

}  // namespace
}  // namespace Testing
