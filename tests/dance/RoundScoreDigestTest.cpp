#include "dance/DanceMessages.h"
#include "tests/support/WireBytes.h"

namespace {

using namespace Modules::Network;
using Testing::FromHex;

/// The digests were worked out apart, as MD5 of "Abc?29000140120" and of "Abc?7-151".
TEST(RoundScoreDigest, FollowsTheFieldsAndTheCheckCodeButNotTheKeyBytes) {
    GameMsg_C2S_SyncRoundScore score;
    score.m_nRound = 2;
    score.m_nScore = 900;
    score.m_vectRanks = {{.m_nNodeType = 1,
                          .m_nRank = 4,
                          .m_bShowTime = true,
                          .m_nNoteLevel = 2,
                          .m_nReverseKey = 7,
                          .m_nNormalKey = 9}};
    // Beyond ASCII the check code counts as question marks.
    score.m_strMD5Code = "Abc舞";
    const std::string digest = Platform::ToHex(Platform::AsBytes("05ddd1a59dbf5232bc7e026296cfda23"));
    const std::string body = "0200 84030000 00 0100 0104000102000709 2000" + digest;
    Testing::ExpectWritten(score, body);
    // The server reads the digest as it came.
    ReadBuffer buffer(FromHex(body));
    GameMsg_C2S_SyncRoundScore read;
    read.decodeMessage(buffer);
    EXPECT_TRUE(!buffer.IsOverrun() && !buffer.HasRemaining());
    EXPECT_EQ(std::tuple(read.m_nRound, read.m_nScore, read.m_vectRanks.size(), read.receivedDigest),
              std::tuple(2, 900, 1u, "05ddd1a59dbf5232bc7e026296cfda23"));

    // The key bytes travel, but are not part of the digest.
    GameMsg_C2S_SyncRoundScore sameButKeys = score;
    sameButKeys.m_vectRanks[0].m_nReverseKey = 1;
    sameButKeys.m_vectRanks[0].m_nNormalKey = 2;
    EXPECT_EQ(sameButKeys.Digest(sameButKeys.m_strMD5Code), score.Digest(score.m_strMD5Code));
    EXPECT_EQ(score.Digest("Abc?"), score.Digest("Abc舞"));

    GameMsg_C2S_SyncRoundScore empty;
    empty.m_nRound = 7;
    empty.m_nScore = -15;
    empty.m_bEndBurst = true;
    EXPECT_EQ(empty.Digest("Abc?"), "d3078bfe58ac4de4eb779c3fa162c218");
}

}  // namespace
