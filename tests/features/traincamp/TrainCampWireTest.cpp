/*
 * Compares the training camp's requests and replies with their bodies in hex, each message on its
 * own and without a client. Messages with several fields are filled in member by member, the short
 * ones through Of().
 */
#include "features/traincamp/TrainCampMessages.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;

// The body opens directly with the count of taken rewards, and no theme stands before it. Whoever
// reads the reply has to know which theme was asked for.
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
    // Assistants are written in the order they were added, 0x01020304 before 9, as a four-byte id
    // and a one-byte value. 123456 above is 0x1e240, hence 40e20100.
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

TEST(TrainCampWire, TheOtherRequestsAndRepliesMatchTheirBytes) {
    ExpectBody(GameMsg_C2S_TrainCamp_GetMyRank::Of(), "");
    ExpectBody(GameMsg_C2S_TrainCamp_GetFriendScore::Of(), "");
    ExpectBody(GameMsg_C2S_TrainCamp_GetAssisted::Of(), "");
    const TrainCampScoreInfo score{0x01020304, 900, 7};
    ExpectBody(GameMsg_S2C_TrainCmap_NotifyFriendScore::Of(score), "04030201 84030000 07000000");
    ExpectBody(GameMsg_S2C_TrainCamp_GetFriendScoreRes::Of(std::vector<TrainCampScoreInfo>{score}),
               "0100 04030201 84030000 07000000");
    ExpectBody(GameMsg_C2S_TrainCamp_GetServerRank::Of(uint8_t{10}, uint8_t{2}), "0a 02");
    GameMsg_S2C_TrainCamp_GetServerRankRes ranks;
    ranks.m_nMyRank = 3;
    ranks.m_nPage = 1;
    ranks.m_nTotalCount = 40;
    // The page is a map with a one-byte key. Its value has a four-byte score, 5000 or 0x1388, and
    // three lists whose elements take four, two and one byte: 02010000, then 0700, then 32 33.
    ranks.m_mapRank[1] = {5000, {0x0102}, {7}, {50, 51}};
    ExpectBody(ranks, "03 01 28 0100 01 88130000 0100 02010000 0100 0700 0200 32 33");
    ExpectBody(GameMsg_C2S_TrainCamp_GetAlbumInfo::Of(uint8_t{4}), "04");
    // Album ids are signed on the wire: -3 is 0xfffd and so fdff.
    ExpectBody(GameMsg_C2S_TrainCamp_GetMusicInfo::Of(int16_t{-3}), "fdff");
    ExpectBody(GameMsg_S2C_TrainCamp_GetThemeRewardRes::Of(718003u), "b3f40a00");
    ExpectBody(GameMsg_S2C_TrainCamp_GetAssistedRes::Of(std::vector<uint32_t>{9, 0x0a0b0c0d}),
               "0200 09000000 0d0c0b0a");
}

}  // namespace
}  // namespace Modules::Network
