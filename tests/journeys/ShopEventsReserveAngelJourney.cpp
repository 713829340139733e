// The reserve discount and the angel box as a player goes through them, each from its tab of the activity hub: a
// reservation paid on the payment page and, once the sale opens, the goods bought at the step of price that the
// reservations reached; the angel box bought to its day's limit, its codes, and the draw at midnight.
#include <gmock/gmock.h>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity_reservediscount.h"
#include "engine/text/Localization.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/reservediscount/ReserveDiscountView.h"
#include "features/vip/PurchaseMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/player/Wallet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "types/ActivityTypes.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using Common::CurDiscountState;
using Common::EActivityType;

constexpr uint32_t kReservation = 5401;
constexpr uint32_t kGiftBox = 2003;
constexpr uint32_t kDays = 24 * 60 * 60;

uint32_t Gems() {
    return Clients().CPlayer().RoleInfo()->GemCount;
}

CurDiscountState DiscountState() {
    const Common::DisCountInfo* info = Common::ReserveDiscountView::Info();
    return info ? info->CurState() : CurDiscountState::eOutTime;
}

/// A tab below the list's end is scrolled to, as a player would.
void OpenHubAt(Player& player, std::string_view tab) {
    player.TapText("Activities", "ui_main");
    player.WaitFor("ui_activity_hub");
    player.StepSeconds(0.5);
    if (!Shows(tab, "ui_activity_hub")) player.Drag("ui_activity_hub/mScrollView", {0, 400});
    player.TapText(tab, "ui_activity_hub");
}

void PayOnThePage(Player& player) {
    player.WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
    player.Tap("ui_sdk_payment/btnPay");
}

TEST_F(Journey, ShopEventsReserveDiscount) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::AddCurrency(game, role, Common::CurrencyType::CurrencyType_Gem, 1000);
    });
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(EActivityType::eReservationDiscount));
    constexpr const char* kWnd = "ui_activity_discount";

    // Before anyone has reserved, no step is reached and the button reserves at the recharge's price.
    OpenHubAt(*this, "Reserve & Save");
    WaitFor("ui_activity_discount/mBuyBtn");
    StepSeconds(1);
    EXPECT_EQ(DiscountState(), CurDiscountState::eCanOrder);
    EXPECT_TRUE(Shows("Reserve $0.99", kWnd));
    EXPECT_TRUE(IsShown("ui_activity_discount/stamp0/mNotGet"));
    EXPECT_FALSE(IsShown("ui_activity_discount/header")) << "in the hub, only the page's body";
    EXPECT_TRUE(Shows("Reserve & Save", "ui_activity_discount/mTitlePic")) << "the banner names the event";
    EXPECT_THAT(FlawsOnScreen(), testing::IsEmpty()) << "the hub's list is scrolled to the last events";
    Shot("reserve");

    // Paid: the reservation is booked, the count of reservations reaches the first step, the button is gone.
    Tap("ui_activity_discount/mBuyBtn");
    PayOnThePage(*this);
    WaitInRealTime([] { return Clients().CActivity().ActivityReserveDiscountData.RechargeID == kReservation; });
    WaitUntil([] { return Clients().CActivity().DiscountProcessNum == 1; });
    WaitUntil([] { return IsShown("ui_activity_discount/mStatusLabel"); });
    EXPECT_EQ(Text("ui_activity_discount/mStatusLabel"), "Reserved");
    EXPECT_FALSE(IsShown("ui_activity_discount/mBuyBtn")) << "a reservation is paid once";
    EXPECT_TRUE(IsShown("ui_activity_discount/stamp0/mCurrent"));
    EXPECT_EQ(Text("ui_activity_discount/mCostCount"), "800");
    StepSeconds(0.5);
    Shot("reserved");
    Tap("ui_activity_hub/mCloseBtn");
    WaitForGone("ui_activity_hub");

    // Three days on the sale is open to who reserved, at the first step's price.
    sandbox.Run([](Sandbox::Game& game) { game.Advance(Sandbox::SecondsToMidnight(game) + 2 * kDays + 60); });
    const Common::DisCountInfo* info = Common::ReserveDiscountView::Info();
    ASSERT_TRUE(info);
    const int64_t saleStart = info->BuyStartTime();
    WaitUntil([&] { return Clients().CPlayer().Clock().SavedServerTime() > saleStart; });
    WaitUntil([] { return Clients().CActivity().DiscountProcessNum == 1; });
    OpenHubAt(*this, "Reserve & Save");
    WaitFor("ui_activity_discount/mBuyBtn");
    StepSeconds(1);
    EXPECT_EQ(DiscountState(), CurDiscountState::eCanBuy);
    EXPECT_EQ(Text("ui_activity_discount/mReserveLabel"), "Buy");
    EXPECT_FALSE(Text("ui_activity_discount/mBuyCountDown").empty());
    Shot("sale");
    const uint32_t gems = Gems();
    const uint32_t suits = Clients().CItem().GetItemAllCount(50402) + Clients().CItem().GetItemAllCount(10402);
    Tap("ui_activity_discount/mBuyBtn");
    WaitFor("ui_item_reward/btnOk");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ReserveDiscount_Buy>().size(), 1u);
    WaitUntil([&] { return Gems() == gems - 800; });
    EXPECT_EQ(Clients().CItem().GetItemAllCount(50402) + Clients().CItem().GetItemAllCount(10402), suits + 1)
        << "the goods are in the bag";
    StepSeconds(0.5);
    Shot("bought");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_EQ(Text("ui_activity_discount/mStatusLabel"), "Bought");
    EXPECT_FALSE(IsShown("ui_activity_discount/mBuyBtn")) << "bought once";
}

