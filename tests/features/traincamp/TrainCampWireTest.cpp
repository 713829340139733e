#include "features/traincamp/TrainCampMessages.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;

TEST(TrainCampWire, TheAlbumRecordsNameNoThemeAndMatchTheirBytes) {
    // Rewards 0 and 2 taken; album 12 with 3 passed, 2 S, 1 full combo, 0 all perfect; album -2 wraps to 0xfffe.
    GameMsg_S2C_TrainCamp_GetAlbumInfoRes reply;
    reply.m_setReward = {0, 2};
    reply.m_listInfos = {{12, 3, 2, 1, 0}, {-2, 255, 0, 0, 0}};
    ExpectBody(reply, "0200 00 02 0200 0c00 03 02 01 00 feff ff 00 00 00");
}

TEST(TrainCampWire, SongRecordsAndTheStartMatchTheirBytes) {
    ExpectBody(GameMsg_S2C_TrainCamp_GetMusicInfoRes::Of(std::vector<TrainCampMusicInfo>{{7, true, false, 123456, 1}}),
               "0100 07 01 00 40e20100 01");
    GameMsg_C2S_TrainCamp_StartMusic start;
    start.m_nAlbumID = 11;
    start.m_nOrderID = 3;
    start.m_mapAssistPlayer[0x01020304] = 1;
    start.m_mapAssistPlayer[9] = 1;
    ExpectBody(start, "0b00 03 0200 04030201 01 09000000 01");
    ExpectBody(GameMsg_S2C_TrainCamp_StartMusicRes::Of(0u, std::vector<uint32_t>{9}), "00000000 0100 09000000");
    ExpectBody(GameMsg_S2C_TrainCamp_GetMyRankRes::Of(uint8_t{15}, 900u, 0x0a0b0c0du), "0f 84030000 0d0c0b0a");
    ExpectBody(GameMsg_C2S_TrainCamp_GetThemeReward::Of(uint8_t{4}, uint8_t{1}), "04 01");
}

}  // namespace
}  // namespace Modules::Network
