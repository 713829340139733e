/*
 * Compares player, role, title and beautify messages with hand-written hex, mostly by encoding and
 * in a few tests by decoding. Numbers go low byte first, strings and lists carry a two-byte
 * length, and enums and flags take one byte. Values are chosen to differ from field to field, so
 * two swapped fields give a mismatch. The role push is the special case: it carries named packets,
 * each with a length and a layout of its own.
 */
#include <gmock/gmock.h>

#include "commons/player/PlayerMessages.h"
#include "commons/player/RoleMessages.h"
#include "commons/player/TitleMessages.h"
#include "core/utility/ConvertTime.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace Modules::Network;
using namespace Common;
using namespace Testing;
using testing::ElementsAre;

// Reads a body into a fresh message and expects it to be used up exactly: an overrun means the hex
// is too short for the fields, remaining bytes mean a field was not read. The check does not stop
// the test, so the message is returned either way.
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
    // Skin is 21 (hex 15) and Hair is 0, so sorting by key would swap them. Each part is a
    // one-byte key and a two-byte value, which turns 0x0109 into 09 01.
    const Engine::OrderedMap<ItemCoustum_2rdType, uint16_t> parts{{ItemCoustum_2rdType::Skin, 2},
                                                                  {ItemCoustum_2rdType::Hair, 0x0109}};
    ExpectBody(GameMsg_C2S_CreateRole::Of("Al", SexType::Girl, uint8_t{2}, parts, std::vector<uint8_t>{50, 100}),
               "0200 416c  01 02  0200 15 0200 00 0901  0200 32 64");
}

TEST_F(PlayerWire, TheRolePushHoldsOnePacketMoreThanItsCount) {
    // Two packets go in, yet the count says 0100, one less than there are. Each packet is written
    // as length, bytes and then name: PlayerInfo has 4 + 6 + 12 = 22 bytes, hence 1600, and its
    // name has ten letters, hence 0a00. The payment string and the line switch follow the last
    // packet.
    GameMsg_S2C_CreateRoleSuc push;
    push.rolePacketDatas["A"] = {0xaa, 0xbb};
    push.AddPacket(PlayerInfoPacket{{{EPlayerSwitch::EPlayerSwitch_KinfolkInvite, true}}, {7, {1006}}, 1, 2, 3});
    push.strPayment = "p";
    push.bSwitchLine = true;
    ExpectBody(push,
               "0100  0200 aabb 0100 41"
               "1600  0100 06 01  0700 0100 ee03  01000000 02000000 03000000  0a00 506c61796572496e666f"
               "0100 70 01");

    // Count 1 announces two packets. The first has length 0 and is followed by no name, so the
    // next bytes already belong to packet B; reading a name there would shift everything after it.
    const auto withEmptyPacket = Decoded<GameMsg_S2C_CreateRoleSuc>("0100  0000  0100 cc 0100 42  0000 00");
    EXPECT_EQ(withEmptyPacket.GetPacketBuffer("B")->GetByte(), 0xcc);
    // A name that did not arrive gives an empty result, so callers can test it before reading.
    EXPECT_FALSE(withEmptyPacket.GetPacketBuffer("Attribute"));
}

