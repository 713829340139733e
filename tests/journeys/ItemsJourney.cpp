/*
 * Sends item, salvage, magazine and outfit requests through the client's own systems and checks
 * the outcome on both the client and the sandbox server. Each test logs in, sends a request
 * through the bag or outfit accessor, then steps frames or waits for a text or state before it
 * looks again. Refusals are recognised by the text shown to the player, successes by item counts,
 * events, worn pieces or the messages the sandbox received. The steps within a test build on one
 * another, since stacks, purchases and the chosen outfit carry over from one request to the next.
 */
#include <gmock/gmock.h>

#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "commons/items/ItemEvents.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/bag/Inventory.h"
#include "tests/journeys/harness/Journey.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::Client;
using namespace Modules::Network;
using enum ItemCoustum_2rdType;
using Sandbox::Game;
using Sandbox::Role;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr uint32_t kGold = 1, kGems = 3, kStardust = 20, kMagazineTokens = 24, kHorn = 1001, kBrush = 1006;
constexpr uint32_t kSurpriseBox = 2002, kChoiceBox = 2003;
constexpr uint32_t kCoat = 50101, kHoodie = 50103, kDress = 50401, kGown = 50402, kCrown = 80902, kWings = 81201;
// Steps allowed for a request to reach the sandbox and its answer to come back, for use where no
// text or state is waited for.
constexpr int kRoundTrip = 5;

ClientItem& Bag() {
    return Clients().CItem();
}

ClientClothGroups& Outfits() {
    return Clients().CClothGroups();
}

// Requests name a stack by its SingleID, not by its item ID. The item must be in the bag, because
// the lookup's result is used without a check.
int64_t StackOf(uint32_t itemId) {
    return Bag().GetItemByItemID(itemId)->SingleID();
}

std::vector<uint32_t> Worn() {
    return Outfits().GetCurrentEquipedClothByID(kCurrentClothGroup);
}

// Waits for the expected wording before tapping, so an OK button belonging to another message
// cannot pass for this refusal.
void Dismiss(Testing::Player& player, std::string_view refusal) {
    player.WaitForText(refusal);
    player.TapText("OK");
}

