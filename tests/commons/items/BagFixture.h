/// Client systems with a logged-in girl and the sample tables, and short ways to play the server's bag pushes.
#pragma once

#include <gmock/gmock.h>

#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "commons/items/ItemMessages.h"
#include "commons/player/ClientPlayer.h"
#include "tests/support/ClientSystemsTest.h"

namespace Modules::Client {

class BagFixture : public Testing::ClientSystemsTest {
protected:
    // The role's server time. Expiry times in the tests are set relative to it.
    static constexpr int32_t kNow = 1'000'000;
    /// The default pieces.
    static constexpr uint32_t kHair = 50001, kCoat = 50101, kPants = 50201, kShoes = 50301;

    BagFixture() {
        constexpr uint16_t kSkinRepaint = 1;
        Clients().CPlayer().SetRoleInfo(
            {.ServerTime = kNow, .RoleSex = SexType::Girl, .RoleClothData = {201, 211, 221, 231, kSkinRepaint}});
    }

    // Looks the client up on each call instead of keeping a reference, so it still works after a
    // test restarts the client module.
    static ClientItem& Bag() { return Clients().CItem(); }
    static ClientClothGroups& Outfits() { return Clients().CClothGroups(); }

    // Hands the message straight to the handler. Each call adds a page to the bag and does not
    // replace earlier ones.
    static void Sync(std::vector<Item> stacks) { Bag().PushMsgItemSyncHandle(GameMsg_S2C_Item_Sync::Of(true, stacks)); }
    // Deleted stacks go by their own ID, not the item's. Updated ones carry the new count, not the
    // difference.
    static void Update(std::vector<int64_t> deleted, std::vector<Item> updated) {
        Bag().PushMsgItemUpdateHandle(GameMsg_S2C_Item_Update::Of(deleted, updated));
    }
    // A piece of an outfit names the stack that is worn, not the item.
    static void SyncOutfits(uint8_t worn, std::vector<ClothGroupInfo> outfits) {
        Outfits().PushMsgItemSyncClothGroupHandle(GameMsg_S2C_Item_SyncClothGroup::Of(worn, outfits));
    }

    // Keeps the list's order and repeats, so tests can check sorting. The entries must not be
    // null.
    static std::vector<uint32_t> IdsOf(const ItemDataList& list) {
        std::vector<uint32_t> itemIds;
        for (const ItemDataPtr& item : list) itemIds.push_back(item->ItemID());
        return itemIds;
    }
};

}  // namespace Modules::Client
