// The pyramid and the boss fight as a player goes through them from the activity hub: a draw with its roll, the last
// draw with its reward in the bag, the reset, a gift pack paid on the payment page; an attack with its result, and a
// step's reward taken once the boss's blood has fallen to it.
#include <gmock/gmock.h>

#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/boss/BossMessages.h"
#include "features/activity/pyramid/PyramidMessages.h"
#include "features/activity/pyramid/PyramidView.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/Boss.h"
#include "sandbox/activity/records/Pyramid.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Wallet.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "types/ActivityTypes.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;

constexpr uint32_t kKey = 1023;
constexpr uint32_t kPyramid = 8;
constexpr uint32_t kBoss = 22;
/// The sample pyramid's slot 5 holds a surprise box, and the boss's first step three serums.
constexpr uint32_t kLastSlot = 5;
constexpr uint32_t kSurpriseBox = 2002;
constexpr uint32_t kSerum = 1005;
constexpr const char* kPyramidWnd = "ui_activity_pyramid";
constexpr const char* kBossWnd = "ui_activity_sprite_fight";

uint32_t Owned(uint32_t item) {
    return Clients().CItem().GetItemAllCount(item);
}

std::string In(std::string_view window, std::string_view path) {
    return std::string(window) + "/" + std::string(path);
}

const ActivityPyramid& Pyramid() {
    return Clients().CActivity().ActivityPyramidData;
}

void OpenFromHub(Journey& journey, const char* tab) {
    journey.TapText("Activities", "ui_main");
    journey.WaitFor("ui_activity_hub");
    // A tab below the list's end is scrolled up into view first.
    journey.StepSeconds(0.5);
    if (!Shows(tab, "ui_activity_hub")) journey.Drag("ui_activity_hub/mScrollView", {0, 400});
    journey.TapText(tab, "ui_activity_hub");
}

TEST_F(Journey, ShopEventsPyramid) {
    const uint32_t me = LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::Grant(game, role, {{kKey, 12}});
        Sandbox::AddCurrency(game, role, Common::CurrencyType::CurrencyType_Gem, 500);
    });
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::ePyramid));
    WaitUntil([] { return Owned(kKey) == 12; });

    OpenFromHub(*this, "Pyramid");
    WaitFor(In(kPyramidWnd, "slot9/mItem"));
    StepSeconds(1);
    EXPECT_TRUE(Shows("12/1", kPyramidWnd)) << "the keys held against the first price";
    EXPECT_EQ(Text(In(kPyramidWnd, "mLabelDraw")), "Draw");
    Shot("pyramid");

    // A draw rolls over the nine slots left, ignores taps meanwhile, and then shows the slot won.
    Tap(In(kPyramidWnd, "mExchangeBtn"));
    StepSeconds(0.7);
    Shot("roll");
    Tap(In(kPyramidWnd, "mExchangeBtn"));
    WaitFor("ui_item_reward/btnOk");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ActivityPyramid_Draw>().size(), 1u) << "no draw during the roll";
    ASSERT_EQ(Pyramid().CurReceivedPos.size(), 1u);
    const uint32_t won = Pyramid().CurReceivedPos.back();
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(IsShown(In(kPyramidWnd, "slot" + std::to_string(won) + "/mReceivedTag")));
    EXPECT_TRUE(Shows("11/1", kPyramidWnd)) << "the second draw costs one key too";
    Tap("ui_activity_hub/mCloseBtn");
    WaitForGone(kPyramidWnd);

    // Nine won and one left: the new list closes the hub; the last draw costs the tenth price and needs no roll.
    sandbox.Run([me](Sandbox::Game& game) {
        Sandbox::PyramidState& state = Sandbox::PyramidOf(*game.GetStore().FindRole(me), kPyramid);
        state.draws = 9;
        state.won = 0x3ff & ~(1u << kLastSlot);
        Sandbox::SendAllActivities(*game.SessionOf(me));
    });
    WaitUntil([] { return Pyramid().m_nDrawCount == 9; });
    OpenFromHub(*this, "Pyramid");
    WaitFor(In(kPyramidWnd, "slot9/mReceivedTag"));
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("11/6", kPyramidWnd));
    const uint32_t boxes = Owned(kSurpriseBox);
    Tap(In(kPyramidWnd, "mExchangeBtn"));
    WaitFor("ui_item_reward/btnOk");
    WaitUntil([&] { return Owned(kSurpriseBox) == boxes + 1; });
    EXPECT_EQ(Owned(kKey), 5u);
    Shot("last draw");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");

    // All is won and the pyramid may be reset: the button says so, and the reset clears every mark.
    EXPECT_EQ(Text(In(kPyramidWnd, "mLabelDraw")), "Reset");
    EXPECT_FALSE(IsShown(In(kPyramidWnd, "mCostArea")));
    Tap(In(kPyramidWnd, "mExchangeBtn"));
    WaitUntil([] { return Pyramid().m_nDrawCount == 0; });
    StepSeconds(0.3);
    EXPECT_EQ(Text(In(kPyramidWnd, "mLabelDraw")), "Draw");
    EXPECT_TRUE(Shows("5/1", kPyramidWnd));
    EXPECT_FALSE(IsShown(In(kPyramidWnd, "slot5/mReceivedTag")));
    Shot("reset");

    // A gift pack is paid on the payment page; its keys arrive, and one purchase fewer is left.
    Tap(In(kPyramidWnd, "mGiftBtn"));
    WaitFor(In(kPyramidWnd, "gift1/mBtnCharge"));
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Purchases left: 3", In(kPyramidWnd, "gift1")));
    EXPECT_FALSE(IsShown(In(kPyramidWnd, "gift2/mLimitBuyCount"))) << "a gift without a limit";
    Shot("gifts");
    Tap(In(kPyramidWnd, "gift1/mBtnCharge"));
    WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
    Tap("ui_sdk_payment/btnPay");
    WaitInRealTime([] { return IsShown("ui_item_reward/btnOk"); });
    WaitUntil([] { return Owned(kKey) == 5 + 3; });
    StepSeconds(1);
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(Shows("Purchases left: 2", In(kPyramidWnd, "gift1")));
    Shot("bought");
    Tap(In(kPyramidWnd, "mBtnClose"));
    StepSeconds(0.3);

    // Without a key nothing is sent: quick buy offers the key that is missing, and the price shows it once bought.
    sandbox.Run([me](Sandbox::Game& game) {
        Sandbox::Role& role = *game.GetStore().FindRole(me);
        ASSERT_TRUE(Sandbox::Take(game, role, {{kKey, Sandbox::CountOf(role, kKey)}}));
    });
    WaitUntil([] { return Owned(kKey) == 0; });
    sandbox.ForgetReceived();
    Tap(In(kPyramidWnd, "mExchangeBtn"));
    WaitFor("ui_quick_buy/btnBuy");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_ActivityPyramid_Draw>().empty()) << "refused before it is sent";
    Shot("quick buy");
    Tap("ui_quick_buy/btnBuy");
    WaitUntil([] { return !IsShown("ui_quick_buy") || IsShown("ui_quick_buy/buyTips/btnOk"); });
    if (IsShown("ui_quick_buy/buyTips/btnOk")) Tap("ui_quick_buy/buyTips/btnOk");
    WaitUntil([] { return Owned(kKey) == 1; });
    WaitUntil([] { return Shows("1/1", kPyramidWnd); });
}

