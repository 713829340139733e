// The dancers' party as a player goes through it: a dance that drops the party's tickets and coins, then from its tab
// in the activity hub a draw of several from the pool,
// whose roll lights the rewards before the reward window, a draw refused before it is sent when the tickets are gone,
// and the wishing well: coins thrown, then the steps reached taken together, their rewards into the bag.
#include <gmock/gmock.h>

#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/danceparty/DancePartyMessages.h"
#include "sandbox/bag/Inventory.h"
#include "scene/ISceneModule.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "types/ActivityTypes.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;

constexpr uint32_t kTicket = 1021;
constexpr uint32_t kCoin = 1022;
/// The third wish step's reward.
constexpr uint32_t kThirdStepReward = 2003;
constexpr const char* kWnd = "ui_activity_singer_party";
constexpr const char* kPop = "ui_activity_dancer_party_pop";

uint32_t Owned(uint32_t item) {
    return Clients().CItem().GetItemAllCount(item);
}

std::string In(const char* window, std::string_view path) {
    return std::string(window) + "/" + std::string(path);
}

TEST_F(Journey, ShopEventsDanceParty) {
    const uint32_t me =
        LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::Grant(game, role, {{kTicket, 2}, {kCoin, 4}}); });
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eDancerParty));
    WaitUntil([] { return Owned(kTicket) == 2 && Owned(kCoin) == 4; });

    // A dance while the party runs drops a ticket and three coins, and counts as one of today's dropping dances.
    DanceFloor floor(*this);
    floor.Enter(DanceFloor::Mode::Track, DanceFloor::kNeonHeart, DanceFloor::Difficulty::Easy);
    floor.WaitForResult();
    WaitUntil([] { return Owned(kTicket) == 3 && Owned(kCoin) == 7; });
    EXPECT_EQ(Clients().CActivity().ActivityDancePartyData.m_nDanceCount, 1);
    WaitForText("Continue");
    StepSeconds(2);
    Shot("danced");
    TapText("Continue");
    floor.WaitForRoom();
    Tap("ui_room_wait/btnClose");
    TapText("OK");
    WaitForScene(Common::SceneType::Main);
    WaitFor("ui_choose_room");
    Tap("ui_choose_room/btnBack");
    WaitForGone("ui_choose_room");

    // The hub's tab opens the party in its room; the pool's five rewards come one a frame.
    TapText("Activities", "ui_main");
    WaitFor("ui_activity_hub");
    TapText("Dancers' Party", "ui_activity_hub");
    WaitFor(In(kWnd, "reward4"));
    StepSeconds(1);
    EXPECT_TRUE(Shows("Stock: 50", In(kWnd, "reward0")));
    EXPECT_TRUE(Shows("Dances with drops today: 1/10", kWnd));
    EXPECT_EQ(Text(In(kWnd, "mCostDrawLabel")), "3");
    EXPECT_EQ(Text(In(kWnd, "mProgressDis")), "0%");
    Shot("pool");

    // Three draws in one request: the roll lights the stocked rewards one by one, then the reward window.
    EXPECT_TRUE(Shows("Draw for 1", In(kWnd, "mDrawBtn")));
    Tap(In(kWnd, "mAddBtn"));
    Tap(In(kWnd, "mAddBtn"));
    Tap(In(kWnd, "mAddBtn"));
    EXPECT_TRUE(Shows("Draw for 3", In(kWnd, "mDrawBtn"))) << "no more than the tickets pay for";
    sandbox.ForgetReceived();
    Tap(In(kWnd, "mDrawBtn"));
    WaitUntil([&] { return !sandbox.Received<GameMsg_C2S_ActivityDanceParty_LuckDraw>().empty(); });
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ActivityDanceParty_LuckDraw>().back().m_nDrawCount, 3u);
    StepSeconds(0.3);
    Shot("roll");
    WaitFor("ui_item_reward/btnOk");
    StepSeconds(1);
    EXPECT_EQ(FindNodes("ui_item_reward/itemRoot/txIcon").size(), 3u);
    Shot("drawn");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    WaitUntil([] { return Owned(kTicket) == 0; });
    EXPECT_EQ(Clients().CActivity().ActivityDancePartyData.MaxCanDraw(), 50 + 30 + 20 + 5 + 1 - 3);

    // Without tickets the button is dark and nothing is sent.
    StepSeconds(1);
    sandbox.ForgetReceived();
    Tap(In(kWnd, "mDrawBtn"));
    WaitForText("You do not have enough tickets");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_ActivityDanceParty_LuckDraw>().empty()) << "refused before it is sent";

    // The wishing well: seven coins make seven progress, short of the first step of ten.
    Tap(In(kWnd, "mGoTo"));
    WaitFor(In(kPop, "stamp4"));
    StepSeconds(0.5);
    EXPECT_EQ(Text(In(kPop, "mCurLabelHave")), "7");
    Shot("well");
    Tap(In(kPop, "mWishBtn"));
    WaitForText("Your wish is made");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ActivityDanceParty_ThrowCoin>().back().m_nThrowTimes, 7u);
    EXPECT_EQ(Clients().CActivity().WishProgress, 7u);
    EXPECT_FALSE(IsShown(In(kPop, "stamp1/mLightPoint")));

    // Sixty more reach the third step; a tap on a lit stamp takes all three together.
    sandbox.Run([me](Sandbox::Game& game) { Sandbox::Grant(game, *game.GetStore().FindRole(me), {{kCoin, 53}}); });
    WaitUntil([] { return Owned(kCoin) == 53; });
    Tap(In(kPop, "mWishBtn"));
    WaitUntil([] { return Clients().CActivity().WishProgress == 60; });
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown(In(kPop, "stamp3/mLightPoint")));
    EXPECT_FALSE(IsShown(In(kPop, "stamp4/mLightPoint")));
    Shot("reached");
    const uint32_t before = Owned(kThirdStepReward);
    Tap(In(kPop, "stamp2/mCellItem"));
    WaitFor("ui_item_reward/btnOk");
    StepSeconds(1);
    EXPECT_EQ(FindNodes("ui_item_reward/itemRoot/txIcon").size(), 3u);
    EXPECT_EQ(Clients().CActivity().ActivityDancePartyData.m_nGotWishID, 3);
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    WaitUntil([&] { return Owned(kThirdStepReward) == before + 1; });
    EXPECT_TRUE(IsShown(In(kPop, "stamp3/mReceivedTag")));
    Shot("taken");
    Tap(In(kPop, "mCloseBtn"));
    WaitForGone(kPop);
    EXPECT_EQ(Text(In(kWnd, "mProgressDis")), "60%") << "the next step is the fourth, of a hundred";
}

}  // namespace
}  // namespace Modules