// Who did not reserve finds the sale with neither a price nor a button, and the place where the button stood kept.
TEST_F(Journey, ShopEventsReserveDiscountWithoutAReservation) {
    LogIn();
    sandbox.Run([](Sandbox::Game& game) { game.Advance(Sandbox::SecondsToMidnight(game) + 2 * kDays + 60); });
    const Common::DisCountInfo* info = Common::ReserveDiscountView::Info();
    ASSERT_TRUE(info);
    const int64_t saleStart = info->BuyStartTime();
    WaitUntil([&] { return Clients().CPlayer().Clock().SavedServerTime() > saleStart; });
    OpenHubAt(*this, "Reserve & Save");
    WaitFor("ui_activity_discount/mOriginalPriceCount");
    StepSeconds(1);
    ASSERT_EQ(DiscountState(), CurDiscountState::eNoOrder);
    EXPECT_FALSE(IsShown("ui_activity_discount/mBuyBtn"));
    EXPECT_FALSE(IsShown("ui_activity_discount/mCostArea"));
    EXPECT_FALSE(IsShown("ui_activity_discount/mBuyCountDownRoot"));
    EXPECT_EQ(FindNodes("ui_activity_discount/mBuyArea").size(), 1u);
    // The state names itself, but the label keeps the visibility that it had.
    const Handle<Node> status = Find("ui_activity_discount/mBuyArea").FindDescendant("mStatusLabel");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->GetComponent<Engine::Label>()->PlainText(), "Not reserved");
    EXPECT_FALSE(IsShown(*status));
}

TEST_F(Journey, ShopEventsAngelBox) {
    LogIn();
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(EActivityType::eLuckyBox));
    const auto& box = Clients().CActivity().ActivityAngelBoxData;
    constexpr const char* kWnd = "ui_activity_angel";

    // The pool starts at its base; the box costs its recharge's price.
    OpenHubAt(*this, "Angel Box");
    WaitFor("ui_activity_angel/mBuyBtn");
    WaitUntil([this] { return Text("ui_activity_angel/mAllCountLabel") == "10000"; });
    EXPECT_EQ(Text("ui_activity_angel/mBuyBtnLabel"), "$1.99");
    // The room for the codes says what comes there before a button shows them.
    EXPECT_TRUE(Shows("Tap a button above to see your codes", "ui_activity_angel/codesHint"));
    EXPECT_TRUE(Shows("Winners this round: 1, each taking 100% of the pool", kWnd));
    StepSeconds(1);
    EXPECT_FALSE(Text("ui_activity_angel/mCountDownLabel").empty());
    Shot("box");

    // Each purchase gives the box's reward and a code, and pours into the pool, up to the day's limit of three.
    const uint32_t gifts = Clients().CItem().GetItemAllCount(kGiftBox);
    for (uint32_t bought = 1; bought <= 3; ++bought) {
        Tap("ui_activity_angel/mBuyBtn");
        PayOnThePage(*this);
        WaitInRealTime([&] { return IsShown("ui_item_reward/btnOk"); });
        EXPECT_EQ(box.m_nBuyCount, bought);
        EXPECT_EQ(box.CurrentLotteryCodeList.size(), bought);
        if (bought == 1) {
            StepSeconds(0.5);
            Shot("bought");
        }
        Tap("ui_item_reward/btnOk");
        WaitForGone("ui_item_reward");
    }
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kGiftBox), gifts + 3) << "the reward is in the bag";
    EXPECT_EQ(Text("ui_activity_angel/mAllCountLabel"), "10300");
    Tap("ui_activity_angel/mShowMyLuckyCodeBtn");
    EXPECT_TRUE(Shows(std::to_string(box.CurrentLotteryCodeList.front()), "ui_activity_angel/mMyCodeRoot"));
    StepSeconds(0.5);
    Shot("codes");
    sandbox.ForgetReceived();
    Tap("ui_activity_angel/mBuyBtn");
    WaitForText("No purchases left today");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_CheckCharge>().empty()) << "refused before it is asked";
    // The tip fades before the hub closes.
    StepSeconds(3);
    Tap("ui_activity_hub/mCloseBtn");
    WaitForGone("ui_activity_hub");

    // At midnight the day's codes are drawn: with three codes, the first tier's one code wins the whole pool.
    const std::vector<uint32_t> mine = box.CurrentLotteryCodeList;
    const uint32_t gems = Gems();
    sandbox.Run([](Sandbox::Game& game) { game.Advance(Sandbox::SecondsToMidnight(game) + 60); });
    WaitUntil([] { return Clients().CActivity().ActivityAngelBoxData.m_nBuyCount == 0; });
    OpenHubAt(*this, "Angel Box");
    WaitFor("ui_activity_angel/mBuyBtn");
    WaitUntil([] { return !Clients().CActivity().ActivityAngelBoxData.WinningCodeList.empty(); });
    EXPECT_THAT(box.LastLotteryCodeList, testing::ElementsAreArray(mine));
    ASSERT_EQ(box.WinningCodeList.size(), 1u);
    EXPECT_THAT(mine, testing::Contains(box.WinningCodeList.front()));
    WaitUntil([&] { return Gems() == gems + 10300; });
    // The player's own codes are still shown from before; now the winning ones too.
    Tap("ui_activity_angel/mShowLuckyCodeBtn");
    EXPECT_TRUE(Shows(std::to_string(mine.front()), "ui_activity_angel/mMyCodeRoot")) << "the last round's codes";
    EXPECT_TRUE(Shows(std::to_string(box.WinningCodeList.front()), "ui_activity_angel/mLuckyCodeRoot"));
    StepSeconds(0.5);
    Shot("drawn");
}

}  // namespace
}  // namespace Modules
