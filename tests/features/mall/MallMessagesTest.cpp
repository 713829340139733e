/*
 * Compares the mall's messages, each built from known values, with the hex bytes expected on the
 * wire, where numbers are little-endian and a list opens with a two-byte count.
 */
#include "features/mall/MallMessages.h"

#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;

TEST(MallMessages, APurchaseOfTwoLinesMatchesItsBytes) {
    // Wear after buying, coupon 5001; two of 10001 in gems for seven days at 199 each, one of 1005 in points for ever.
    const std::vector<BuyItem> lines{{10001, 2, 3, 0, 398}, {1005, 1, 2, 2, 20}};
    // The last field of a line is its total and not its unit price: two at 199 make 398, which is
    // 0x018e and goes out as 8e010000 in four bytes.
    ExpectBody(GameMsg_C2S_Mall_Buy::Of(uint8_t{1}, 5001u, lines),
               "01 89130000 0200"
               "11270000 0200 03 00 8e010000"
               "ed030000 0100 02 02 14000000");
}

TEST(MallMessages, TheLimitCountsOfTwoGoodsMatchTheirBytes) {
    ExpectBody(GameMsg_S2C_Mall_SyncLimit::Of(std::vector<BuyLimitItem>{{100, 2}, {200, 1}}),
               "0200 64000000 0200 c8000000 0100");
}

TEST(MallMessages, TheRepliesAndTheGiftMatchTheirBytes) {
    ExpectBody(GameMsg_S2C_Mall_BuyRes::Of(uint8_t{2}, 0u, std::vector<ItemInfo>{{12, 3, 0}}),
               "02 00000000 0100 0c000000 03000000 00000000");
    ExpectBody(GameMsg_C2S_Mall_Send::Of(0x2712u, std::vector<BuyItem>{{50401, 1, 3, 1, 600}}),
               "12270000 0100 e1c40000 0100 03 01 58020000");
    ExpectBody(GameMsg_S2C_Mall_SendRes::Of(870901u), "f5490d00");
}

}  // namespace
}  // namespace Modules::Network
