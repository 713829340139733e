/*
 * Builds room messages from fixed values and compares the body each one encodes to, through
 * ExpectBody(), with bytes spelled out in hex. The body has no field names or tags, so the order
 * and width of its fields are the whole contract. Numbers go low byte first, enums and bools take
 * one byte, a string is a two-byte length and its bytes, and a list is a two-byte count and its
 * elements. The tests share just kAl and kAlHex and otherwise stand alone.
 */
#include "features/room/RoomMessages.h"

#include "features/room/RoomBroadcastMessages.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;
using enum ERoomType;
using enum ERoomRoleState;

// A base player that several messages embed. It and kAlHex describe the same record, so a change
// to one needs the same change in the other. 0x0103 has two different bytes, so its 0301 proves
// the low byte goes first.
const PlayerBaseInfo kAl{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
const std::string kAlHex = "11270000 01 02 0301 04 05 06000000 0200 416c";

// Covers the deepest nesting here: a room that holds seat flags, a player, and two lists of small
// records after the player. Nearly every player field gets its own number, so two fields written
// in the wrong order give different bytes.
TEST(RoomMessages, TheRoomMatchesItsBytes) {
    // The room's player list takes shared pointers, yet the player is written inline after the
    // count, with nothing in the bytes to mark the pointer.
    const auto player = std::make_shared<RoomPlayerInfo>(kAl);
    player->m_bHost = true;
    player->m_nRoomPos = 7;
    player->m_nRoleType = ERoomRoleType::ERoomRoleType_Audience;
    player->m_nRoleState = ERoomRoleState_Playing;
    player->m_nTitleID = 8;
    player->m_nSpriteID = 9;
    player->m_nSpriteStarLv = 10;
    player->m_nSpriteClothSkill = PetClothSkillType::Avater;
    player->m_strSpriteName = "p";
    player->m_strDanceClubName = "c";
    player->m_kinfolkDisplayInfo = {11, true, 12, "k"};
    // Four floats in IEEE form, low byte first: 1 is 0x3f800000 and so 0000803f, -1 sets the sign
    // bit and gives 000080bf, and 90 gives 0000b442.
    player->m_position = {1, 2, -1, 90};
    player->m_listClothes = {13};
    // The three lists differ in element width: clothes take four bytes each (0d000000), model
    // items two (0e00 0f00) and face data one (10). The count before each list is two bytes
    // whatever the width.
    player->m_listModelItems = {14, 15};
    player->m_listFaceData = {16};
    player->m_nExtendValue = 17;
    player->m_nCPRoleID = 18;
    // The flags {true, false} come out as a count of 2 and then 01 00, one byte per flag and not
    // packed into bits. The last two lists hold one record each; 6007 is 0x1777, so it ends the
    // body as 77170000.
    const RoomInfo room{ERoomType_Common,    true,          7, "R", "pw", 20001, 6, {true, false}, {player},
                        {{2, 1, 0, 3, 256}}, {{1, 2, 6007}}};

    ExpectBody(GameMsg_S2C_CreateRoomSuc::Of(room),
               "02 01 07000000 0100 52 0200 7077 214e0000 0600 0200 01 00"
               "0100" +
                   kAlHex +
                   "01 0700 02 04 0800 09 0a 03 0100 70 0100 63 0b 01 0c 0100 6b"
                   "0000803f 00000040 000080bf 0000b442 0100 0d000000 0200 0e00 0f00 0100 10 11000000 12000000"
                   "0100 00000040 0000803f 00000000 03 00010000"
                   "0100 01000000 02000000 77170000");
}

// The room type decides the layout here. The party room goes on after its two lists with a bool, a
// string, a whole base player and a byte, while the common room stops after its last list. A
// reader must therefore look at the type before it knows where the next room begins.
TEST(RoomMessages, OnlyAPartyRoomInTheListHasATail) {
    // Two enum values share one 32-bit number, a half each: the bytes 03000400 are 0x00040003.
    // Mode() and Difficulty() at the end of the test must get the same two values back out.
    const uint32_t extend = RoomBriefInfo::ExtendOf(DanceModeType::Track, DanceDifficultyLevel::Hard);
    // The party room leaves its extend number 0 and its sex list empty; both are still written, as
    // 00000000 and as the count 0000, ahead of the tail.
    const std::vector<RoomBriefInfo> rooms{
        {ERoomType_Party, false, 1, "P", 2, 3, 4, true, false, 0, {}, true, "d", kAl, 5},
        {ERoomType_Common, true, 9, "C", 20001, 6, 1, false, true, extend, {SexType::Girl, SexType::Both}},
    };
    ExpectBody(GameMsg_S2C_GetRoomListRes::Of(uint16_t{1}, 12u, rooms),
               "0100 0c000000 0200"
               "20 00 01000000 0100 50 02000000 0300 0400 01 00 00000000 0000 01 0100 64" +
                   kAlHex +
                   "05"
                   "02 01 09000000 0100 43 214e0000 0600 0100 00 01 03000400 0200 01 02");
    EXPECT_EQ(rooms[1].Mode(), DanceModeType::Track);
    EXPECT_EQ(rooms[1].Difficulty(), DanceDifficultyLevel::Hard);
}

// Of() takes its arguments by type, so the casts such as uint16_t{2} and the u suffixes match the
// field widths. The same small number takes one, two or four bytes depending on the field.
TEST(RoomMessages, MixedWidthsMatchTheirBytes) {
    // The closing -1 is a 32-bit field and fills four bytes with ff; the int16_t{-1} of
    // NotifyQuitePlayer below fills just two.
    ExpectBody(GameMsg_C2S_GetRoomList::Of(ERoomType_Party, uint16_t{2}, true, -1), "20 0200 01 ffffffff");
    ExpectBody(GameMsg_S2C_GetRoomUsageListRes::Of(uint16_t{1}, 2u, std::vector<RoomUsageInfo>{{3, 4, 5}}),
               "0100 02000000 0100 03000000 0400 0500");
    ExpectBody(GameMsg_C2S_CreateRoom::Of(ERoomType_Common, CreateRoomInfo{"R", "", 20001, 3}),
               "02 0100 52 0000 214e0000 03");
    ExpectBody(GameMsg_S2C_NotifyQuitePlayer::Of(ERoomQuitType::ERoomQuitType_HostKick, int16_t{1},
                                                 ERoomRoleState_Ready, int16_t{-1}, "p"),
               "04 0100 02 ffff 0100 70");
    // The empty name still costs its two length bytes, 0000, since a reader has no other way to
    // know that it is empty.
    ExpectBody(GameMsg_S2C_ChangeRoomHostSuc::Of(int16_t{3}, ERoomRoleState_Wait, int16_t{4}, ERoomRoleState_Ready, ""),
               "0300 01 0400 02 0000");
    ExpectBody(GameMsg_S2C_NotifyInvitee::Of(RoomInviterInfo{ERoomType_Common, 3, 4, "p", 5, "A", SexType::Girl, 6}),
               "02 03000000 04000000 0100 70 05000000 0100 41 01 06");
    // A map is written like a list: a two-byte count, then the key and the value of each entry.
    // Here the key 5 comes before the four floats of the position.
    ExpectBody(GameMsg_S2C_NotifyPlayerMoveTo::Of(PlayerPositions{{5, {1, 0, 2, 90}}}),
               "0100 05000000 0000803f 00000000 00000040 0000b442");
    ExpectBody(GameMsg_S2C_TraceRoomRoleRes::Of(0u, ERoomType_Pet, 4u, 1), "00000000 03 04000000 01000000");
    ExpectBody(GameMsg_C2S_LaunchShowLove::Of(5u, 2u), "05000000 02000000");
    ExpectBody(GameMsg_S2C_UpdateRoomVIPInfo::Of(5u, uint8_t{2}, true, uint8_t{3}), "05000000 02 01 03");
    ExpectBody(GameMsg_S2C_UpdateSpriteState::Of(5u, uint8_t{4}, PetClothSkillType::Mount), "05000000 04 02");
    // The points are given as 9 and then 3 and are written in that order, so the container keeps
    // the order of insertion and the encoder does not sort by key.
    ExpectBody(GameMsg_S2C_SyncSpriteEggRefreshPoint::Of(PickUpPoints{{9, 1}, {3, 2}}), "0200 0900 01 0300 02");
}

TEST(RoomMessages, SeatsInvitationsAndActionsMatchTheirBytes) {
    using enum ERoomRoleType;
    ExpectBody(GameMsg_C2S_EnterRoom::Of(ERoomType_Common, 0x0102u, "ab"), "02 02010000 0200 6162");
    ExpectBody(GameMsg_S2C_EnterRoomFail::Of(7u, true), "07000000 01");
    ExpectBody(GameMsg_S2C_QuitRoomSuc::Of(ERoomQuitType::ERoomQuitType_RoomDestroy), "05");
    // Seat numbers are signed: -2 is 0xfffe in two's complement and goes out as feff.
    ExpectBody(GameMsg_C2S_KickPlayer::Of(int16_t{-2}), "feff");
    ExpectBody(GameMsg_S2C_ChangeRoomInfoSuc::Of("n", "", false), "0100 6e 0000 00");
    ExpectBody(GameMsg_C2S_ChangeRoomPosState::Of(int16_t{5}, true), "0500 01");
    ExpectBody(GameMsg_C2S_ChangeRoomRoleType::Of(true), "01");
    ExpectBody(GameMsg_S2C_ChangeRoomRoleTypeSuc::Of(int16_t{1}, int16_t{-1}, ERoomRoleType_Audience), "0100 ffff 02");
    ExpectBody(GameMsg_S2C_ChangeRoomRoleStateSuc::Of(int16_t{3}, ERoomRoleState_Ready), "0300 02");
    ExpectBody(GameMsg_C2S_ChangePlayerPos::Of(9u, int16_t{3}), "09000000 0300");
    ExpectBody(GameMsg_S2C_SyncChangePlayerPos::Of(9u, int16_t{-1}), "09000000 ffff");
    // An InviteeInfo made from kAl encodes to the same bytes as the base player inside a room,
    // which is why kAlHex serves for both.
    ExpectBody(GameMsg_S2C_GetInviteeListSuc::Of(std::vector<InviteeInfo>{kAl}), "0100" + kAlHex);
    ExpectBody(GameMsg_C2S_InvitePlayer::Of(ERoomInviteType::ERoomInviteType_Friend, std::vector<uint32_t>{7, 8}),
               "01 0200 07000000 08000000");
    // -90 differs from 90 in the sign bit alone, so the last byte turns from 42 to c2.
    ExpectBody(GameMsg_C2S_PlayerMoveTo::Of(PlayerPosition{0, 1, 0, -90}), "00000000 0000803f 00000000 0000b4c2");
    ExpectBody(GameMsg_S2C_NotifyActionInvitee::Of(6007u, 9u), "77170000 09000000");
    ExpectBody(GameMsg_C2S_ActionInviteeResponse::Of(1u, 2u, true), "01000000 02000000 01");
    ExpectBody(GameMsg_S2C_UpdateRoomRoleName::Of(5u, "N"), "05000000 0100 4e");
    ExpectBody(GameMsg_S2C_UpdateRoomRoleLevel::Of(5u, uint16_t{0x0203}), "05000000 0302");
    // The empty list needs its element type spelled out for Of(), and it is written as a bare
    // count of 0.
    ExpectBody(GameMsg_S2C_UpdateRoomEquipedItems::Of(5u, std::vector<uint32_t>{}), "05000000 0000");
}

// Every code in the refusals has a different low byte, from 01 to 10 in hex, so a failed
// comparison also tells which message it came from.
TEST(RoomMessages, TheReadyExchangeAndEveryRefusalMatchTheirBytes) {
    ExpectBody(GameMsg_C2S_ChangeRoomRoleState::Of(ERoomRoleState_Ready), "02");
    ExpectBody(GameMsg_C2S_ChangeRoomRoleState::Of(ERoomRoleState_Wait), "01");
    // A refusal is its code alone: a code wider than two bytes shows a field narrowed by mistake.
    ExpectBody(GameMsg_S2C_ChangeRoomRoleStateFail::Of(0x04030201u), "01020304");
    ExpectBody(GameMsg_S2C_CreateRoomFail::Of(0x04030202u), "02020304");
    ExpectBody(GameMsg_S2C_QuickEnterRoomFail::Of(0x04030203u), "03020304");
    ExpectBody(GameMsg_S2C_SwitchRoomFail::Of(0x04030204u), "04020304");
    ExpectBody(GameMsg_S2C_QuitRoomFail::Of(0x04030205u), "05020304");
    ExpectBody(GameMsg_S2C_KickPlayerFail::Of(0x04030206u), "06020304");
    ExpectBody(GameMsg_S2C_ChangeRoomInfoFail::Of(0x04030207u), "07020304");
    ExpectBody(GameMsg_S2C_ChangeRoomHostFail::Of(0x04030208u), "08020304");
    ExpectBody(GameMsg_S2C_ChangeRoomPosStateRes::Of(0x04030209u), "09020304");
    ExpectBody(GameMsg_S2C_ChangeRoomRoleTypeFail::Of(0x0403020au), "0a020304");
    ExpectBody(GameMsg_S2C_ChangePlayerPosRes::Of(0x0403020bu), "0b020304");
    ExpectBody(GameMsg_S2C_GetInviteeListFail::Of(0x0403020cu), "0c020304");
    ExpectBody(GameMsg_S2C_InvitePlayerRes::Of(0x0403020du), "0d020304");
    ExpectBody(GameMsg_S2C_ExecuteActionRes::Of(0x0403020eu), "0e020304");
    ExpectBody(GameMsg_S2C_ActionInviteeResponseRes::Of(0x0403020fu), "0f020304");
    ExpectBody(GameMsg_S2C_LaunchShowLoveRes::Of(0x04030210u), "10020304");
}

TEST(RoomMessages, RequestsAndPushesOfFewFieldsMatchTheirBytes) {
    ExpectBody(GameMsg_C2S_GetRoomUsageList::Of(uint16_t{0x0102}), "0201");
    ExpectBody(GameMsg_C2S_QuickEnterRoom::Of(ERoomType_Pet), "03");
    ExpectBody(GameMsg_C2S_SwitchRoom::Of(0x01020304u), "04030201");
    // A request without fields has an empty body, not a zero byte.
    ExpectBody(GameMsg_C2S_QuitRoom::Of(), "");
    ExpectBody(GameMsg_C2S_TraceRoomRole::Of(0x2711u), "11270000");
    // The length counts bytes and not characters: this single character takes three bytes in
    // UTF-8, so its length is 0300.
    ExpectBody(GameMsg_C2S_ChangeRoomInfo::Of("舞", "pw"), "0300 e8889e 0200 7077");
    ExpectBody(GameMsg_C2S_ChangeRoomHost::Of(int16_t{-3}), "fdff");
    ExpectBody(GameMsg_S2C_SyncChangeRoomPosState::Of(int16_t{0x0102}, true), "0201 01");
    ExpectBody(GameMsg_C2S_GetInviteeList::Of(), "");
    ExpectBody(GameMsg_C2S_ExecuteAction::Of(6007u, 0x2711u), "77170000 11270000");
    ExpectBody(GameMsg_S2C_NotifyExecuteAction::Of(ExecuteActionInfo{1, 2, 6007}), "01000000 02000000 77170000");
    ExpectBody(GameMsg_C2S_EndAction::Of(), "");
    ExpectBody(GameMsg_S2C_NotifyEndAction::Of(ExecuteActionInfo{3, 0, 6008}), "03000000 00000000 78170000");
}

// A player with most fields left at their defaults is written in full: unset numbers as zeros,
// unset strings and lists as 0000. The set fields stand between unset ones, so a default that was
// skipped would shift the bytes after it.
TEST(RoomMessages, APlayerWhoEntersMatchesItsBytes) {
    RoomPlayerInfo player{kAl};
    player.m_nRoomPos = 0x0102;
    player.m_nRoleType = ERoomRoleType::ERoomRoleType_Dancer;
    player.m_nRoleState = ERoomRoleState_Wait;
    player.m_strDanceClubName = "舞";
    player.m_listModelItems = {3, 4};
    // 0x2712 is the last field, after the four zero bytes of the unset m_nExtendValue, and closes
    // the body as 12270000.
    player.m_nCPRoleID = 0x2712;
    ExpectBody(GameMsg_S2C_NotifyEnterPlayer::Of(player),
               kAlHex +
                   "00 0201 01 01 0000 00 00 00 0000 0300 e8889e  00 00 00 0000"
                   "00000000 00000000 00000000 00000000  0000 0200 0300 0400 0000  00000000 12270000");
}

TEST(RoomMessages, WhatTheRoomHearsOfItsPlayersAndItsSceneMatchesItsBytes) {
    // Two lists in a row, each with its own count: two-byte elements first (0201 0300), then
    // one-byte elements (04 05).
    ExpectBody(GameMsg_S2C_UpdatFaceRemapintInfo::Of(5u, std::vector<uint16_t>{0x0102, 3}, std::vector<uint8_t>{4, 5}),
               "05000000 0200 0201 0300 0200 04 05");
    ExpectBody(GameMsg_S2C_UpdateDanceTroupeName::Of(5u, "舞"), "05000000 0300 e8889e");
    ExpectBody(GameMsg_S2C_ChangeEquipedTitle::Of(5u, uint16_t{0x0102}), "05000000 0201");
    ExpectBody(GameMsg_S2C_ChangeCPInfo::Of(5u, 0x2711u), "05000000 11270000");
    ExpectBody(GameMsg_S2C_UpdateCarriedSprite::Of(5u, uint8_t{2}, uint8_t{3}, "p"), "05000000 02 03 0100 70");
    ExpectBody(GameMsg_S2C_UpdateKinfolkDisplay::Of(5u, KinfolkDisplayInfo{2, true, 3, "k"}),
               "05000000 02 01 03 0100 6b");
    ExpectBody(GameMsg_S2C_UpdateFishingStatus::Of(5u, uint16_t{0x0102}), "05000000 0201");
    // Three floats, then a byte and a four-byte number. -2 is 0xc0000000 and 0.5 is 0x3f000000, so
    // they appear as 000000c0 and 0000003f.
    ExpectBody(GameMsg_S2C_UpdateShowLoveInfo::Of(ShowLoveInfo{1, -2, 0.5f, 7, 0x01020304}),
               "0000803f 000000c0 0000003f 07 04030201");
    ExpectBody(GameMsg_S2C_SyncToolChestRefreshPoint::Of(PickUpPoints{{9, 1}, {3, 2}}), "0200 0900 01 0300 02");
    ExpectBody(GameMsg_S2C_NotifyRemoveToolChestPoint::Of(uint16_t{0x0102}), "0201");
    ExpectBody(GameMsg_S2C_NotifyRemoveSpriteEggPoint::Of(uint16_t{0x0103}), "0301");
    // The key takes two bytes and its value one, so 0x0102 with 4 is 0201 04 after the count.
    ExpectBody(GameMsg_S2C_SyncSpriteToolChestRefreshPoint::Of(PickUpPoints{{0x0102, 4}}), "0100 0201 04");
    ExpectBody(GameMsg_S2C_NotifyRemoveSpriteToolChestPoint::Of(uint16_t{0x0104}), "0401");
}

}  // namespace
}  // namespace Modules::Network
