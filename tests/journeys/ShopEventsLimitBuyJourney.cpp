// The limited buy as a player goes through it from the activity hub: a per-day offer bought to its limit in one quick
// buy and the server's refusal of one more, a per-period offer bought with a typed count, an offer that the player
// cannot afford, an exchange paid in gold, and an offer of her sex that sells once. Each purchase brings its goods into
// the bag.
#include <gmock/gmock.h>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "features/activity/ui/UI_ActivityQuickBuyWnd.h"
#include "sandbox/player/Wallet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::Network;
using UI::BuyData;
using UI::UIFlag;

constexpr const char* kWnd = "ui_activity_limit_buy";
constexpr const char* kQuickBuy = "ui_activity_quick_buy";
constexpr uint32_t kSerum = 1005, kSurpriseBox = 2002, kHorn = 1001, kDress = 50402;

std::string Offer(int id, std::string_view part) {
    return fmt::format("{}/offer{}/{}", kWnd, id, part);
}

std::string InQuickBuy(std::string_view part) {
    return fmt::format("{}/{}", kQuickBuy, part);
}

uint32_t Owned(uint32_t item) {
    return Clients().CItem().GetItemAllCount(item);
}

uint32_t Gems() {
    return Clients().CPlayer().RoleInfo()->GemCount;
}

/// The flash sale once it has written its time left, which it first does a second after it is ready.
const Exhibit kFlashSale(UIFlag::ui_activity_limit_buy, [](Player& player) {
    UI::UIManager::ShowUISync(UIFlag::ui_activity_limit_buy);
    player.WaitUntil([] { return !ShownTexts("ui_activity_limit_buy/mLabelCountDown").empty(); });
});

const Exhibit kQuickBuyOffer(UIFlag::ui_activity_quick_buy, [](Player&) {
    BuyData data;
    data.TargetItem = {kSerum, 5};
    data.CostItem = {3, 30};
    data.LeftCount = 3;
    data.MaxCount = 3;
    data.CurCanBuy = 3;
    data.MinCount = 1;
    data.IsLimit = true;
    UI::UI_ActivityQuickBuyWnd::CreateUI(data);
});

}  // namespace