TEST_F(PlayerWire, TheAttributePacketFillsTheRole) {
    // The second number, 0x7080, is 28800 s, the time zone of eight hours. After gold, the
    // balances arrive as pet coins, gems and points, which is why 4, 3, 2 on the wire become 2, 3,
    // 4 in the order compared below.
    ReadBuffer packet(
        FromHex("e8030000 80700000 02000000 01010000 0200416c 01 0c00 10270000"
                "ffffffff 04000000 03000000 02000000"
                "05 09000000 30770000 02006869 0200 c900 d300 0100 32 f4010000"));
    Modules::Client::RoleInfoData role;
    role.SerializeAttr(packet);

    EXPECT_TRUE(!packet.IsOverrun() && !packet.HasRemaining());
    EXPECT_EQ(std::tuple(role.ServerTime, role.LoginLine, role.RoleID, role.RoleName, role.RoleSex, role.RoleLevel,
                         role.RoleExp),
              std::tuple(1000, 2, 257, "Al", SexType::Girl, 12, 10000));
    EXPECT_EQ(std::tuple(role.GoldCount, role.PtCount, role.GemCount, role.PetCoinCount), std::tuple(-1, 2, 3, 4));
    EXPECT_EQ(std::tuple(role.HeadIcon, role.HeadFrame, role.Signature, role.CretaeRoleTime),
              std::tuple(5, 9, "hi", 500));
    // The labels travel as one decimal number with two digits each: 0x7730 is 30512, which splits
    // into 3, 05 and 12.
    EXPECT_THAT(role.LabelGroup, ElementsAre(3, 5, 12));
    EXPECT_THAT(role.RoleClothData, ElementsAre(201, 211));
    EXPECT_THAT(role.RoleFaceData, ElementsAre(50));
    // Reading the packet also sets the zone that ConvertTime shares with other code, not just the
    // role's own fields.
    EXPECT_EQ(Utility::ConvertTime::ServerTimeZone(), 8 * 3600);
}

TEST_F(PlayerWire, AFullRecordKeepsTheLowByteOfItsBackground) {
    // The background arrives as 05010000, which is 0x0105 or 261, and only its low byte 5 is kept.
    // The other numbers mostly count upward, so a field read from the wrong place shows in the
    // tuples.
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
    // Background (01) appears twice in the second map, first with item 4 and then with item 5. The
    // lists are not merged, so only 5 remains.
    const BeautifyInfo info =
        Decoded<GameMSG_S2C_SyncBeautifyInfo>("0100 03 07000000  0200 01 0100 04000000 01 0100 05000000")
            .m_beautifyInfo;
    EXPECT_EQ(info.m_mapUseBeautifyID.at(EBeautifyType::NoteSkin), 7u);
    EXPECT_THAT(info.m_mapUnlockBeautifyID.at(EBeautifyType::Background), ElementsAre(5));
}

TEST_F(PlayerWire, SmallerMessages) {
    ExpectBody(GameMsg_S2C_RefreshCurrency::Of(CurrencyType::CurrencyType_Gem, 9u), "03 09000000");
    ExpectBody(GameMsg_S2C_RefreshLevel::Of(uint16_t{5}, 1000u), "0500 e8030000");
    // Two plain numbers come first and then two counted lists, the first with two-byte entries and
    // the second with single bytes.
    ExpectBody(
        GameMsg_C2S_ChangeFaceInfo::Of(uint16_t{1}, uint16_t{2}, std::vector<uint16_t>{3}, std::vector<uint8_t>{4}),
        "0100 0200 0100 0300 0100 04");
    ExpectBody(GameMsg_S2C_BeautifyBuyRes::Of(1u, EBeautifyType::NoteSkin, 2u), "01000000 03 02000000");
    ExpectBody(GameMsg_S2C_SyncLevelRoadInfo::Of(true, uint16_t{5}, uint16_t{2}, 9u), "01 0500 0200 09000000");
    ExpectBody(GameMsg_S2C_Title_Update::Of(uint16_t{1}, std::vector<TitleInfo>{{2, 3}}), "0100 0100 0200 03000000");
}

