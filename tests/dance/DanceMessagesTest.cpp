/*
 * Pins the byte layout of the dance messages by comparing each one, built from known values, with
 * the hex expected of it. Numbers go lowest byte first, and a list or a text is led by its length
 * in two bytes.
 */
#include "dance/DanceMessages.h"

#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;

/// Stage 30001 (0x7531), Hard, the track mode, song 20002 (0x4e22), two reverse keys: eleven bytes.
const DanceInfo kInfo{30001, DanceDifficultyLevel::Hard, DanceModeType::Track, 20002, 2};
// Four bytes of stage, one each of difficulty and mode, four of song and one of reverse keys: 4 +
// 1 + 1 + 4 + 1 = 11.
const std::string kInfoHex = "31750000 03 04 224e0000 02";

TEST(DanceMessages, TheSettingsAndTheRoundsCourseMatchTheirBytes) {
    ExpectBody(GameMsg_C2S_ChangeDanceInfo::Of(kInfo), kInfoHex);
    ExpectBody(GameMsg_S2C_ChangeDanceInfoSuc::Of(kInfo), kInfoHex);
    // 515001 is 0x0007dbb9, so it travels as b9 db 07 00.
    ExpectBody(GameMsg_S2C_ChangeDanceInfoFail::Of(515001u), "b9db0700");
    ExpectBody(GameMsg_C2S_RequestToStart::Of(), "");
    ExpectBody(GameMsg_S2C_RequestToStartFail::Of(7u), "07000000");
    ExpectBody(GameMsg_S2C_Preparing::Of(kInfo, "ab1"), kInfoHex + "0300 616231");
    ExpectBody(GameMsg_C2S_PreparingProgress::Of(uint8_t{60}), "3c");
    ExpectBody(GameMsg_S2C_PreparingProgress::Of(0x01020304u, uint8_t{100}), "04030201 64");
    ExpectBody(GameMsg_C2S_WaitToStart::Of(), "");
    ExpectBody(GameMsg_S2C_EnterDancingScene::Of(), "");
    ExpectBody(GameMsg_S2C_StartDancing::Of(), "");
    ExpectBody(GameMsg_C2S_WaitToEnd::Of(), "");
    ExpectBody(GameMsg_C2S_QuitHalfway::Of(), "");
    ExpectBody(GameMsg_S2C_QuitHalfway::Of(9u), "09000000");
    ExpectBody(GameMsg_S2C_NotifyDancingKick::Of(std::vector<uint32_t>{5, 0x0100}), "0200 05000000 00010000");
}

TEST(DanceMessages, ScoresResultsAndRewardsMatchTheirBytes) {
    // The widths are 4, 2, 1, 2 and 4 bytes. The last number is signed: -2 is 0xfffffffe, sent as
    // fe ff ff ff.
    ExpectBody(GameMsg_S2C_SyncRoundScore::Of(7u, uint16_t{3}, uint8_t{5}, uint16_t{0x0102}, -2),
               "07000000 0300 05 0201 feffffff");

    // Twenty-two bytes a line.
    const DancingResult line{.m_nRoleID = 0x10,
                             .m_nPlace = 1,
                             .m_nGrade = 2,
                             .m_nScore = 0x030201,
                             .m_nPerfect = 4,
                             .m_nGreat = 5,
                             .m_nCool = 6,
                             .m_nBad = 7,
                             .m_nMiss = 8,
                             .m_nMaxCombo = 0x0109};
    // One line, so the count is 0100. Then come 4 + 1 + 1 + 4 bytes and six numbers of two bytes,
    // which makes 22.
    ExpectBody(GameMsg_S2C_EndDancing::Of(std::vector{line}),
               "0100 10000000 01 02 01020300 0400 0500 0600 0700 0800 0901");

    // Each reward is three numbers of four bytes, and -1 fills its four with ff. The two numbers
    // after the list have no count before them.
    const std::vector<ItemInfo> rewards{{1, 500, 0}, {5, 100, -1}};
    ExpectBody(GameMsg_S2C_DanceReward::Of(rewards, 100u, 500u),
               "0200 01000000 f4010000 00000000 05000000 64000000 ffffffff 64000000 f4010000");
}

}  // namespace
}  // namespace Modules::Network
