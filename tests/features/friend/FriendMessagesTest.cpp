/*
 * Fixes the byte layout of the friend messages by comparing encoded bodies with hex written by
 * hand. One sample player, as a record and as its bytes, is reused wherever a message carries a
 * player, and a friend record adds its own fields behind it. The last test goes the other way and
 * decodes bytes in which a map key is repeated.
 */
#include "features/friend/FriendMessages.h"

#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;
using enum EFriendState;

// The bytes of the record that Al() returns: id 0x2711, sex, 2, 0x0103, 4, 5, the four-byte 6,
// then the name's length and text. It has to stay above kAlFriendHex, which is built from it at
// start-up in order of definition.
const std::string kAlHex = "11270000 01 02 0301 04 05 06000000 0200 416c";

PlayerInfoPtr Al() {
    return std::make_shared<PlayerBaseInfo>(PlayerBaseInfo{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"});
}

FriendInfoPtr AlAsFriend() {
    auto info = std::make_shared<CFriendBaseInfo>();
    // Assigns only the player part of the friend record; the friend's own fields are set one by
    // one below.
    static_cast<PlayerBaseInfo&>(*info) = *Al();
    info->m_nState = EFriendState_DanceRoom;
    // Four unlike bytes, so a wrong byte order shows as something other than 0d0c0b0a. Together
    // with the unlike values 1 and 0x100 below, they also show if two of the times change places.
    info->m_nTime = 0x0a0b0c0d;
    info->m_nSendGoldTime = 1;
    info->m_nJoinTime = 0x100;
    return info;
}

// The player record, then state, state time, gold time and join time.
const std::string kAlFriendHex = kAlHex + "02 0d0c0b0a 01000000 00010000";

TEST(FriendMessages, AnApplicationIsTheRoleIdAlone) {
    ExpectBody(GameMsg_C2S_FriendApplication::Of(0x04030201u), "01020304");
    // The result code comes before the role id: 18273 is 0x4761 and goes out as 61470000.
    ExpectBody(GameMsg_S2C_FriendApplicationRes::Of(18273u, 7u), "61470000 07000000");
}

TEST(FriendMessages, RequestsOfOneRoleMatchTheirBytes) {
    ExpectBody(GameMsg_C2S_AcceptApplication::Of(7u), "07000000");
    ExpectBody(GameMsg_C2S_RefuseApplication::Of(7u), "07000000");
    ExpectBody(GameMsg_C2S_RemoveFriend::Of(7u), "07000000");
    ExpectBody(GameMsg_C2S_SendFriendGold::Of(7u), "07000000");
    ExpectBody(GameMsg_S2C_HasBeenRemovedFriend::Of(7u), "07000000");
    ExpectBody(GameMsg_S2C_RefuseApplicaionRes::Of(0u, 7u), "00000000 07000000");
    ExpectBody(GameMsg_S2C_RemoveFriendRes::Of(1u, 7u), "01000000 07000000");
    ExpectBody(GameMSG_S2C_BeRefuseApplication::Of(7u, "Al"), "07000000 0200 416c");
    // Two ids follow a two-byte count, while the reply on the next line has no body at all and so
    // cannot say who was asked.
    ExpectBody(GameMsg_C2S_BatchFriendApplication::Of(std::vector<uint32_t>{7, 8}), "0200 07000000 08000000");
    ExpectBody(GameMsg_S2C_BatchFriendApplicationRes::Of(), "");
    ExpectBody(GameMSG_C2S_BatchReplyApplication::Of(true), "01");
}

TEST(FriendMessages, FriendRecordsCarryStateAndTimesAfterThePlayer) {
    ExpectBody(GameMsg_S2C_FriendList::Of(std::vector{AlAsFriend(), AlAsFriend()}),
               "0200" + kAlFriendHex + kAlFriendHex);
    ExpectBody(GameMsg_S2C_FriendApplicationList::Of(std::vector<FriendInfoPtr>{}), "0000");
    ExpectBody(GameMsg_S2C_FriendApplicationForward::Of(AlAsFriend()), kAlFriendHex);
    ExpectBody(GameMsg_S2C_UpdateFriendInfo::Of(AlAsFriend()), kAlFriendHex);
    ExpectBody(GameMsg_S2C_NotifyHasBeenAccepted::Of(AlAsFriend()), kAlFriendHex);
    ExpectBody(GameMsg_S2C_NotityHasMakePair::Of(AlAsFriend()), kAlFriendHex);
    // The record travels also with a refusal.
    ExpectBody(GameMsg_S2C_AcceptApplicationRes::Of(0x04030201u, AlAsFriend()), "01020304" + kAlFriendHex);
    // Result code, the answer that was given, then the count and the records. The answer is sent
    // back, so the reader can tell accepting from refusing.
    ExpectBody(GameMSG_S2C_BatchReplyApplicationRes::Of(0u, true, std::vector{AlAsFriend()}),
               "00000000 01 0100" + kAlFriendHex);
    ExpectBody(GameMsg_S2C_UpdateFriendState::Of(7u, EFriendState_PartyRoom, 0x0a0b0c0du), "07000000 03 0d0c0b0a");
}

TEST(FriendMessages, SearchesAndPairingMatchTheirBytes) {
    // Positions travel as 32-bit floats, low byte first: 1 is 0x3f800000 and becomes 0000803f, -2
    // is 0xc0000000 and becomes 000000c0.
    const auto where = std::make_shared<CRoleGPSPosition>(CRoleGPSPosition{1, -2});
    // Both search fields are always written; the one not used is 0 or an empty name, which still
    // takes its two length bytes.
    ExpectBody(GameMsg_C2S_FindPlayer::Of(0u, "Al"), "00000000 0200 416c");
    ExpectBody(GameMsg_C2S_FindPlayer::Of(7u, ""), "07000000 0000");
    ExpectBody(GameMsg_S2C_FindPlayerRes::Of(Al(), where), kAlHex + "0000803f 000000c0");
    ExpectBody(GameMsg_C2S_GetRecommendFriends::Of(SexType::Both, uint16_t{0}, uint16_t{0}, uint8_t{0}, ""),
               "02 0000 0000 00 0000");
    ExpectBody(GameMsg_S2C_GetRecommendFriendsResult::Of(0u, std::vector{Al()}), "00000000 0100" + kAlHex);
    ExpectBody(GameMsg_C2S_MakeLikeOrDislike::Of(uint8_t{1}, 7u), "01 07000000");
    // The verdict comes before the result code here.
    ExpectBody(GameMsg_S2C_MakeLikeOrDislike::Of(uint8_t{1}, 0x04030201u), "01 01020304");
    ExpectBody(GameMsg_C2S_GetNearbyRole::Of(SexType::Girl, true), "01 01");
    ExpectBody(GameMsg_C2S_UpdateGPSPosition::Of(CRoleGPSPosition{1, -2}), "0000803f 000000c0");
    // A map is a two-byte count and then each key before its value, so the player's id appears
    // twice, as key and inside the record. The positions form a second map with its own keys; 9
    // has no player here.
    ExpectBody(GameMsg_S2C_GetNearbyRoleRes::Of(OrderedMap<uint32_t, PlayerInfoPtr>{{0x2711, Al()}},
                                                OrderedMap<uint32_t, std::shared_ptr<CRoleGPSPosition>>{{9, where}}),
               "0100 11270000" + kAlHex + "0100 09000000 0000803f 000000c0");
    ExpectBody(GameMsg_S2C_SendFriendGoldRes::Of(0u, uint8_t(4)), "00000000 04");
}

TEST(FriendMessages, ARepeatedRoleInTheNearbyMapKeepsTheLastRecordAtTheFirstPlace) {
    // Two entries share the key 7: first the sample player, then one named Bi. The closing 0000 is
    // the empty map of positions, which the decoder still has to read.
    ReadBuffer buffer(Testing::FromHex("0200 07000000" + kAlHex + "07000000" +
                                       "07000000 00 00 0000 00 00 00000000 0200 4269" + "0000"));
    GameMsg_S2C_GetNearbyRoleRes read;
    read.decodeMessage(buffer);
    // One entry remains, and it is the later one. It is found under the key 7, whatever id the
    // record itself holds; the first one held 0x2711.
    ASSERT_EQ(read.m_mapPlayBaseInfo.size(), 1u);
    EXPECT_EQ(read.m_mapPlayBaseInfo.at(7)->m_strRoleName, "Bi");
}

}  // namespace
}  // namespace Modules::Network
