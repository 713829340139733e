/*
 * Pins the bytes of the yacht and tool chest messages, field by field. Numbers go out lowest byte
 * first, and the spaces in the expected text only group the digits.
 */
#include "features/club/ToolChestMessages.h"
#include "features/yacht/YachtMessages.h"

#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using namespace Common;
using Testing::ExpectBody;

// The travel record is one place byte, a stage of two bytes, and the song and the score of four each.
const YachtTravelInfo kTravel{2, 0x0115, 0x01020304, 450};
// The score 450 is 0x01C2, hence c2 01 00 00. The reply and the sync below share this text, so a
// change to the record's layout is made here once.
const std::string kTravelHex = "02 1501 04030201 c2010000";

TEST(YachtWire, BuildingAndTheLevelMatchTheirBytes) {
    ExpectBody(GameMsg_C2S_Yacht_Build::Of(0x0bb9u, uint8_t(251)), "b90b0000 fb");
    ExpectBody(GameMsg_S2C_Yacht_BuildRes::Of(0x0102u), "02010000");
    ExpectBody(GameMsg_S2C_Yacht_NotifyUpdateLevel::Of(uint16_t(3), 0x00012345u), "0300 45230100");
}

TEST(YachtWire, TheTravelAndItsFuelMatchTheirBytes) {
    ExpectBody(GameMsg_C2S_Yacht_GetTravelInfo::Of(), "");
    ExpectBody(GameMsg_S2C_Yacht_GetTravelInfoRes::Of(uint8_t(5), uint8_t(1), true, kTravel), "05 01 01" + kTravelHex);
    ExpectBody(GameMsg_C2S_Yacht_Travel::Of(true, uint16_t(0x0115)), "01 1501");
    ExpectBody(GameMsg_S2C_Yacht_TravelRes::Of(0u), "00000000");
    // A list starts with a two-byte count. Each item takes twelve bytes: 14, 6, and a third number
    // that the two-value initializer leaves at zero.
    ExpectBody(GameMsg_S2C_Yacht_SendStageReward::Of(std::vector<ItemInfo>{{14, 6}}),
               "0100 0e000000 06000000 00000000");
    ExpectBody(GameMsg_S2C_Yacht_SyncTravelInfo::Of(kTravel), kTravelHex);
    ExpectBody(GameMsg_C2S_Yacht_Supply::Of(uint8_t(2)), "02");
    ExpectBody(GameMsg_S2C_Yacht_SupplyRes::Of(7u, uint8_t(2)), "07000000 02");
}

TEST(YachtWire, PickingAChestMatchesItsBytes) {
    ExpectBody(GameMsg_C2S_Yacht_PickToolChest::Of(uint16_t(0x0203)), "0302");
    // The result takes four bytes, then come the count of 2 and both items with nothing between
    // them.
    ExpectBody(GameMsg_S2C_Yacht_PickToolChestRes::Of(0u, std::vector<ItemInfo>{{14, 6}, {1, 100}}),
               "00000000 0200 0e000000 06000000 00000000 01000000 64000000 00000000");
}

}  // namespace
}  // namespace Modules::Network
