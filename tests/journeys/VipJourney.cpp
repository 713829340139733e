#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/PlayerMessages.h"
#include "core/module/ClientSystemManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "features/vip/ClientRecharge.h"
#include "features/vip/ClientVip.h"
#include "features/vip/PurchaseMessages.h"
#include "features/vip/RechargeCumulative.h"
#include "features/vip/VipMessages.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Modules::Network;
using namespace Common;

constexpr uint32_t kWelcomeBox = 2001;
constexpr uint32_t kSixtyGems = 1001;
constexpr int kReplyFrames = 8;

uint32_t Gems() {
    return Clients().CPlayer().RoleInfo()->GemCount;
}

TEST_F(Journey, Purchase) {
    LogIn();
    Client::ClientVip& vip = Clients().CVip();
    const uint32_t gems = Gems();

    // Cancelled on the payment page: the server's order is closed and nothing is credited.
    vip.Buy(kSixtyGems);
    WaitInRealTime([] { return IsShown("ui_sdk_payment/btnCancel"); });
    EXPECT_TRUE(Shows("60 Gems"));
    EXPECT_TRUE(Shows("$0.99"));
    Shot("page");
    Tap("ui_sdk_payment/btnCancel");
    WaitForText("Nothing was charged");
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_CancelCharge>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_CancelCharge>().back().m_nChargeID, kSixtyGems);
    EXPECT_EQ(std::tuple(Gems(), vip.HasCharged, vip.tempChargeID), std::tuple(gems, false, 0u));

    // Paid: the store tells the game server, whose push credits the gems and closes the order.
    vip.Buy(kSixtyGems);
    WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
    Tap("ui_sdk_payment/btnPay");
    WaitInRealTime([&] { return Gems() == gems + 120; });
    WaitFor("ui_item_reward");
    EXPECT_EQ(std::tuple(vip.HasCharged, vip.tempChargeID, vip.tempOrderID), std::tuple(true, 0u, std::string()));
    Shot("paid");

    // The platform's late word of a cancel asks nothing of the server once the order is paid.
    vip.SendCancelCharge();
    Step(kReplyFrames);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_CancelCharge>().size(), 1u);

    vip.Buy(9999);
    WaitForText("There is no such product");
    EXPECT_FALSE(IsShown("ui_sdk_payment"));
}

// The store's page names what is bought in the player's language, gems by their count and the rest by their names.
TEST_F(Journey, ThePaymentPageNamesTheProductInTheClientsLanguage) {
    constexpr uint32_t kSilverCard = 2001;
    ChooseLanguage(Language::Chinese);
    LogIn();
    for (const auto& [product, name] : {std::pair{kSixtyGems, "钻石 60个"}, std::pair{kSilverCard, "白银月卡"}}) {
        Clients().CVip().Buy(product);
        WaitInRealTime([] { return IsShown("ui_sdk_payment/btnCancel"); });
        EXPECT_EQ(Text("ui_sdk_payment/labProduct"), name);
        Tap("ui_sdk_payment/btnCancel");
        WaitForGone("ui_sdk_payment");
        WaitUntil([] { return Clients().CVip().tempChargeID == 0; });
    }
}

// A second buy, begun while the first is still on its way to its page or on it, replaces the first: the page is the
// second's, and paying it pays the second, whose order no word of the first one's end cancels.
TEST_F(Journey, ANewerPurchaseReplacesOneStillOnItsWay) {
    constexpr uint32_t kThreeHundredGems = 1002;
    LogIn();
    Client::ClientVip& vip = Clients().CVip();
    for (const bool firstPageShown : {false, true}) {
        SCOPED_TRACE(firstPageShown ? "the first on its page" : "the first on its way");
        const uint32_t gems = Gems();
        vip.Buy(kSixtyGems);
        if (firstPageShown) {
            WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
            ASSERT_EQ(Text("ui_sdk_payment/labProduct"), "60 Gems");
        } else {
            WaitUntil([&] { return !vip.tempOrderID.empty(); });
        }
        vip.Buy(kThreeHundredGems);
        WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay") && Shows("300 Gems", "ui_sdk_payment"); });
        StepSeconds(1);
        EXPECT_EQ(Text("ui_sdk_payment/labProduct"), "300 Gems");
        Tap("ui_sdk_payment/btnPay");
        WaitInRealTime([&] { return Gems() > gems; });
        EXPECT_EQ(Gems(), gems + (firstPageShown ? 315u : 600u));
        EXPECT_FALSE(IsShown("ui_message_box")) << Text("ui_message_box/Root/frame/body/stack 1/Content");
        EXPECT_TRUE(sandbox.Received<GameMsg_C2S_CancelCharge>().empty());
        WaitInRealTime([] { return IsShown("ui_item_reward/btnOk"); });
        while (IsShown("ui_item_reward/btnOk")) Tap("ui_item_reward/btnOk");
    }
}

