#include "sandbox/bag/Inventory.h"

#include <gmock/gmock.h>

#include "sandbox/bag/Bag.h"
#include "sandbox/server/Server.h"
#include "tests/support/Folders.h"
#include "tests/support/WorldTest.h"

namespace Sandbox {
namespace {

constexpr uint32_t kGold = 1, kBait = 1104, kWand = 81702, kDress = 50401;

class Inventory : public Testing::WorldTest {
protected:
    Testing::TemporaryFolder folder;
    const ServerOptions options{Testing::ContentFolder(), folder / "store.json"};
};

TEST_F(Inventory, TakingIsAllOrNothingAndSpendsWhatExpiresFirst) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Mira");
        const uint32_t gold = CountOf(role, kGold);
        Grant(game, role, {{kBait, 1200}, {kBait, 5, 60}});

        EXPECT_FALSE(Take(game, role, {{kGold, 1}, {kBait, 1000}, {kBait, 206}}));
        EXPECT_EQ(CountOf(role, kGold), gold);
        EXPECT_TRUE(Take(game, role, {{kGold, 1}, {kBait, 6}}));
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
        EXPECT_EQ(bag.Find(stack)->m_nExpiredTime, game.NowSeconds() + 260);
        Grant(game, role, {{kWand, 1}});
        EXPECT_EQ(bag.Find(stack)->m_nExpiredTime, 0u);
        EXPECT_EQ(CountOf(role, kWand), 1u);
    });
}

TEST_F(Inventory, WhatIsWornOutlivesTheServer) {
    Server(options).Run([](Game& game) {
        Session& session = game.OpenSession();
        session.Enter(game.CreateRole("Mira"));
        session.Request(GameMsg_C2S_Item_SelectClothGroup::Of(1));
    });
    Server(options).Run([](Game& game) {
        EXPECT_THAT(WornItems(*game.GetStore().FindRoleNamed("Mira")),
                    testing::ElementsAre(50001, 50301, kDress, 50801, 80902, 81701));
    });
}

}  // namespace
}  // namespace Sandbox
