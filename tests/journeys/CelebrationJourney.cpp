// The celebration as a player goes through it, from the main screen's icon: the page and its buttons, an exchange of
// two units in the celebration shop through the quick-buy popup, a points-mall purchase that sells its offer out, and
// activities shown inside the page, put aside and brought back, and closed with the page, and the boss fight opened
// from its button.
#include <gmock/gmock.h>

#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "sandbox/bag/Inventory.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Overlaps.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/journeys/harness/Stranded.h"
#include "types/ActivityTypes.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using UI::UIFlag;
using UI::UIManager;

constexpr uint32_t kCoin = 1024;
constexpr uint32_t kPoint = 1025;
/// The shop's first offer, and the mall's girls' offer.
constexpr uint32_t kShopGoods = 2002;
constexpr uint32_t kMallGoods = 50402;
constexpr const char* kPage = "ui_activity_celebration";
constexpr const char* kShop = "ui_activity_celebration_mall";
constexpr const char* kMall = "ui_activity_celebration_exchange";

uint32_t Owned(uint32_t item) {
    return Clients().CItem().GetItemAllCount(item);
}

std::string In(const char* window, std::string_view path) {
    return std::string(window) + "/" + std::string(path);
}

/// The least room, in pixels, between a celebration button's title and either of its sides.
constexpr float kTitleSideRoom = 12;
/// The board behind the buttons draws a line this far within its edges, and the buttons stand clear within it.
constexpr float kBoardLine = 14;
constexpr float kBoardLineRoom = 6;

float X(UIFlag flag) {
    return UIManager::GetUIWnd(flag)->GetNode().LocalPosition().x;
}