/// Pays on the payment page that a buy button has opened.
void PayOnThePage(Player& player) {
    player.WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
    player.Tap("ui_sdk_payment/btnPay");
}

// A gem tier brings what its tile promises, the gems and the bonus that it shows: the first purchase's bonus, then the
// bonus of every later one.
TEST_F(Journey, AGemTierBringsWhatItsTilePromises) {
    constexpr uint32_t kThreeHundredGems = 1002;
    const std::string tile = fmt::format("ui_vip/chargePage/{}/", kThreeHundredGems);
    LogIn();
    Tap("31_hud_charge");
    for (const auto& [bonus, promised] : {std::pair{"Bonus  300", 600u}, std::pair{"Bonus  15", 315u}}) {
        WaitFor(tile + "mChargeBtn");
        EXPECT_EQ(Text(tile + "mDiamondCount"), "300 Gems");
        EXPECT_EQ(Text(tile + "mAddCount"), bonus);
        const uint32_t gems = Gems();
        Tap(tile + "mChargeBtn");
        PayOnThePage(*this);
        WaitInRealTime([] { return IsShown("ui_item_reward/btnOk"); });
        EXPECT_EQ(Gems(), gems + promised);
        EXPECT_TRUE(Shows(fmt::format("x{}", promised), "ui_item_reward"));
        Shot(fmt::format("bought {}", promised));
        while (IsShown("ui_item_reward/btnOk")) Tap("ui_item_reward/btnOk");
    }
}

