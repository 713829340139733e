/*
 * Compares party messages, built from known values, with their bytes written out in hex. Numbers
 * are little-endian, a flag takes one byte, text is a two-byte length and its characters, and
 * lists and maps open with a two-byte count. Two players and a dance note are kept beside their
 * own hex, so a message that holds them is checked by joining strings. One test goes the other way
 * and decodes bytes, to settle what a repeated map key does.
 */
#include "features/party/PartyMessages.h"

#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;
using Testing::ExpectWritten;

// Neighbouring fields hold different values so that a wrong order or width shows: 0x0103 goes out
// as 0301 in two bytes, and the 6 takes four.
const PlayerBaseInfo kAl{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
const std::string kAlHex = "11270000 01 02 0301 04 05 06000000 0200 416c";
const PlayerBaseInfo kBo{0x2712, SexType::Boy, 0, 1, 0, 1, 0, "Bo"};
const std::string kBoHex = "12270000 00 00 0100 00 01 00000000 0200 426f";

// The cards come first behind their count, then the speed in two bytes, 86 being 0x56, and then
// the time in four.
const ShowDanceNote kThreeCards{{1, 2, 0x0103}, 86, 0x01020304};
const std::string kThreeCardsHex = "0300 0100 0200 0301 5600 04030201";

TEST(PartyMessages, CreationCarriesTheSettingsInOrder) {
    // Fields that are not named here keep their defaults and still take their place in the bytes,
    // such as the empty text 0000 after the name.
    CreatePartyInfo info{.m_strName = "P", .m_strDeclaration = "1_-1", .m_nRoomSkin = 60001, .m_bSendGift = true,
                         .m_nLanguage = 2};
    // The show skin travels as 1 unless the sender changes it.
    ExpectBody(GameMsg_C2S_CreateParty::Of(info),
               "0100 50  0000  0400 315f2d31  61ea0000  01000000  01  00000000  02");
    ExpectBody(GameMsg_S2C_CreatePartyRes::Of(0x04030201u, true), "01020304 01");
}

TEST(PartyMessages, AShowDanceRequestAlwaysSendsAnEmptyNote) {
    GameMsg_C2S_OnShowDancing start;
    start.m_nTargetID = 0x2711;
    start.m_bUpDancing = true;
    start.m_nPos = 3;
    start.m_nShowEditID = 2;
    // The note is filled so that the zeros expected below come from the message's own writing and
    // not from an empty note.
    start.m_ShowDanceNote = kThreeCards;
    // Fifteen bytes: the note's cards, speed and time never leave.
    ExpectWritten(start, "11270000 01 03 02 0000 0000 00000000");
    ExpectBody(GameMsg_C2S_OnShowDancing::Of(7u, false, uint8_t{1}, uint8_t{0}, ShowDanceNote()),
               "07000000 00 01 00 0000 0000 00000000");
}

TEST(PartyMessages, ShowDancesAndEditsMatchTheirBytes) {
    // A note of three cards is 2 + 3 * 2 + 2 + 4 bytes.
    ExpectBody(GameMsg_S2C_SyncShowDancing::Of(true, 9u, 0x2711u, uint8_t{4}, kThreeCards),
               "01 09000000 11270000 04" + kThreeCardsHex);
    const ShowDanceEdit edit{5, "Go", kThreeCards};
    ExpectBody(GameMsg_C2S_OnShowDanceEdit::Of(edit), "05 0200 476f" + kThreeCardsHex);
    // The reply repeats the edit exactly as it was sent, behind a four-byte code.
    ExpectBody(GameMsg_S2C_OnShowDanceEditRes::Of(0u, edit), "00000000 05 0200 476f" + kThreeCardsHex);
    ExpectBody(GameMsg_S2C_OnShowDancingRes::Of(0x2au), "2a000000");
    ExpectBody(GameMsg_C2S_OnBuyShowCardSlot(), "");
    ExpectBody(GameMsg_S2C_OnBuyShowCardSlotRes::Of(0u, uint8_t{6}), "00000000 06");
    ExpectBody(GameMsg_C2S_OnBuyShowCard::Of(std::vector<uint16_t>{3, 0x0104}), "0200 0300 0401");
    // An empty list still writes its count, so the body never ends at the code.
    ExpectBody(GameMsg_S2C_OnBuyShowCardRes::Of(1u, std::vector<uint16_t>{}), "01000000 0000");
}

TEST(PartyMessages, TheRoomOnEntryMatchesItsBytes) {
    GameMsg_S2C_SyncEnterPartyRoomInfo room;
    room.m_nShowSkin = 1;
    room.m_OwnerInfo = kAl;
    room.m_nRoomGiftValue = 0x10;
    room.m_nTotalGiftValue = 0x0200;
    room.m_nLanguage = 3;
    // This time and the next stand side by side in the bytes, and their different values show if
    // they are swapped.
    room.m_nNextChangeRoomInfoTime = 0x11;
    room.m_nCreateRoomTime = 0x12;
    room.m_strDeclaration = "0_5";
    room.m_nOpenReward = true;
    // Two maps follow each other, each behind its own count: role 0x2711 to position 2, then
    // position 2 to its note.
    room.m_mapRoleIDShowPos[0x2711] = 2;
    room.m_mapShowPosShowNote[2] = kThreeCards;
    // Each voice state takes a whole byte behind the count, 01 00 01, and is not packed into bits.
    room.m_bVoiceState = {true, false, true};
    room.m_nRoomOwnerOutTime = 0;
    ExpectBody(room, "01000000" + kAlHex + "10000000 00020000 03 11000000 12000000 0300 305f35 01" +
                         "0100 11270000 02  0100 02" + kThreeCardsHex + "0300 01 00 01  00000000");
}

TEST(PartyMessages, ARepeatedKeyKeepsTheLaterEntry) {
    // Two empty lists, the slot byte and an empty card list lead to a count of 2. Both entries
    // have key 1: the first holds an empty note, the second card 1 at speed 5.
    ReadBuffer buffer(Testing::FromHex("0000 0000 00 0000 0200  01 00 0000 0000 0000 00000000  01 01 0000 0100 0100 0500 00000000"));
    GameMsg_S2C_SyncPartyInfo read;
    read.decodeMessage(buffer);
    // Two entries are read but one remains. The later one has to overwrite the earlier; an insert
    // that keeps an existing key would leave the empty note.
    ASSERT_EQ(read.m_mapShowDanceEdit.size(), 1u);
    EXPECT_EQ(read.m_mapShowDanceEdit.at(1).m_ShowDanceNote.m_listShowDanceNote, std::vector<uint16_t>{1});
    EXPECT_EQ(read.m_mapShowDanceEdit.at(1).m_ShowDanceNote.m_nSpeed, 5);
}

TEST(PartyMessages, ThePlayersPartyThingsMatchTheirBytes) {
    OrderedMap<uint8_t, ShowDanceEdit> edits;
    // The map's key is written and then the edit's own id, which is why 01 stands twice in a row
    // in the bytes.
    edits[1] = {1, "", {{2}, 100, 0}};
    ExpectBody(GameMsg_S2C_SyncPartyInfo::Of(std::vector<int32_t>{60001, -1}, std::vector<uint32_t>{1}, uint8_t{4},
                                             std::vector<uint16_t>{7}, edits),
               "0200 61ea0000 ffffffff  0100 01000000  04  0100 0700  0100 01 01 0000 0100 0200 6400 00000000");
    ExpectBody(GameMsg_S2C_SyncMyPartyRoomID::Of(0x0102u), "02010000");
}

TEST(PartyMessages, SkinsSettingsAndVoiceMatchTheirBytes) {
    ExpectBody(GameMsg_C2S_BuyRoomSkin::Of(60002), "62ea0000");
    // Room skin ids are signed, so -2 goes out in two's complement as feffffff.
    ExpectBody(GameMsg_S2C_BuyRoomSkinRes::Of(0u, -2), "00000000 feffffff");
    ExpectBody(GameMsg_C2S_BuyShowSkin::Of(3u), "03000000");
    ExpectBody(GameMsg_S2C_BuyShowSkinRes::Of(1u, 3u), "01000000 03000000");
    ExpectBody(GameMsg_C2S_OnChangeParytInfo::Of("N", "", "d", uint8_t{1}), "0100 4e 0000 0100 64 01");
    ExpectBody(GameMsg_S2C_OnChangeParytInfoRes::Of(0u, "N", "pw", "", uint8_t{1}, 0x0a0b0c0du),
               "00000000 0100 4e 0200 7077 0000 01 0d0c0b0a");
    // The room's push has one byte, 01, where the reply above spells the password out as 0200
    // 7077.
    ExpectBody(GameMsg_S2C_SyncChangePartyInfo::Of("N", true, "d", uint8_t{0}), "0100 4e 01 0100 64 00");
    ExpectBody(GameMsg_C2S_OnChangePosVoiceState::Of(uint8_t{7}, false), "07 00");
    ExpectBody(GameMsg_S2C_OnChangePosVoiceStateRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_SyncChangePosVoiceState::Of(uint8_t{2}, true), "02 01");
    ExpectBody(GameMsg_C2S_OnActiveDestoryPartyRoom(), "");
    ExpectBody(GameMsg_S2C_OnActiveDestoryPartyRoomRes::Of(0x05u), "05000000");
}

TEST(PartyMessages, GiftsAndTheirValueMatchTheirBytes) {
    ExpectBody(GameMsg_C2S_SendRewardGift::Of(0x2712u, 4001u, uint16_t{3}), "12270000 a10f0000 0300");
    ExpectBody(GameMsg_S2C_SendRewardGiftRes::Of(0u, 0x33u), "00000000 33000000");
    // Two different players make the order visible: the sender's bytes come before the receiver's.
    ExpectBody(GameMsg_S2C_SyncSendRewardGift::Of(kAl, kBo, 4001u, uint16_t{3}, 30u),
               kAlHex + kBoHex + "a10f0000 0300 1e000000");
    ExpectBody(GameMsg_S2C_UpdateGiftValue::Of(0x0100u, 0x20u), "00010000 20000000");
    ExpectBody(GameMsg_S2C_PartySendGiftAnnoun::Of(kAl, kBo, "R", 7u, 4004u, uint16_t{1}),
               kAlHex + kBoHex + "0100 52 07000000 a40f0000 0100");
    // The number is signed and written as it stands, so -1 goes out as ffffffff.
    ExpectBody(GameMsg_C2S_OnGiftValueExchangeGem::Of(-1), "ffffffff");
    ExpectBody(GameMsg_S2C_OnGiftValueExchangeGemRes::Of(0u, 0x0bu), "00000000 0b000000");
}

}  // namespace
}  // namespace Modules::Network