TEST_F(Journey, ShopEventsCelebration) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::Grant(game, role, {{kCoin, 30}, {kPoint, 320}}); });
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eCelebration));
    WaitUntil([] { return Owned(kCoin) == 30 && Owned(kPoint) == 320; });

    // The main screen's icon opens the page with a button for each of its group.
    TapText("Celebration", "ui_main");
    WaitFor(In(kPage, "button6"));
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Celebration Exchange", In(kPage, "button1")));
    // Each title stands whole at its row's size, on two lines where one is too short for it.
    for (int button = 1; button <= 7; ++button) {
        const auto& title = *Find(In(kPage, fmt::format("button{}/mTitleLabel", button))).GetComponent<Engine::Label>();
        EXPECT_EQ(title.Layout().format.fontSize, title.FontSize()) << title.PlainText() << " is shrunk to fit";
        // Clear of the button's rounded sides, as a title on a tile is.
        const Engine::Rect tile = ScreenRect(*title.GetNode().Parent()->GetComponent<Engine::Frame>());
        const Engine::Rect words = *TextRect(title);
        EXPECT_GE(words.x - tile.x, kTitleSideRoom) << title.PlainText();
        EXPECT_GE(tile.Max().x - words.Max().x, kTitleSideRoom) << title.PlainText();
        const Engine::Rect board = ScreenRect(*Find(In(kPage, "mBtnGroupBg")).GetComponent<Engine::Frame>());
        EXPECT_GE(tile.x - board.x, kBoardLine + kBoardLineRoom) << title.PlainText();
        EXPECT_GE(board.Max().x - tile.Max().x, kBoardLine + kBoardLineRoom) << title.PlainText();
    }
    Shot("page");

    // The shop: two units of its first offer, 10 coins each, bring two of its goods and the gift with each.
    Tap(In(kPage, "button1"));
    WaitFor(In(kShop, "offer3"));
    StepSeconds(0.5);
    EXPECT_EQ(Text(In(kShop, "labBalance")), "30");
    EXPECT_EQ(Text(In(kShop, "offer1/mLeftCountDisLabel")), "5/5");
    Shot("shop");
    const uint32_t goods = Owned(kShopGoods);
    Tap(In(kShop, "offer1/mExchangeBtn"));
    WaitFor("ui_activity_quick_buy/mBuyBtn");
    Tap("ui_activity_quick_buy/mAddBtn");
    Tap("ui_activity_quick_buy/mAddBtn");
    Tap("ui_activity_quick_buy/mAddBtn");
    Shot("quickBuy");
    sandbox.ForgetReceived();
    Tap("ui_activity_quick_buy/mBuyBtn");
    WaitFor("ui_item_reward/btnOk");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_OnACelebrationExchange>().back().m_nCount, 3u) << "all that 30 coins pay";
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    WaitUntil([&] { return Owned(kShopGoods) == goods + 3; });
    StepSeconds(0.5);
    EXPECT_EQ(Text(In(kShop, "offer1/mLeftCountDisLabel")), "2/5");
    EXPECT_EQ(Text(In(kShop, "labBalance")), "0");
    // Without coins the offer tells the player so, and nothing is sent.
    sandbox.ForgetReceived();
    Tap(In(kShop, "offer1/mExchangeBtn"));
    WaitForText("You cannot afford that");
    EXPECT_FALSE(IsShown("ui_activity_quick_buy"));
    Shot("bought");
    Tap(In(kShop, "mCloseBtn"));
    WaitForGone(kShop);

    // The points mall: the girls' outfit sells once, and then shows as sold out after the offers still on sale.
    Tap(In(kPage, "button2"));
    WaitFor(In(kMall, "offer3"));
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown(In(kMall, "offer1"))) << "the boys' offer is not listed for a girl";
    Tap(In(kMall, "offer2/mExchangeBtn"));
    WaitFor("ui_activity_quick_buy/mBuyBtn");
    Tap("ui_activity_quick_buy/mBuyBtn");
    WaitFor("ui_item_reward/btnOk");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    WaitUntil([] { return Owned(kMallGoods) == 1; });
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown(In(kMall, "offer2/mSoltOutSign")));
    EXPECT_FALSE(IsShown(In(kMall, "offer2/mExchangeBtn")));
    EXPECT_EQ(Text(In(kMall, "labBalance")), "20");
    Shot("mall");
    Tap(In(kMall, "mCloseBtn"));
    WaitForGone(kMall);

    // An activity shown inside the page, put aside by the background's close and brought back by its button.
    Tap(In(kPage, "button5"));
    WaitFor("ui_activity_singer_party/reward4");
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown(In(kPage, "mTempBg")));
    Shot("embedded");
    Tap(In(kPage, "mTempCloseBtn"));
    StepSeconds(0.3);
    EXPECT_EQ(X(UIFlag::ui_activity_singer_party), 4000.f);
    EXPECT_FALSE(IsShown(In(kPage, "mTempBg")));
    Tap(In(kPage, "button5"));
    StepSeconds(0.3);
    EXPECT_EQ(X(UIFlag::ui_activity_singer_party), 0.f);
    Tap(In(kPage, "mTempCloseBtn"));

    // The limited buy inside the page, then the bingo: the limited buy goes aside, and the page closes both.
    Tap(In(kPage, "button3"));
    WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_activity_limit_buy); });
    StepSeconds(0.5);
    EXPECT_EQ(X(UIFlag::ui_activity_limit_buy), 0.f);
    Shot("limitBuy");
    Tap(In(kPage, "mTempCloseBtn"));
    Tap(In(kPage, "button4"));
    WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_activity_bingo); });
    StepSeconds(0.5);
    EXPECT_EQ(X(UIFlag::ui_activity_limit_buy), 4000.f);
    EXPECT_EQ(X(UIFlag::ui_activity_bingo), 0.f);
    Tap(In(kPage, "mTempCloseBtn"));

    // Closed by its own close button, the limited buy takes its background with it: the page's buttons are in reach
    // again, and the limited buy's button brings it back inside the page.
    Tap(In(kPage, "button3"));
    StepSeconds(0.3);
    Tap("ui_activity_limit_buy/btnClose");
    WaitUntil([] { return !UIManager::ContainsShowing(UIFlag::ui_activity_limit_buy); });
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown(In(kPage, "mTempBg")));
    EXPECT_TRUE(AimAt(In(kPage, "button3")).point) << AimAt(In(kPage, "button3")).obstacle;
    EXPECT_EQ(StrandedScreen(), std::nullopt);
    Shot("limitBuyClosed");
    Tap(In(kPage, "button3"));
    WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_activity_limit_buy); });
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown(In(kPage, "mTempBg")));
    EXPECT_EQ(X(UIFlag::ui_activity_limit_buy), 0.f);
    Tap(In(kPage, "mTempCloseBtn"));

    // The sign-in streak, which no other place shows, is shown inside the page too.
    Tap(In(kPage, "button7"));
    WaitUntil([] { return UIManager::ContainsShowing(UIFlag::ui_activity_continuous_checkIn); });
    StepSeconds(0.5);
    EXPECT_EQ(X(UIFlag::ui_activity_continuous_checkIn), 0.f);
    Tap(In(kPage, "mTempCloseBtn"));

    // The boss fight's button opens the fight over the page.
    Tap(In(kPage, "button6"));
    WaitFor("ui_activity_sprite_fight");
    Tap("ui_activity_sprite_fight/btnClose");
    WaitForGone("ui_activity_sprite_fight");
    Tap(In(kPage, "mCloseBtn"));
    WaitForGone(kPage);
    for (const UIFlag flag : {UIFlag::ui_activity_singer_party, UIFlag::ui_activity_limit_buy,
                              UIFlag::ui_activity_bingo, UIFlag::ui_activity_continuous_checkIn})
        EXPECT_FALSE(UIManager::ContainsShowing(flag)) << EnumName(flag) << " closed with the page";
}