TEST_F(Journey, Recharge) {
    LogIn();
    Client::ClientVip& vip = Clients().CVip();
    const uint32_t gems = Gems();

    Tap("31_hud_charge");
    WaitFor("ui_vip/chargePage/1001/mChargeBtn");
    EXPECT_TRUE(IsShown("ui_vip/chargePage/1001/mFirstChargeGroup"));
    EXPECT_TRUE(Shows("First Buy", "ui_vip/chargePage/1001/mFirstChargeGroup"));
    Shot("tiers");

    // A payment cancelled on the page changes nothing.
    Tap("ui_vip/chargePage/1002/mChargeBtn");
    WaitInRealTime([] { return IsShown("ui_sdk_payment/btnCancel"); });
    Tap("ui_sdk_payment/btnCancel");
    WaitForText("Nothing was charged");
    EXPECT_EQ(std::tuple(Gems(), vip.HasCharged, vip.VipLevel), std::tuple(gems, false, 0));
    StepSeconds(4);

    // The first purchase of a tier brings its bonus, raises the VIP level and opens the first recharge's gift.
    Tap("ui_vip/chargePage/1001/mChargeBtn");
    PayOnThePage(*this);
    WaitInRealTime([&] { return Gems() == gems + 120; });
    Tap("ui_item_reward/btnOk");
    WaitUntil([&] { return vip.VipLevel == 1; });
    EXPECT_FALSE(IsShown("ui_vip/chargePage/1001/mFirstChargeGroup")) << "the tier's cell is redrawn as bought";
    // The reward that waits now is marked on the corner of its tab, and not beside it.
    WaitFor("ui_vip/mTagManager/tab4/icon");
    const Engine::Rect tab = ScreenRect(*Find("ui_vip/mTagManager/tab4/5").GetComponent<Engine::Frame>());
    const Engine::Vec2 dot = ScreenCenter(Find("ui_vip/mTagManager/tab4/icon"));
    EXPECT_TRUE(tab.Contains(dot)) << dot.x << ", " << dot.y;
    EXPECT_GT(dot.x, tab.Center().x);
    Shot("bought");

    // The gems bought count towards the cumulative recharge, whose first reward can now be taken.
    Tap("ui_vip/mTagManager/5");
    WaitFor("ui_vip/cumulativePage/1/mReceiveBtn");
    EXPECT_EQ(Text("ui_vip/cumulativePage/mCurRechargeCount"), "60");
    EXPECT_EQ(Text("ui_vip/cumulativePage/1/mBtnLabel"), "Claim");
    EXPECT_EQ(Text("ui_vip/cumulativePage/2/mBtnLabel"), "Top Up");
    Tap("ui_vip/cumulativePage/1/mReceiveBtn");
    WaitFor("ui_item_reward/btnOk");
    Tap("ui_item_reward/btnOk");
    WaitForText(Localize("已获得"));
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_GetRechargeCumulativeReward>().back().m_nRewardID, 1);
    WaitFor("ui_vip/characterCpCtrl");
    Shot("cumulative");
    Tap("ui_vip/cumulativePage/2/mReceiveBtn");
    WaitFor("ui_vip/chargePage/1001/mChargeBtn");

    Tap("ui_vip/mTagManager/1");
    WaitFor("ui_vip/vipPage/ReciveBtn");
    WaitForText("VIP 1 Privileges");
    EXPECT_TRUE(Shows("Mint name colour"));
    Tap("ui_vip/vipPage/ReciveBtn");
    WaitFor("ui_item_reward/btnOk");
    Tap("ui_item_reward/btnOk");
    EXPECT_EQ(vip.LevelRewardListType(1), GetRewardState::HasGot);
    Shot("privileges");

    // A month card bought gives its purchase reward, then its first daily reward.
    Tap("ui_vip/mTagManager/2");
    WaitFor("ui_vip/monthCard1/MonthCardBtn");
    Tap("ui_vip/monthCard1/MonthCardBtn");
    PayOnThePage(*this);
    WaitInRealTime([&] { return vip.MonthCardInfoDic.contains(1); });
    WaitForText("days left");
    while (IsShown("ui_item_reward/btnOk")) Tap("ui_item_reward/btnOk");
    Tap("ui_vip/monthCard1/MonthCardBtn");
    WaitFor("ui_item_reward/btnOk");
    Tap("ui_item_reward/btnOk");
    WaitForText("Already claimed");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_CancelCharge>().size(), 1u) << "only the payment cancelled on its page";
    Shot("month_card");

    // A daily offer bought once is sold out for the day.
    Tap("ui_vip/mTagManager/3");
    WaitFor("ui_vip/limitGiftPage/1/mBuyBtn");
    EXPECT_EQ(Text("ui_vip/limitGiftPage/1/mLeftCountLab"), "Daily limit:1");
    Tap("ui_vip/limitGiftPage/1/mBuyBtn");
    PayOnThePage(*this);
    WaitInRealTime([] { return IsShown("ui_item_reward/btnOk"); });
    Tap("ui_item_reward/btnOk");
    WaitUntil([&] { return Text("ui_vip/limitGiftPage/1/mLeftCountLab") == "Daily limit:0"; });
    const size_t checks = sandbox.Received<GameMsg_C2S_CheckCharge>().size();
    Tap("ui_vip/limitGiftPage/1/mBuyBtn");
    Step(kReplyFrames);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_CheckCharge>().size(), checks) << "a sold-out offer is not bought";
    Shot("offer");
    Tap("ui_vip/btnClose");

    // The first recharge's gift, taken once.
    Tap("30_hud_first_recharge");
    WaitForText(Localize("领取奖励"));
    Tap("ui_first_recharge/ConfirmBtn");
    WaitFor("ui_item_reward/btnOk");
    Tap("ui_item_reward/btnOk");
    WaitForText(Localize("已获得"));
    EXPECT_EQ(vip.CurType(), FirstRechargeType::Close);
    Shot("first_recharge");
}