TEST_F(Journey, ShopEventsBoss) {
    LogIn([](Sandbox::Game& game, Sandbox::Role&) { Sandbox::BossBloodOf(game, kBoss) = 81000; });
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eFightSprite));
    WaitUntil([] { return Clients().CActivity().ActivityBossData.HasBlood; });

    OpenFromHub(*this, "Boss Fight");
    WaitFor(In(kBossWnd, "step3/mItem"));
    StepSeconds(1);
    EXPECT_TRUE(Shows("81%", kBossWnd)) << "the blood left";
    EXPECT_TRUE(Shows("Attacks left: 3/3", kBossWnd));
    EXPECT_FALSE(IsShown(In(kBossWnd, "step1/mReceiveBtn"))) << "80% is not reached yet";
    Shot("boss");

    // A fireball, asked first; its result shows for three seconds, during which the spells do nothing.
    Tap(In(kBossWnd, "mBtnFire"));
    WaitFor("ui_message_box/BtnOK");
    Tap("ui_message_box/BtnOK");
    WaitUntil([] { return Clients().CActivity().ActivityBossData.m_nTotalAttackCount == 1; });
    StepSeconds(0.4);
    EXPECT_EQ(FindNodes(In(kBossWnd, "JieSuan(Clone)/WIN")).size() +
                  FindNodes(In(kBossWnd, "JieSuan(Clone)/TIE")).size() +
                  FindNodes(In(kBossWnd, "JieSuan(Clone)/LOSS")).size(),
              1u)
        << "one result shows";
    Shot("attack");
    Tap(In(kBossWnd, "mBtnWater"));
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown("ui_message_box")) << "no second attack while the result shows";
    StepSeconds(3);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_OnActivityBossAttack>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_OnActivityBossAttack>().back().m_nAttackType, 0);
    EXPECT_TRUE(Shows("Attacks left: 2/3", kBossWnd));

    // The blood has fallen below the first step, which the player, having attacked, may take once.
    WaitFor(In(kBossWnd, "step1/mReceiveBtn"));
    const uint32_t serums = Owned(kSerum);
    Tap(In(kBossWnd, "step1/mReceiveBtn"));
    WaitFor("ui_item_reward/btnOk");
    WaitUntil([&] { return Owned(kSerum) == serums + 3; });
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(IsShown(In(kBossWnd, "step1/mReceivedTag")));
    EXPECT_FALSE(IsShown(In(kBossWnd, "step1/mReceiveBtn")));
    Shot("taken");

    // Closed while a result shows and opened again, the window takes attacks again at once.
    Tap(In(kBossWnd, "mBtnWater"));
    WaitFor("ui_message_box/BtnOK");
    Tap("ui_message_box/BtnOK");
    WaitUntil([] { return Clients().CActivity().ActivityBossData.m_nTotalAttackCount == 2; });
    Tap("ui_activity_hub/mCloseBtn");
    WaitForGone(kBossWnd);
    OpenFromHub(*this, "Boss Fight");
    WaitFor(In(kBossWnd, "step3/mItem"));
    EXPECT_TRUE(Shows("Attacks left: 1/3", kBossWnd));
    Tap(In(kBossWnd, "mBtnThunder"));
    WaitFor("ui_message_box/BtnCancel");
    Tap("ui_message_box/BtnCancel");
    WaitForGone("ui_message_box");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_OnActivityBossAttack>().size(), 2u) << "cancelled, nothing is sent";
}