/// From the main screen's celebration button, in `language`.
void OpenFlashSale(Player& player, Language language) {
    player.ChooseLanguage(language);
    player.LogIn();
    player.TapText(Localize("庆典"), "ui_main");
    player.WaitFor(In(kPage, "button3"));
    player.Tap(In(kPage, "button3"));
    player.WaitFor("ui_activity_limit_buy/offer6/mItem");
    player.StepSeconds(1.2);
}

// On the Flash Sale's tiles the sale mark stands beside the item's picture, and the item's days above the picture,
// whole: neither runs into the other, in either language.
TEST_F(Journey, ShopEventsFlashSaleKeepsItsSaleMarkBesideTheItem) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        OpenFlashSale(*this, language);
        EXPECT_TRUE(Shows(Localize("永久"), "ui_activity_limit_buy/offer6/mItem")) << "the dress's days";
        int marked = 0;
        for (const Engine::Node* offer : FindNodes("ui_activity_limit_buy/mCellRoot")[0]->Children()) {
            const Engine::Node* mark = offer->Find("mDisCount").Get();
            if (!mark || !IsShown(*mark)) continue;
            ++marked;
            const Engine::Node& tile = *offer->Find("mItem");
            const Engine::Rect sale = ScreenRect(*mark->GetComponent<Engine::Frame>());
            const Engine::Rect frame = ScreenRect(*tile.GetComponent<Engine::Frame>());
            EXPECT_FALSE(sale.Overlaps(frame)) << offer->Name();
            const Engine::Label& days = *tile.Find("labDay")->GetComponent<Engine::Label>();
            if (!days.GetNode().IsActiveInWorld()) continue;
            // The days stand whole within their tile.
            const Engine::Rect text = *TextRect(days);
            EXPECT_GE(text.x, frame.x) << offer->Name();
            EXPECT_LE(text.Max().x, frame.Max().x) << offer->Name();
        }
        EXPECT_EQ(marked, 4) << "four offers are on sale";
        EXPECT_THAT(OverlapsIn(UI::UIFlag::ui_activity_limit_buy), testing::IsEmpty());
        Shot(language == Language::English ? "en" : "zh");
    }
}

// The dress suit's quality sparkles twinkle over its picture, where its days stand above it: the days, and every other
// word on the tiles, draw over the sparkles, so that "Permanent" and 永久 read whole in every frame.
TEST_F(Journey, ShopEventsFlashSaleDrawsItsTilesWordsOverTheirSparkles) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        OpenFlashSale(*this, language);
        const Engine::Node& dress = *FindNodes("ui_activity_limit_buy/offer6/mItem")[0];
        const auto sparkles = dress.GetComponentsInTree<Engine::ParticleSystem>(Engine::Node::Inactive::Skip);
        ASSERT_FALSE(sparkles.empty()) << "the dress suit sparkles";
        const Engine::Label& days = *dress.Find("labDay")->GetComponent<Engine::Label>();
        ASSERT_TRUE(IsShown(days.GetNode()));
        const std::optional<int> daysQueue = days.GetPanel()->QueueOf(days);
        ASSERT_TRUE(daysQueue);
        for (const Engine::ParticleSystem* stars : sparkles) {
            for (const auto& material : stars->materials)
                EXPECT_LT(material->Queue(), *daysQueue) << stars->GetNode().Path();
        }
        EXPECT_THAT(TextsUnderEffectsIn(UIFlag::ui_activity_limit_buy), testing::IsEmpty());
        Shot(language == Language::English ? "en" : "zh");
    }
}

}  // namespace
}  // namespace Modules