TEST_F(Journey, ShopEventsLimitBuy) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::AddCurrency(game, role, Common::CurrencyType::CurrencyType_Gem, 500);
    });
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eLimitbuy));
    WaitUntil([] { return Gems() >= 500; });
    const uint32_t gems = Gems();
    const uint32_t serum = Owned(kSerum), boxes = Owned(kSurpriseBox);

    // The hub's tab opens the sale: four offers, each with what is left of its limit.
    TapText("Activities", "ui_main");
    WaitFor("ui_activity_hub");
    TapText("Flash Sale", "ui_activity_hub");
    WaitFor(Offer(4, "mExchangeBtn"));
    StepSeconds(1.2);
    EXPECT_EQ(Text(Offer(1, "mLeftCountDisLabel")), "3/3");
    EXPECT_TRUE(IsShown(Offer(1, "mDisCount"))) << "an offer with a former price is on sale";
    EXPECT_FALSE(IsShown(Offer(4, "mDisCount")));
    EXPECT_FALSE(Text(std::string(kWnd) + "/mLabelCountDown").empty()) << "the time left shows after a second";
    Shot("offers");

    // The celebration's shops answer with the same event and show their own rewards: the sale shows none of theirs.
    Events().FireNow(nullptr, Event::GetOnLimitBuyExchangeResEventArgs::Create(
                                  ItemInfo{kHorn, 1}, uint8_t(1), Common::EActivityType::eCelebrationExchange));
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown("ui_item_reward"));

    // The per-day offer to its limit at once: the maximum is what is left, three, at 30 gems each.
    Tap(Offer(1, "mExchangeBtn"));
    WaitFor(InQuickBuy("mBuyBtn"));
    EXPECT_EQ(Text(InQuickBuy("mStockDis")), "3/3");
    Tap(InQuickBuy("mMaxBtn"));
    EXPECT_EQ(Text(InQuickBuy("mCountRoot/mInPut")), "3");
    EXPECT_EQ(Text(InQuickBuy("mCostItemDisPlay/labCost")), "90");
    Shot("quick buy");
    sandbox.ForgetReceived();
    Tap(InQuickBuy("mBuyBtn"));
    WaitFor("ui_item_reward/btnOk");
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_OnLimitBuyExchange>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_OnLimitBuyExchange>().back().m_nCount, 3u);
    WaitUntil([&] { return Owned(kSerum) == serum + 15 && Gems() == gems - 90; });
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(IsShown(Offer(1, "mSoltOutSign")));
    EXPECT_FALSE(IsShown(Offer(1, "mExchangeBtn"))) << "a sold-out offer cannot be tapped";
    EXPECT_EQ(Text(Offer(1, "mLeftCountDisLabel")), "0/3");
    Shot("sold out");

    // One more is the server's to refuse, and nothing changes hands.
    Clients().CActivity().SendGetOnLimitBuyExchange(1, 1);
    WaitForText("You have bought as many as allowed");
    EXPECT_EQ(Owned(kSerum), serum + 15);
    EXPECT_FALSE(IsShown("ui_item_reward"));
    WaitForGone("ui_message_tips");

    // A typed count: two surprise boxes of the per-period offer for 120 gems.
    Tap(Offer(2, "mExchangeBtn"));
    WaitFor(InQuickBuy("mBuyBtn"));
    Type(InQuickBuy("mCountRoot/mInPut"), "2");
    EXPECT_EQ(Text(InQuickBuy("mCostItemDisPlay/labCost")), "120");
    Tap(InQuickBuy("mBuyBtn"));
    WaitFor("ui_item_reward/btnOk");
    WaitUntil([&] { return Owned(kSurpriseBox) == boxes + 2 && Gems() == gems - 210; });
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_EQ(Text(Offer(2, "mLeftCountDisLabel")), "3/5");

    // Without the gems for the gift box the tap says so, and no popup opens.
    sandbox.Run([&](Sandbox::Game& game) {
        Sandbox::Role& role = *game.GetStore().FindRole(Clients().CPlayer().RoleInfo()->RoleID);
        ASSERT_TRUE(Sandbox::SpendCurrency(game, role, Common::CurrencyType::CurrencyType_Gem, Gems() - 100));
    });
    WaitUntil([] { return Gems() == 100; });
    Tap(Offer(3, "mExchangeBtn"));
    WaitFor("ui_message_tips");
    EXPECT_FALSE(IsShown(kQuickBuy));
    WaitForGone("ui_message_tips");

    // Ten horns for 5000 gold each: one unit, the popup's start.
    const uint32_t horns = Owned(kHorn);
    Tap(Offer(4, "mExchangeBtn"));
    WaitFor(InQuickBuy("mBuyBtn"));
    EXPECT_EQ(Text(InQuickBuy("mCountRoot/mInPut")), "1");
    Tap(InQuickBuy("mBuyBtn"));
    WaitFor("ui_item_reward/btnOk");
    WaitUntil([&] { return Owned(kHorn) == horns + 10; });
    Shot("horns");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_EQ(Text(Offer(4, "mLeftCountDisLabel")), "9/10");

    // Below the first row, the once-only offer of her sex: the list scrolls to it, and one purchase sells it out,
    // whatever is left of its limit. The boy's offer has no cell.
    EXPECT_FALSE(IsShown(std::string(kWnd) + "/offer5"));
    Drag(Offer(4, "mItem"), {0, 200});
    StepSeconds(0.5);
    const uint32_t dresses = Owned(kDress);
    Tap(Offer(6, "mExchangeBtn"));
    WaitFor(InQuickBuy("mBuyBtn"));
    Tap(InQuickBuy("mBuyBtn"));
    WaitFor("ui_item_reward/btnOk");
    WaitUntil([&] { return Owned(kDress) == dresses + 1 && Gems() == 20; });
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(IsShown(Offer(6, "mSoltOutSign")));
    EXPECT_EQ(Text(Offer(6, "mLeftCountDisLabel")), "1/1");
    Shot("once");
    Tap("ui_activity_hub/mCloseBtn");
    WaitForGone(kWnd);
}

// An offer's former price is struck through, the line sized to its figure and clear of the price, so that the two
// figures never read as two prices; an offer without one shows neither.
TEST_F(Journey, ShopEventsLimitBuyStrikesTheFormerPrice) {
    /// As far as the price and the struck figure stand apart at the least, in pixels.
    constexpr float kApart = 10;
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        TapText(Engine::Localize("活动中心"), "ui_main");
        WaitFor("ui_activity_hub");
        TapText(Engine::Localize("限时抢购"), "ui_activity_hub");
        WaitFor(Offer(4, "mExchangeBtn"));
        StepSeconds(0.3);
        const auto rect = [&](std::string_view part) {
            return ScreenRect(*Find(Offer(1, part)).GetComponent<Engine::Frame>());
        };
        const auto text = [&](std::string_view part) {
            return *TextRect(*Find(Offer(1, part)).GetComponent<Engine::Label>());
        };
        EXPECT_EQ(Text(Offer(1, "mItemPriceDisPlay/labPrice")), "30");
        EXPECT_EQ(Text(Offer(1, "mOldPriceLable")), "50");
        const Engine::Rect price = text("mItemPriceDisPlay/labPrice"), struck = text("mOldPriceLable"),
                           strike = rect("mOldPriceStrike");
        EXPECT_GE(struck.x - price.Max().x, kApart);
        EXPECT_THAT(struck.x - strike.x, testing::AllOf(testing::Ge(0), testing::Le(3)))
            << "the strike spans the figure";
        EXPECT_THAT(strike.Max().x - struck.Max().x, testing::AllOf(testing::Ge(0), testing::Le(3)))
            << "the strike spans the figure";
        EXPECT_THAT(strike.Center().y - struck.Center().y, testing::AllOf(testing::Ge(-3), testing::Le(3)))
            << "the strike runs through the figure";
        EXPECT_FALSE(IsShown(Offer(4, "mOldPriceLable")));
        EXPECT_FALSE(IsShown(Offer(4, "mOldPriceStrike"))) << "no former price, nothing struck";
        Shot(language == Language::English ? "en" : "zh");
    }
}

}  // namespace Testing