TEST_F(Journey, ItemRequests) {
    LogIn();
    const uint32_t brushes = Bag().GetItemAllCount(kBrush);
    const uint32_t gold = Bag().GetItemAllCount(kGold);
    const uint32_t gems = Bag().GetItemAllCount(kGems);

    // The bag is up to date, and the contents have been shown, by the time of the reply.
    Object window;
    std::vector<ItemInfo> contents;
    uint32_t brushesAtReply = 0;
    Events().Subscribe<OpenGiftResEventArgs>(
        Bind(&window, [&](const OpenGiftResEventArgs& event) { contents = event.RewardList; }));
    // The check inside the handler proves that the gift event came before the reply. Counting
    // here, not after the step, captures what the bag held at that very moment.
    Events().Subscribe<UseItemResEventArgs>(Bind(&window, [&] {
        EXPECT_FALSE(contents.empty());
        brushesAtReply = Bag().GetItemAllCount(kBrush);
    }));
    // Two boxes go in one request and come back as a single entry of 10 brushes.
    Bag().SendUseItem(StackOf(kChoiceBox), 2, 2);
    Step(kRoundTrip);
    EXPECT_THAT(contents, ElementsAre(ItemInfo{kBrush, 10}));
    EXPECT_EQ(brushesAtReply, brushes + 10);
    EXPECT_FALSE(Bag().GetItemByItemID(kChoiceBox));

    Bag().SendUseItem(StackOf(kSurpriseBox), 4, 0);
    Dismiss(*this, "You do not have that many");
    Bag().SendUseItem(StackOf(kHorn), 1, 0);
    Dismiss(*this, "That item cannot be used");

    // One timed piece spoils the whole request, and a double tap counts once.
    Bag().SendItemDecompose({{StackOf(kHorn), 2}, {StackOf(kWings), 1}});
    WaitForText("That item cannot be salvaged");
    // Both taps fall between two steps, so the second finds the first still unanswered.
    for (int tap = 0; tap < 2; ++tap) Bag().SendItemDecompose({{StackOf(kHorn), 2}, {StackOf(kHoodie), 1}});
    WaitForText("The last salvage is not done yet");
    Step(kRoundTrip);
    // Three salvages were asked for but two arrived: the second tap is turned away before it is
    // sent.
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Item_Decompose>().size(), 2u);
    EXPECT_EQ(Bag().GetItemAllCount(kStardust), 7u);

    // The hoodie still counts for its magazine.
    Bag().SendGetMagazineReward(1);
    WaitForText("That magazine is not complete yet");
    Bag().SendGetMagazineReward(2);
    Step(kRoundTrip);
    EXPECT_EQ(Bag().GetMagazineRewardState(2), EMagazineRewardState::Received);

    // Five purchases go through and the sixth meets the daily limit. Stepping after each one lets
    // its answer arrive before the next is sent.
    for (int purchase = 0; purchase < 6; ++purchase) {
        Clients().CPlayer().Currencies().SendCurrencyPurchase(ECurrencyPurchaseType::ECurrencyPurchaseType_Gold);
        Step(kRoundTrip);
    }
    WaitForText("No purchases are left today");

    // A second login shows whether the results were kept by the sandbox and not just by the
    // client's bag.
    LogIn();
    EXPECT_EQ(Bag().GetItemAllCount(kBrush), brushes + 10);
    EXPECT_EQ(Bag().GetItemAllCount(kHorn), 3u);
    EXPECT_EQ(Bag().GetItemAllCount(kMagazineTokens), 10u);
    // Five purchases of 2000 gold each, on top of 2000 gained earlier in the test. The gems below
    // went at rising prices, 115 in total, and the refused sixth purchase took nothing.
    EXPECT_EQ(Bag().GetItemAllCount(kGold), gold + 2000 + 5 * 2000);
    EXPECT_EQ(Bag().GetItemAllCount(kGems), gems - (10 + 15 + 20 + 30 + 40));
    EXPECT_TRUE(Bag().IsGotMagazinePart(kHoodie));
    Bag().SendGetMagazineReward(2);
    WaitForText("You have already claimed that reward");

    const uint32_t boxes = Bag().GetItemAllCount(kSurpriseBox);
    Bag().SendUseItem(StackOf(kSurpriseBox), 1, 0);
    WaitUntil([&] { return Bag().GetItemAllCount(kSurpriseBox) == boxes - 1; });
}

TEST_F(Journey, AnUnansweredDecompositionBlocksOthersOnlyForAWhile) {
    LogIn();
    // The sandbox still records the message as received, but nothing is sent back, so the client
    // is left waiting.
    sandbox.GetGame().Intercept<GameMsg_C2S_Item_Decompose>([](Sandbox::Session&, const auto&) {});
    Bag().SendItemDecompose({});
    // The sends fall 0, 19 and 21 seconds after the empty request. If the block ends between 19
    // and 21 seconds, the last one gets out and makes two in all; the final second lets it arrive.
    for (const double wait : {19, 2, 1}) {
        Bag().SendItemDecompose({{StackOf(kHorn), 1}});
        StepSeconds(wait);
    }
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Item_Decompose>().size(), 2u);
}