// A page that the hub parked while a full-screen page opened over the hub's room shows again when its tab is chosen
// again, and its spells ask before they attack.
TEST_F(Journey, ShopEventsBossShowsAgainAfterAFullScreenPage) {
    LogIn([](Sandbox::Game& game, Sandbox::Role&) { Sandbox::BossBloodOf(game, kBoss) = 81000; });
    WaitUntil([] { return Clients().CActivity().ActivityBossData.HasBlood; });
    OpenFromHub(*this, "Boss Fight");
    WaitFor(In(kBossWnd, "step3/mItem"));
    TapText("Reserve & Save", "ui_activity_hub");
    WaitForGone(In(kBossWnd, "mBtnFire"));
    TapText("Boss Fight", "ui_activity_hub");
    WaitFor(In(kBossWnd, "mBtnFire"));
    EXPECT_TRUE(IsShown(In(kBossWnd, "step3/mItem")));
    EXPECT_TRUE(Shows("Attacks left: 3/3", kBossWnd));
    Shot("boss again");
    TapText("Fireball", kBossWnd);
    WaitFor("ui_message_box/BtnCancel");
    EXPECT_TRUE(Shows("Attack with a Fireball?", "ui_message_box"));
    Tap("ui_message_box/BtnCancel");
    WaitForGone("ui_message_box");
    EXPECT_TRUE(IsShown(In(kBossWnd, "mBtnFire")));

    // Closed by its own button, the fight takes its tab's mark with it, and the tab opens it again.
    Tap(In(kBossWnd, "btnClose"));
    WaitForGone(kBossWnd);
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("ui_activity_hub/mEmptyArea"));
    EXPECT_THAT(FindNodes("ui_activity_hub/mTagRoot/Selected"), testing::IsEmpty()) << "no tab is lit";
    TapText("Boss Fight", "ui_activity_hub");
    WaitFor(In(kBossWnd, "mBtnFire"));
}

// One boss for both: Stella's attack lowers the blood that Orion sees, and the step it reaches is hers to take, while
// Orion, who has not attacked, is told to attack first.
TEST_F(Journey, ShopEventsBossTogether) {
    Duet duet(*this, [](Sandbox::Game& game, Sandbox::Role&) { Sandbox::BossBloodOf(game, kBoss) = 81000; });
    duet.Both([&] {
        WaitUntil([] { return Clients().CActivity().ActivityBossData.HasBlood; });
        OpenFromHub(*this, "Boss Fight");
        WaitFor(In(kBossWnd, "step3/mItem"));
        StepSeconds(1);
        EXPECT_TRUE(Shows("81%", kBossWnd));
    });
    duet.First([&] {
        Tap(In(kBossWnd, "mBtnThunder"));
        WaitFor("ui_message_box/BtnOK");
        Tap("ui_message_box/BtnOK");
        WaitUntil([] { return Clients().CActivity().ActivityBossData.m_nTotalAttackCount == 1; });
    });
    duet.Second([&] {
        WaitUntil([] { return Clients().CActivity().ActivityBossData.m_nBossBlood < 81000; });
        EXPECT_FALSE(Shows("81%", kBossWnd)) << "the other player's attack shows here";
        WaitFor(In(kBossWnd, "step1/mReceiveBtn"));
        Tap(In(kBossWnd, "step1/mReceiveBtn"));
        WaitForText("Attack the boss first, then take the reward");
        Shot("not joined");
    });
    duet.First([&] {
        StepSeconds(3);
        const uint32_t serums = Owned(kSerum);
        WaitFor(In(kBossWnd, "step1/mReceiveBtn"));
        Tap(In(kBossWnd, "step1/mReceiveBtn"));
        WaitFor("ui_item_reward/btnOk");
        WaitUntil([&] { return Owned(kSerum) == serums + 3; });
        Tap("ui_item_reward/btnOk");
        WaitForGone("ui_item_reward");
        EXPECT_TRUE(IsShown(In(kBossWnd, "step1/mReceivedTag")));
        Shot("taken together");
    });
}

}  // namespace
}  // namespace Modules
