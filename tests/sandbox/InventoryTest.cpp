/*
 * Checks what a role's bag holds after items are granted, taken, worn, used, salvaged and bought.
 * The first two tests change the bag directly within one server's run and compare counts and
 * expiry times. The other two send a session's requests to one server and then start a second on
 * the same options, so what is found there must have come through the store. Counts are mostly
 * compared with a baseline read earlier, because a new role already owns things.
 */
#include "sandbox/bag/Inventory.h"

#include <gmock/gmock.h>

#include "commons/player/PlayerMessages.h"
#include "sandbox/attainment/Titles.h"
#include "sandbox/bag/Bag.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

constexpr uint32_t kGold = 1, kBait = 1104, kWand = 81702, kDress = 50401;

class Inventory : public StoreTest {};

TEST_F(Inventory, TakingIsAllOrNothingAndSpendsWhatExpiresFirst) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Mira");
        const uint32_t gold = CountOf(role, kGold);
        // Two grants of one item: 1200 that last and five that expire in 60 seconds, 1205 in all.
        Grant(game, role, {{kBait, 1200}, {kBait, 5, 60}});

        // Each bait entry alone would fit, but together they ask for 1206 of 1205, so entries of
        // one item must be added up before the check. The gold is listed first to show that
        // nothing is taken ahead of the refusal.
        EXPECT_FALSE(Take(game, role, {{kGold, 1}, {kBait, 1000}, {kBait, 206}}));
        EXPECT_EQ(CountOf(role, kGold), gold);
        EXPECT_TRUE(Take(game, role, {{kGold, 1}, {kBait, 6}}));
        // Six were spent: the five timed ones and one lasting one, which leaves 1199. Had the
        // lasting ones gone first, this step would have removed the timed five and left 1194.
        role.Section<Bag>().RemoveExpired(game.NowSeconds() + 60);
        EXPECT_EQ(CountOf(role, kGold), gold - 1);
        EXPECT_EQ(CountOf(role, kBait), 1199u);
    });
}

TEST_F(Inventory, ATimedGarmentIsRenewedInItsStack) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Mira");
        const Bag& bag = role.Section<Bag>();
        Grant(game, role, {{kWand, 1, 60}, {kWand, 2, 100}});
        const int64_t stack = bag.StackOf(kWand);
        // The times add up and are multiplied by the count: 60 + 2 * 100 = 260 seconds from now.
        EXPECT_EQ(bag.Find(stack)->m_nExpiredTime, game.NowSeconds() + 260);
        // A grant without a time makes the garment lasting, which an expiry of zero marks. The
        // stack id was read before this grant and still finds it, and the count stays at one.
        Grant(game, role, {{kWand, 1}});
        EXPECT_EQ(bag.Find(stack)->m_nExpiredTime, 0u);
        EXPECT_EQ(CountOf(role, kWand), 1u);
    });
}

TEST_F(Inventory, WhatIsWornOutlivesTheServer) {
    Server(options).Run([](Game& game) {
        Session& session = game.OpenSession();
        session.Enter(game.CreateRole("Mira"));
        session.Request(GameMsg_C2S_Item_SelectClothGroup::Of(uint8_t{1}));
    });
    Server(options).Run([](Game& game) {
        EXPECT_THAT(WornItems(*game.GetStore().FindRoleNamed("Mira")),
                    testing::ElementsAre(50001, 50301, kDress, 50801, 80902, 81701));
    });
}

TEST_F(Inventory, WhatIsUsedSalvagedAndBoughtOutlivesTheServer) {
    constexpr uint32_t kStarterPack = 2001, kHorn = 1001, kTitleCard = 1010, kGems = 3;
    constexpr uint16_t kCrowdFavourite = 4;
    // Declared outside both runs, since the second server's counts are compared with what the
    // first one had.
    uint32_t gold = 0, gems = 0, horns = 0;
    Server(options).Run([&](Game& game) {
        Session& session = game.OpenSession();
        Role& role = game.CreateRole("Mira");
        session.Enter(role);
        gold = CountOf(role, kGold);
        gems = CountOf(role, kGems);
        const Bag& bag = role.Section<Bag>();
        session.Request(GameMsg_C2S_Item_Use::Of(bag.StackOf(kStarterPack), uint8_t{1}, uint8_t{0}));
        session.Request(GameMsg_C2S_Item_Use::Of(bag.StackOf(kTitleCard), uint8_t{2}, uint8_t{0}));
        // Read after the pack and the cards were used, so that whatever they gave is in the
        // baseline, and before two horns are salvaged.
        horns = CountOf(role, kHorn);
        session.Request(GameMsg_C2S_Item_Decompose::Of(std::map<int64_t, uint8_t>{{bag.StackOf(kHorn), 2}}));
        session.Request(GameMsg_C2S_CurrencyPurchase::Of(Common::ECurrencyPurchaseType::ECurrencyPurchaseType_Gold));
        // More than the bag holds is refused and takes nothing.
        session.Request(GameMsg_C2S_Item_Use::Of(bag.StackOf(kHorn), uint8_t{9}, uint8_t{0}));
    });
    Server(options).Run([&](Game& game) {
        Role& role = *game.GetStore().FindRoleNamed("Mira");
        EXPECT_EQ(CountOf(role, kStarterPack), 0u);
        EXPECT_EQ(CountOf(role, kTitleCard), 0u);
        // Exactly two fewer, which also shows that the refused use of nine took none.
        EXPECT_EQ(CountOf(role, kHorn), horns - 2);
        EXPECT_GT(CountOf(role, kGold), gold);
        EXPECT_LT(CountOf(role, kGems), gems);
        EXPECT_THAT(role.Section<Titles>().owned,
                    testing::Contains(testing::Field(&Modules::Network::TitleInfo::m_nTitleID, kCrowdFavourite)));
    });
}

}  // namespace
}  // namespace Sandbox