TEST_F(Journey, AStackSalvageTellsWhatItGaveOnlyToItsOwnAnswer) {
    LogIn();
    Object window;
    std::vector<std::vector<ItemInfo>> yields;
    Events().Subscribe<ItemDecomposeResEventArgs>(
        Bind(&window, [&](const ItemDecomposeResEventArgs& event) { yields.push_back(event.StackYield); }));
    // The yield of one horn is read from the item, so the expectation below follows the item's
    // data. The assertion guards the use of its first entry.
    const std::vector<ItemInfo> unit = Bag().GetItemByItemID(kHorn)->ResolveReward();
    ASSERT_EQ(unit.size(), 1u);

    // A second salvage before the answer is refused with a tip, and the answer tells the first one's yield.
    Bag().SendStackDecompose(StackOf(kHorn), 2);
    Bag().SendStackDecompose(StackOf(kHorn), 1);
    WaitForText("The last salvage is not done yet");
    Step(kRoundTrip);
    // Twice the yield of one horn: the refused request for a single horn must not have replaced
    // the amount remembered for the first.
    EXPECT_THAT(yields, ElementsAre(ElementsAre(ItemInfo{unit[0].m_nItemID, 2 * unit[0].m_nCount, unit[0].m_nMatune})));

    // A stack's salvage that is never answered is given up, and the next salvage's answer gives nothing of it.
    bool answers = false;
    // Silent until the flag is set, then answers with an empty result. Changing the flag avoids a
    // second interception halfway through.
    sandbox.GetGame().Intercept<GameMsg_C2S_Item_Decompose>([&](Sandbox::Session& session, const auto&) {
        if (answers) session.Send(GameMsg_S2C_Item_DecomposeRes{});
    });
    Bag().SendStackDecompose(StackOf(kHorn), 1);
    StepSeconds(21);
    answers = true;
    Bag().SendItemDecompose({{StackOf(kHorn), 1}});
    Step(kRoundTrip);
    // One event for the first answer and one for the last; the salvage that was given up raised
    // none.
    ASSERT_EQ(yields.size(), 2u);
    EXPECT_THAT(yields[1], testing::IsEmpty());
}

TEST_F(Journey, Outfits) {
    // The gown lasts long enough for the changes below, however many frames the capital takes to load.
    constexpr int32_t kGownSeconds = 15;
    const uint32_t roleId = LogIn([](Game& game, Role& role) { Grant(game, role, {{kGown, 1, kGownSeconds}}); });
    // Compares the client's idea of what is worn with the role in the sandbox's store, so a change
    // that was shown but not kept is caught.
    const auto expectServerAgrees = [&] {
        sandbox.Run([&](Game& game) { EXPECT_EQ(WornItems(*game.GetStore().FindRole(roleId)), Worn()); });
    };
    EXPECT_THAT(Worn(), Contains(kCoat));

    Outfits().SelectClothGroup(1);
    WaitUntil([] { return Outfits().IsInCurrentClothGroup(kDress); });
    EXPECT_THAT(Worn(), Not(Contains(kCoat)));
    EXPECT_TRUE(Bag().CheckItemIsEquiped(kDress));
    expectServerAgrees();

    Outfits().SelectClothGroup(2);
    Dismiss(*this, "That outfit opens at a higher VIP level");
    // The gown in the All slot clashes with a piece in the Coat slot. The crown in the Top slot
    // goes with it, as the next update shows.
    Outfits().UpdateClothGroup({{All, StackOf(kGown)}, {Coat, StackOf(kHoodie)}}, 0, true);
    Dismiss(*this, "Those pieces cannot be worn like that");
    // Neither refusal may move the player off the group chosen before.
    EXPECT_EQ(Outfits().CurGroupID(), 1);

    Outfits().UpdateClothGroup({{All, StackOf(kGown)}, {Top, StackOf(kCrown)}}, 0, true);
    WaitUntil([] { return Outfits().IsInCurrentClothGroup(kGown); });
    EXPECT_FALSE(Bag().CheckItemIsEquiped(kDress));

    // The gown runs out while it is worn.
    WaitUntil([] { return Outfits().IsInCurrentClothGroup(kCoat); }, kGownSeconds);
    EXPECT_FALSE(Bag().GetItemByItemID(kGown));
    expectServerAgrees();
    const std::vector<uint32_t> worn = Worn();

    // Enough stacks for several pages.
    LogIn([](Game& game, Role& role) { Grant(game, role, {{kDress, 1200}}); });
    // The 1200 granted dresses and the one owned before.
    EXPECT_EQ(Bag().GetItemAllCount(kDress), 1201u);
    EXPECT_EQ(Worn(), worn);
    EXPECT_THAT(worn, Contains(kCrown));
    Bag().SendMsgGetExpiredItems();
    Step(kRoundTrip);
    ItemDataList expired;
    Bag().GetFilteredBagExpire(expired);
    ASSERT_EQ(expired.size(), 1u);
    EXPECT_EQ(expired[0]->ItemID(), kGown);
}

}  // namespace
}  // namespace Testing