// The base part shared by the full record and the look. It is written first in both, so one hex
// string serves as the start of either body.
const PlayerBaseInfo kAl{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
const std::string kAlHex = "11270000 01 02 0301 04 05 06000000 0200 416c";

TEST_F(PlayerWire, BalancesSwitchesAndTheProfile) {
    using enum ECurrencyPurchaseType;
    ExpectBody(GameMsg_S2C_RefreshExp::Of(0x01020304u), "04030201");
    // Pet coins (2) stay ahead of gold (1), since the map is written in the order given.
    ExpectBody(GameMsg_S2C_SyncCurrencyPurchase::Of(Engine::OrderedMap<ECurrencyPurchaseType, uint8_t>{
                   {ECurrencyPurchaseType_PetCoin, 3}, {ECurrencyPurchaseType_Gold, 1}}),
               "0200 02 03 01 01");
    ExpectBody(GameMsg_C2S_CurrencyPurchase::Of(ECurrencyPurchaseType_Gold), "01");
    ExpectBody(GameMsg_S2C_CurrencyPurchaseRes::Of(0x04030201u), "01020304");
    // The switches keep their order as well: 6 goes out before 1, each followed by its state in
    // one byte.
    ExpectBody(GameMsg_C2S_UpdatePlayerSwitch::Of(PlayerSwitches{{EPlayerSwitch::EPlayerSwitch_KinfolkInvite, false},
                                                                 {EPlayerSwitch::EPlayerSwitch_DanceScene, true}}),
               "0200 06 00 01 01");
    // The length counts UTF-8 bytes, not characters: this one character takes three.
    ExpectBody(GameMsg_C2S_ChangeRoleName::Of("舞"), "0300 e8889e");
    ExpectBody(GameMsg_S2C_ChangeRoleNameRes::Of(0x04030202u, "Al"), "02020304 0200 416c");
    // Three ASCII bytes, the space among them, and three for the last character make 0600.
    ExpectBody(GameMsg_C2S_ChangeRoleSignature::Of("hi 舞"), "0600 686920 e8889e");
    ExpectBody(GameMsg_S2C_ChangeRoleSignatureRes::Of(0x04030203u, "hi"), "03020304 0200 6869");
    ExpectBody(GameMsg_C2S_ChangeHeadPhoto::Of(uint8_t{7}), "07");
    ExpectBody(GameMsg_S2C_ChangeHeadPhotoRes::Of(0x04030204u), "04020304");
    ExpectBody(GameMsg_C2S_ChangeHeadFrame::Of(0x01020304u), "04030201");
    ExpectBody(GameMsg_S2C_ChangeHeadFrameRes::Of(0x04030205u), "05020304");
    // The label group goes out as one plain four-byte number; the message does not split it into
    // labels.
    ExpectBody(GameMsg_C2S_ChangeLabel::Of(0x000c0503u), "03050c00");
    ExpectBody(GameMsg_S2C_ChangeLabelRes::Of(0x04030206u), "06020304");
    ExpectBody(GameMsg_S2C_ChangeFaceInfoRes::Of(0x04030207u), "07020304");
    // Each visitor takes five bytes, a role id of four and a head photo of one, with no padding
    // between entries.
    ExpectBody(GameMsg_S2C_SyncVisitorList::Of(std::vector<VisitorInfo>{{0x2711, 4}, {0x2712, 5}}),
               "0200 11270000 04 12270000 05");
}

TEST_F(PlayerWire, BeautifyItemsAndTheActionCard) {
    BeautifyInfo beautify;
    // NoteSkin (3) is put in before Background (1) and is sent first, so this map keeps insertion
    // order too.
    beautify.m_mapUseBeautifyID = {{EBeautifyType::NoteSkin, 7}, {EBeautifyType::Background, 0x0102}};
    // Each unlocked type carries a counted list of its own, so a two-byte count follows the type
    // byte.
    beautify.m_mapUnlockBeautifyID = {{EBeautifyType::Background, {5, 6}}};
    ExpectBody(GameMSG_S2C_SyncBeautifyInfo::Of(beautify),
               "0200 03 07000000 01 02010000  0100 01 0200 05000000 06000000");
    ExpectBody(GameMsg_C2S_BeautifySetting::Of(EBeautifyType::ActionCard, 0x01020304u), "02 04030201");
    ExpectBody(GameMsg_S2C_BeautifySettingRes::Of(0x04030201u, EBeautifyType::NoteSkin, 9u), "01020304 03 09000000");
    ExpectBody(GameMsg_C2S_BeautifyBuy::Of(EBeautifyType::Background, 0x0102u), "01 02010000");
    ExpectBody(GameMsg_S2C_NotifyUnlockBeautify::Of(EBeautifyType::NoteSkin, 0x0103u), "03 03010000");
    ExpectBody(GameMsg_C2S_EquipAnimCard::Of(0x01020304u), "04030201");
    ExpectBody(GameMsg_S2C_EquipAnimCardRes::Of(0x04030202u), "02020304");
}

TEST_F(PlayerWire, AnotherPlayersRecordAndLook) {
    ExpectBody(GameMsg_C2S_GetRoleInfo::Of(0x2711u), "11270000");
    PlayerInfo info;
    // Assigns only the base part; the fields of PlayerInfo itself are filled one by one below.
    static_cast<PlayerBaseInfo&>(info) = kAl;
    info.m_nDanceTroupeID = 9;
    info.m_strDanceTroupeName = "c";
    info.m_nExp = 0x01020304;
    info.m_nLabelGroup = 3;
    info.m_nAnimCardID = 6007;
    // Sent as four bytes, although a decoded record keeps only the lowest one, so values above 255
    // do not survive the way back.
    info.m_nBackground = 2;
    info.m_nTotalGiftValue = 5;
    info.m_nCPRoleID = 0x2712;
    info.m_nSpriteID = 7;
    info.m_nSpriteStarLevel = 8;
    info.m_strSignature = "舞";
    info.m_listVisitor = {{1, 2}};
    info.m_listItems = {3};
    // Model items take two bytes each, while the items before them take four.
    info.m_listModelItems = {4, 5};
    info.m_listFaceData = {6};
    ExpectBody(GameMsg_S2C_GetRoleInfoRes::Of(info),
               kAlHex +
                   "09000000 0100 63  04030201 03000000 77170000 02000000 05000000 12270000 07 08 0300 e8889e"
                   "0100 01000000 02  0100 03000000  0200 0400 0500  0100 06");

    ExpectBody(GameMsg_C2S_GetPlayerShowInfo::Of(0x2712u), "12270000");
    ModelShowInfo look;
    static_cast<PlayerBaseInfo&>(look) = kAl;
    look.m_listItems = {0x01020304, 5};
    look.m_listModelItems = {6};
    // What the look leaves unset is still written: six zero bytes stand between the base part and
    // the items, and the empty list at the end sends its count of 0.
    ExpectBody(GameMsg_S2C_GetPlayerShowInfoRes::Of(look),
               kAlHex + "00000000 0000  0200 04030201 05000000 0100 0600 0000");
}

TEST_F(PlayerWire, RewardsAndTheGuide) {
    ExpectBody(GameMsg_C2S_ExchangeGiftCode::Of("AB-12"), "0500 41422d3132");
    ExpectBody(GameMsg_S2C_ExchangeGiftCodeRes::Of(0x04030201u, uint16_t{0x0102}), "01020304 0201");
    // A request without fields has an empty body, unlike an empty list, which would still send two
    // bytes of count.
    ExpectBody(GameMsg_C2S_GetFirstBindReward::Of(), "");
    ExpectBody(GameMsg_S2C_GetFirstBindRewardRes::Of(0x04030202u), "02020304");
    ExpectBody(GameMsg_C2S_SyncGuideInfo::Of(uint16_t{0x0102}), "0201");
    ExpectBody(GameMsg_S2C_SyncGuideInfoRes::Of(0x04030203u), "03020304");
    ExpectBody(GameMsg_C2S_SkipGuide::Of(), "");
    ExpectBody(GameMsg_S2C_SkipGuideRes::Of(std::vector<uint16_t>{0x0102, 3}), "0200 0201 0300");
    ExpectBody(GameMsg_C2S_GetLVReward::Of(), "");
    // The result code comes first and the two reward levels follow in two bytes each; their four
    // different bytes show a swap of either kind.
    ExpectBody(GameMsg_S2C_GetLVRewardRes::Of(0x04030204u, uint16_t{0x0102}, uint16_t{0x0304}), "04020304 0201 0403");
    ExpectBody(GameMsg_S2C_CreateRoleFail::Of(0x04030205u), "05020304");
}

}  // namespace
