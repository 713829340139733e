/*
 * Pins the byte layout of the role, profile, beautify and title messages by comparing them with
 * hex written out by hand. Outgoing bodies are built with Of or filled in field by field and go to
 * ExpectBody; incoming ones are decoded from hex and their fields compared. Numbers are
 * little-endian, and strings and lists start with a 16-bit count. Neighbouring fields mostly get
 * different values, so two that change places show up.
 */
#include <gmock/gmock.h>

#include "core/utility/ConvertTime.h"
#include "features/player/PlayerMessages.h"
#include "features/player/RoleMessages.h"
#include "features/player/TitleMessages.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace Modules::Network;
using namespace Common;
using namespace Testing;
using testing::ElementsAre;

// Decodes a whole body and checks both ends: reading past the end means the layout expects too
// much, and bytes left over mean it expects too little. Either would otherwise pass as plausible
// field values.
template <class Msg>
Msg Decoded(const std::string& hex) {
    ReadBuffer buffer(FromHex(hex));
    Msg message;
    message.decodeMessage(buffer);
    EXPECT_TRUE(!buffer.IsOverrun() && !buffer.HasRemaining());
    return message;
}

using PlayerWire = WorldTest;

TEST_F(PlayerWire, CreateRoleKeepsItsPartsInTheOrderGiven) {
    // Skin is put in first although its key on the wire, 0x15, is greater than Hair's 0; a map
    // sorted by key would swap the two pairs. 0x0109 shows the byte order, as 0901.
    const Engine::OrderedMap<ItemCoustum_2rdType, uint16_t> parts{{ItemCoustum_2rdType::Skin, 2},
                                                                  {ItemCoustum_2rdType::Hair, 0x0109}};
    ExpectBody(GameMsg_C2S_CreateRole::Of("Al", SexType::Girl, 2, parts, std::vector<uint8_t>{50, 100}),
               "0200 416c  01 02  0200 15 0200 00 0901  0200 32 64");
}

TEST_F(PlayerWire, TheRolePushHoldsOnePacketMoreThanItsCount) {
    GameMsg_S2C_CreateRoleSuc push;
    push.rolePacketDatas["A"] = {0xaa, 0xbb};
    // The first count reads 1 while two packets follow, "A" and the one added here. Each packet is
    // its length, its bytes and then its name; the added one is 0x16 = 22 bytes: 4 for the
    // switches, 6 for the next pair and 12 for three numbers.
    push.AddPacket(PlayerInfoPacket{{{EPlayerSwitch::EPlayerSwitch_KinfolkInvite, true}}, {7, {1006}}, 1, 2, 3});
    push.strPayment = "p";
    push.bSwitchLine = true;
    ExpectBody(push,
               "0100  0200 aabb 0100 41"
               "1600  0100 06 01  0700 0100 ee03  01000000 02000000 03000000  0a00 506c61796572496e666f"
               "0100 70 01");

    // A packet of length zero has no name after it: the bytes following the first 0000 already
    // belong to packet "B". Reading a name there would shift everything behind it.
    const auto withEmptyPacket = Decoded<GameMsg_S2C_CreateRoleSuc>("0100  0000  0100 cc 0100 42  0000 00");
    EXPECT_EQ(withEmptyPacket.GetPacketBuffer("B")->GetByte(), 0xcc);
    EXPECT_FALSE(withEmptyPacket.GetPacketBuffer("Attribute"));
}

