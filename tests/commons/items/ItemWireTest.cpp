/*
 * Builds item, outfit and magazine messages and compares each encoded body with hex written out by
 * hand. Numbers go out low byte first, and lists and maps start with a two-byte count. A field
 * whose width or place changes shows up here as a mismatch.
 */
#include "commons/items/ItemMessages.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using namespace Common;
using Testing::ExpectBody;

// The id's eight different bytes make its reversal visible, and 50401 is 0xC4E1, so it goes out as
// e1 c4 00 00.
const Item kStack{0x0102030405060708, 50401, 3, 0x80000001, true, 1000};
const std::string kStackBytes = "0807060504030201 e1c40000 03000000 01000080 01 e8030000";

TEST(ItemWire, TheBag) {
    ExpectBody(GameMsg_S2C_Item_Sync::Of(true, std::vector{kStack}), "01 0100" + kStackBytes);
    // The removed ids precede the changed stacks, and the signed -1 fills all eight bytes with ff.
    ExpectBody(GameMsg_S2C_Item_Update::Of(std::vector<int64_t>{9, -1}, std::vector{kStack}),
               "0200 0900000000000000 ffffffffffffffff 0100" + kStackBytes);
}

TEST(ItemWire, RequestsAndTheirPushes) {
    ExpectBody(GameMsg_C2S_Item_Use::Of(int64_t{9}, uint8_t{2}, uint8_t{1}), "0900000000000000 02 01");
    ExpectBody(GameMsg_S2C_Item_OpenGiftRes::Of(std::vector<ItemInfo>{{1, 256, -1}}),
               "0100 01000000 00010000 ffffffff");
    ExpectBody(GameMsg_C2S_Item_Decompose::Of(std::map<int64_t, uint8_t>{{9, 4}}), "0100 0900000000000000 04");
    // A message whose map was not set still writes the count, so the body is two zero bytes and
    // not empty.
    ExpectBody(GameMsg_C2S_Item_Decompose(), "0000");
    // Key 7 stays ahead of key 5 because OrderedMap keeps the order given; a sorted map would send
    // 5 first.
    ExpectBody(GameMsg_S2C_Item_GetExpiredListRes::Of(Engine::OrderedMap<uint32_t, uint32_t>{{7, 1}, {5, 2}}),
               "0200 07000000 01000000 05000000 02000000");
    ExpectBody(GameMsg_S2C_Item_SyncMagazine::Of(std::vector<MagazineInfo>{{2, true, {7}}}),
               "0100 0200 01 0100 07000000");
}

TEST(ItemWire, Outfits) {
    // Vehicle is 22, the single byte 16 in hex, and the stack id after it takes eight bytes.
    const ClothMap clothes{{ItemCoustum_2rdType::Vehicle, 9}};
    ExpectBody(GameMsg_S2C_Item_SyncClothGroup::Of(uint8_t{1}, std::vector<ClothGroupInfo>{{2, clothes}}),
               "01 0100 02 0100 16 0900000000000000");
    ExpectBody(GameMsg_C2S_Item_UpdateClothGroup::Of(uint8_t{2}, true, clothes), "02 01 0100 16 0900000000000000");
    ExpectBody(GameMsg_S2C_Item_UpdateClothGroupRes::Of(0u, clothes), "00000000 0100 16 0900000000000000");
}

TEST(ItemWire, RepliesAndTheChoiceOfAnOutfit) {
    ExpectBody(GameMsg_S2C_Item_UseRes::Of(0x04030201u), "01020304");
    ExpectBody(GameMsg_S2C_Item_DecomposeRes::Of(0x04030202u), "02020304");
    ExpectBody(GameMsg_C2S_Item_GetExpiredList::Of(), "");
    ExpectBody(GameMsg_S2C_Item_NotifyUpdateClothGroup::Of(
                   uint8_t{3}, ClothMap{{ItemCoustum_2rdType::Hair, -2}, {ItemCoustum_2rdType::Vehicle, 0x0102}}),
               "03 0200 00 feffffffffffffff 16 0201000000000000");
    ExpectBody(GameMsg_C2S_Item_SelectClothGroup::Of(uint8_t{4}), "04");
    ExpectBody(GameMsg_S2C_Item_SelectClothGroupRes::Of(0x04030203u), "03020304");
    ExpectBody(GameMsg_C2S_Item_GetMagazineReward::Of(uint16_t{0x0102}), "0201");
    ExpectBody(GameMsg_S2C_Item_GetMagazineRewardRes::Of(0x04030204u), "04020304");
}

}  // namespace
}  // namespace Modules::Network