TEST_F(Journey, ContinuousRecharge) {
    // The sample's continuous recharge began two days ago, so today is its day 3, whose tasks are 5 and 6.
    LogIn();
    UIManager::ShowUISync(UIFlag::ui_activity_continuous_recharge);
    Step(60);  // the day cells come one a frame, and their tasks one a frame after them
    // Each day's numeral and its "Day N" stand within its round badge, lit or not.
    for (const char* day : {"1", "2", "3", "4"}) {
        const std::string cell = std::string("ui_activity_continuous_recharge/") + day;
        const Engine::Node& badge = Find(cell + (IsShown(cell + "/mTagOn") ? "/mTagOn" : "/mTagOff"));
        const Engine::Rect round = ScreenRect(*badge.GetComponent<Engine::Frame>());
        for (const char* label : {"/mDayLabel", "/mDayDis"}) {
            const std::optional<Engine::Rect> text = TextRect(*Find(cell + label).GetComponent<Engine::Label>());
            ASSERT_TRUE(text) << cell << label;
            EXPECT_TRUE(round.Contains(text->Min()) && round.Contains(text->Max()))
                << cell << label << ": " << testing::PrintToString(*text) << " in " << testing::PrintToString(round);
        }
    }
    Drag("ui_activity_continuous_recharge/taskView", {0, 240});
    EXPECT_FALSE(IsShown("ui_activity_continuous_recharge/1/1/mBtnGoCharge")) << "a past day's task is out of reach";
    EXPECT_TRUE(IsShown("ui_activity_continuous_recharge/mCumulativeRechargeArea/mBtnGoCharge"));
    Shot("before");
    // The streak's reward, as its preview shows it: no currency in it is said to last for ever.
    Tap("ui_activity_continuous_recharge/mDisplayRewardBtn");
    WaitFor("ui_reward_preview/item0/labName");
    EXPECT_FALSE(Shows("Permanent", "ui_reward_preview"));
    Shot("streak reward");
    Tap("ui_reward_preview/btnClose");
    WaitForGone("ui_reward_preview");

    Tap("ui_activity_continuous_recharge/3/5/mBtnGoCharge");
    WaitFor("ui_vip/chargePage/1001/mChargeBtn");
    Tap("ui_vip/chargePage/1001/mChargeBtn");
    PayOnThePage(*this);
    WaitInRealTime([] { return IsShown("ui_item_reward/btnOk"); });
    Tap("ui_item_reward/btnOk");
    Tap("ui_vip/btnClose");
    ASSERT_TRUE(IsShown("ui_activity_continuous_recharge")) << "the window is back as it was left";

    // The update push has made today count: today's 60-gem task and the one-day reward can be taken.
    Tap("ui_activity_continuous_recharge/3/5/mBtnGetReward");
    WaitFor("ui_item_reward/btnOk");
    Tap("ui_item_reward/btnOk");
    WaitFor("ui_activity_continuous_recharge/3/5/mReceivedTag");
    EXPECT_TRUE(IsShown("ui_activity_continuous_recharge/3/6/mBtnGoCharge")) << "the 300-gem task is not reached";
    Tap("ui_activity_continuous_recharge/mCumulativeRechargeArea/mBtnGetReward");
    WaitFor("ui_item_reward/btnOk");
    Tap("ui_item_reward/btnOk");
    const auto& record = Clients().CRecharge().ActivityKeepRechargeData;
    EXPECT_EQ(std::tuple(record.m_nAccumDays, record.m_nGotAccumDays, record.m_nKeepDays), std::tuple(1, 1, 1));
    EXPECT_TRUE(Shows("Days running so far: [FFE00F]1[-]") || Shows("Days running so far: 1"));
    Shot("claimed");

    // The same gems count towards the cumulative recharge, whose window the main screen offers.
    Tap("ui_activity_continuous_recharge/btnClose");
    Tap("34_hud_recharge_cumulative");
    WaitFor("ui_cumulative_recharge/1/mReceiveBtn");
    Tap("ui_cumulative_recharge/1/mReceiveBtn");
    WaitFor("ui_item_reward/btnOk");
    Tap("ui_item_reward/btnOk");
    WaitUntil([&] { return Text("ui_cumulative_recharge/1/mBtnLabel") == Localize("已获得"); });
    // The outfits of the activity's picture field are the couple beside the rewards, as on the VIP window's page, and
    // the time left goes down once a second.
    WaitFor("ui_cumulative_recharge/characterCpCtrl");
    EXPECT_FALSE(IsShown("ui_cumulative_recharge/mDisplayPic"));
    const std::string left = Text("ui_cumulative_recharge/mCountDown");
    EXPECT_FALSE(left.empty());
    StepSeconds(1);
    EXPECT_NE(Text("ui_cumulative_recharge/mCountDown"), left);
    Shot("cumulative_window");
}

TEST_F(Journey, GiftCode) {
    LogIn();
    UIManager::ShowUISync(UIFlag::ui_setting);
    Tap("ui_setting/btnCDKey");
    WaitFor("ui_cdkey/btnExchange");
    EXPECT_FALSE(IsShown("ui_cdkey/errorTips"));
    Type("ui_cdkey/input", "nonsense");
    Tap("ui_cdkey/btnExchange");
    WaitForText("That code is not valid");
    WaitFor("ui_cdkey/errorTips");
    Shot("refused");

    const uint32_t boxes = Clients().CItem().GetItemAllCount(kWelcomeBox);
    Type("ui_cdkey/input", "WELCOME");
    Tap("ui_cdkey/btnExchange");
    WaitFor("ui_item_reward");
    EXPECT_FALSE(IsShown("ui_cdkey/errorTips"));
    WaitUntil([&] { return Clients().CItem().GetItemAllCount(kWelcomeBox) == boxes + 1; });
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ExchangeGiftCode>().back().m_strGiftCode, "WELCOME");
    Shot("rewarded");

    // A code is good once for each role.
    Tap("ui_item_reward/btnOk");
    Tap("ui_cdkey/btnExchange");
    WaitForText("You have already used that code");
    WaitFor("ui_cdkey/errorTips");
    EXPECT_EQ(Clients().CItem().GetItemAllCount(kWelcomeBox), boxes + 1);
}

}  // namespace
}  // namespace Testing