TEST_F(PlayerWire, TheAttributePacketFillsTheRole) {
    ReadBuffer packet(
        FromHex("e8030000 80700000 02000000 01010000 0200416c 01 0c00 10270000"
                "ffffffff 04000000 03000000 02000000"
                "05 09000000 30770000 02006869 0200 c900 d300 0100 32 f4010000"));
    Modules::Client::RoleInfoData role;
    // The currencies come as gold, pet coins, gems and points, which is not the order of the check
    // below. The label group is one number split by decimal pairs: 0x7730 is 30512, giving 3, 05
    // and 12.
    role.SerializeAttr(packet);

    EXPECT_TRUE(!packet.IsOverrun() && !packet.HasRemaining());
    EXPECT_EQ(std::tuple(role.ServerTime, role.LoginLine, role.RoleID, role.RoleName, role.RoleSex, role.RoleLevel,
                         role.RoleExp),
              std::tuple(1000, 2, 257, "Al", SexType::Girl, 12, 10000));
    EXPECT_EQ(std::tuple(role.GoldCount, role.PtCount, role.GemCount, role.PetCoinCount), std::tuple(-1, 2, 3, 4));
    EXPECT_EQ(std::tuple(role.HeadIcon, role.HeadFrame, role.Signature, role.CretaeRoleTime),
              std::tuple(5, 9, "hi", 500));
    EXPECT_THAT(role.LabelGroup, ElementsAre(3, 5, 12));
    EXPECT_THAT(role.RoleClothData, ElementsAre(201, 211));
    EXPECT_THAT(role.RoleFaceData, ElementsAre(50));
    // Decoding the role also sets the time zone that ConvertTime shares: 0x7080 is 28800 seconds,
    // or eight hours.
    EXPECT_EQ(Utility::ConvertTime::ServerTimeZone(), 8 * 3600);
}

TEST_F(PlayerWire, AFullRecordKeepsTheLowByteOfItsBackground) {
    // The background travels as four bytes, 05010000, which is 261 or 0x0105; the record keeps 5.
    const PlayerInfo info = Decoded<GameMsg_S2C_GetRoleInfoRes>(
                                "01010000 01 02 0300 04 05 06000000 0000  07000000 0100 43"
                                "08000000 09000000 0a000000 05010000 0b000000 0c000000 0d 0e 0100 53"
                                "0100 0f000000 10  0100 11000000  0100 1200  0100 13")
                                .m_playerInfo;
    EXPECT_EQ(std::tuple(info.m_nVIPLevel, info.m_nLevel, info.m_nNameColor, info.m_nHeadPhoto, info.m_nHeadFrame,
                         info.m_strDanceTroupeName),
              std::tuple(2, 3, 4, 5, 6, "C"));
    EXPECT_EQ(std::tuple(info.m_nExp, info.m_nLabelGroup, info.m_nAnimCardID, info.m_nBackground,
                         info.m_nTotalGiftValue, info.m_nCPRoleID, info.m_nSpriteID, info.m_nSpriteStarLevel),
              std::tuple(8, 9, 10, 5, 11, 12, 13, 14));
    EXPECT_EQ(std::tuple(info.m_listVisitor.at(0).m_nHeadPhoto, info.m_listItems.at(0), info.m_listModelItems.at(0),
                         info.m_listFaceData.at(0)),
              std::tuple(16, 17, 18, 19));
}

TEST_F(PlayerWire, ALaterGroupOfUnlockedItemsReplacesAnEarlierOne) {
    // Both groups in the second list have type 1. The first unlocks 4 and the second 5, and the
    // groups are not merged, so 5 alone is left.
    const BeautifyInfo info =
        Decoded<GameMSG_S2C_SyncBeautifyInfo>("0100 03 07000000  0200 01 0100 04000000 01 0100 05000000")
            .m_beautifyInfo;
    EXPECT_EQ(info.m_mapUseBeautifyID.at(EBeautifyType::NoteSkin), 7u);
    EXPECT_THAT(info.m_mapUnlockBeautifyID.at(EBeautifyType::Background), ElementsAre(5));
}

TEST_F(PlayerWire, SmallerMessages) {
    ExpectBody(GameMsg_S2C_RefreshCurrency::Of(CurrencyType::CurrencyType_Gem, 9), "03 09000000");
    ExpectBody(GameMsg_S2C_RefreshLevel::Of(5, 1000), "0500 e8030000");
    // The two lists differ in element width: 3 takes two bytes and 4 takes one, each after its own
    // 16-bit count.
    ExpectBody(GameMsg_C2S_ChangeFaceInfo::Of(1, 2, std::vector<uint16_t>{3}, std::vector<uint8_t>{4}),
               "0100 0200 0100 0300 0100 04");
    ExpectBody(GameMsg_S2C_BeautifyBuyRes::Of(1, EBeautifyType::NoteSkin, 2), "01000000 03 02000000");
    ExpectBody(GameMsg_S2C_SyncLevelRoadInfo::Of(true, 5, 2, 9), "01 0500 0200 09000000");
    ExpectBody(GameMsg_S2C_Title_Update::Of(1, std::vector<TitleInfo>{{2, 3}}), "0100 0100 0200 03000000");
}

}  // namespace
