/*
 * Pins the bytes of the song messages: numbers go low byte first, so 20002 (0x4e22) becomes
 * 224e0000, and a list starts with its two-byte count.
 */
#include "commons/bgm/BgmMessages.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;

TEST(BgmWire, TheCollectedSongsMatchTheirBytes) {
    ExpectBody(GameMsg_S2C_CollectMusic_Sync::Of(std::vector<uint32_t>{20002, 0x01020304}), "0200 224e0000 04030201");
    ExpectBody(GameMsg_C2S_CollectMusic_Modify::Of(20002u, true), "224e0000 01");
    ExpectBody(GameMsg_S2C_CollectMusic_ModifyRes::Of(0x04030201u), "01020304");
}

}  // namespace
}  // namespace Modules::Network
