/*
 * Feeds server messages to their registered handlers and checks the couple state that ClientFamily
 * then holds: the partner, the cool-down, the confessions and the declaration. The handlers share
 * that state, so the order of pushes matters: forming a couple empties the confessions, and a
 * break-up has to read the partner before the couple is dropped. The last test combines player,
 * clock, room and kinfolk data to find which rule refuses a confession. The wire tests need none
 * of this state and compare message bodies byte by byte.
 */
#include "features/family/ClientFamily.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "features/family/FamilyEvents.h"
#include "features/family/KinfolkMessages.h"
#include "features/room/RoomMessages.h"
#include "net/NetworkManager.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"

namespace Modules::Client {
namespace {

using namespace Network;
using testing::ElementsAre;
using Testing::ExpectBody;

constexpr uint32_t kSelf = 100, kPartner = 200;

class CoupleClient : public Testing::ClientSystemsTest {
protected:
    // The own role ID has to be known before a couple is pushed, because the partner is found as
    // the one of the two IDs that is not the player's.
    CoupleClient() { Clients().CPlayer().SetRoleInfo({.RoleID = kSelf}); }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        // The message goes straight to the handler registered under its ID, without a connection,
        // and is handled before Push returns, so a test may check the result on the next line.
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }
};

TEST_F(CoupleClient, ThePartnerIsTheOtherOfTheTwoWhicheverSideThePlayerIsOn) {
    ClientFamily& family = Clients().CFamily();
    for (const auto& [a, b] : {std::pair(kSelf, kPartner), std::pair(kPartner, kSelf)}) {
        Push<GameMsg_S2C_SyncCPData>(FamilyCPData{7, a, b, 0, ""});
        EXPECT_EQ(family.SelfCpRoleId(), kPartner);
        EXPECT_TRUE(family.IsCp(kPartner));
        EXPECT_FALSE(family.IsCp(kSelf));
    }
    // A couple ID of 0 means no couple, even though both role IDs are still filled in.
    Push<GameMsg_S2C_SyncCPData>(FamilyCPData{0, kSelf, kPartner, 0, ""});
    EXPECT_FALSE(family.IsHasCp());
    EXPECT_EQ(family.SelfCpRoleId(), 0u);
}

TEST_F(CoupleClient, TheCoolDownCountsOnlyWithoutACouple) {
    ClientFamily& family = Clients().CFamily();
    Clients().CPlayer().Clock().set_SavedServerTime(1000);
    // The value is the moment at which the cool-down ends, not its length: at server time 1000 an
    // end of 2000 is still ahead.
    Push<GameMsg_S2C_SyncCoupleCDTime>(2000u);
    EXPECT_TRUE(family.CoupleIsInCD());
    Push<GameMsg_S2C_SyncCPData>(FamilyCPData{7, kSelf, kPartner, 0, ""});
    EXPECT_FALSE(family.CoupleIsInCD());
    std::vector<uint32_t> formerPartners;
    Object listener;
    Events().Subscribe<Event::NotifyCPBreakUpEventArgs>(
        Bind(&listener, [&](const Event::NotifyCPBreakUpEventArgs& event) { formerPartners.push_back(event.RoleId); }));
    // The push has no body, so the former partner's ID in the event can only come from the couple
    // held until now.
    Push<GameMsg_S2C_NotifyCPBreakUp>();
    EXPECT_THAT(formerPartners, ElementsAre(kPartner));
    // The end time of 2000 outlived the couple, so it counts again as soon as the couple is gone.
    EXPECT_TRUE(family.CoupleIsInCD());
}

TEST_F(CoupleClient, ConfessionsWaitUntilACoupleIsFormed) {
    ClientFamily& family = Clients().CFamily();
    // No value means that no list has come yet, which differs from the empty list left at the end.
    EXPECT_FALSE(family.CurrLoveMessageList.has_value());
    using Messages = OrderedMap<uint32_t, FamilyLoveMessageData>;
    Push<GameMsg_S2C_SyncLoveMessage>(Messages{{3, {}}, {4, {}}});
    Push<GameMsg_S2C_SyncLoveMessage>(Messages{{3, {}}});
    // Pushes add to the list and do not replace by sender: 2 + 1 gives 3 although sender 3 occurs
    // twice.
    EXPECT_EQ(family.CurrLoveMessageList->size(), 3u);
    Push<GameMsg_S2C_SyncCPData>(FamilyCPData{7, kSelf, kPartner, 0, ""});
    EXPECT_TRUE(family.CurrLoveMessageList->empty());
}

TEST_F(CoupleClient, ADeclarationPushWithoutACoupleChangesNothing) {
    ClientFamily& family = Clients().CFamily();
    Push<GameMsg_S2C_SyncLoveDeclaration>(std::string("hi"));
    EXPECT_FALSE(family.CPData.has_value());
    Push<GameMsg_S2C_SyncCPData>(FamilyCPData{7, kSelf, kPartner, 0, ""});
    Push<GameMsg_S2C_SyncLoveDeclaration>(std::string("hi"));
    EXPECT_EQ(family.CPData->m_strLoveDeclaration, "hi");
}

TEST(CoupleWire, Layouts) {
    ExpectBody(GameMsg_S2C_SyncCPData::Of(FamilyCPData{1, 2, 3, 4, "ab"}),
               "01000000 02000000 03000000 04000000 0200 6162");
    ExpectBody(GameMsg_C2S_CPBreakUp::Of(9u), "09000000");
    ExpectBody(GameMsg_S2C_CPBreakUpRes::Of(0u, 5u), "00000000 05000000");
    ExpectBody(GameMsg_C2S_ChangeLoveDeclaration::Of(9u, std::string("x")), "09000000 0100 78");
    // Numbers travel low byte first: 55803 is 0xd9fb and becomes fb d9 00 00. An empty text still
    // sends its two-byte length.
    ExpectBody(GameMsg_S2C_ChangeLoveDeclarationRes::Of(55803u, std::string()), "fbd90000 0000");
    ExpectBody(GameMsg_S2C_SyncCoupleCDTime::Of(7u), "07000000");
}

TEST(CoupleWire, ConfessionsAndThePartnersLook) {
    const PlayerBaseInfo al{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
    const std::string alHex = "11270000 01 02 0301 04 05 06000000 0200 416c";
    // The larger key comes first on purpose: the map is written in the order of insertion, and a
    // sorted map would send 3 before 0x2712. The text length counts UTF-8 bytes, so the single
    // character 舞 has length 3.
    const OrderedMap<uint32_t, FamilyLoveMessageData> confessions{{0x2712, {al, 7, "舞"}}, {3, {al, 8, ""}}};
    ExpectBody(GameMsg_S2C_SyncLoveMessage::Of(confessions),
               "0200 12270000" + alHex + "07000000 0300 e8889e  03000000" + alHex + "08000000 0000");
    ExpectBody(GameMsg_S2C_NotifyCPBreakUp::Of(), "");
    ExpectBody(GameMsg_C2S_GetCPData::Of(0x2711u), "11270000");

    ModelShowInfo partner;
    static_cast<PlayerBaseInfo&>(partner) = al;
    partner.m_nDanceTroupeID = 9;
    partner.m_strDanceTroupeName = "c";
    partner.m_listItems = {0x01020304};
    // The three lists share a two-byte count but differ in the width of their elements: four bytes
    // for items, two for model items and one for face data.
    partner.m_listModelItems = {5, 6};
    partner.m_listFaceData = {7};
    ExpectBody(GameMsg_S2C_GetCPDataRes::Of(3u, partner, FamilyCPData{1, 2, 3, 4, ""}),
               "03000000" + alHex +
                   "09000000 0100 63 0100 04030201 0200 0500 0600 0100 07"
                   "01000000 02000000 03000000 04000000 0000");
    ExpectBody(GameMsg_S2C_SyncLoveDeclaration::Of(std::string("舞")), "0300 e8889e");
}

TEST_F(CoupleClient, AConfessionIsRefusedByTheFirstRuleItBreaks) {
    // The sample's couples need level 3; relation 4 calls its sender 哥哥 and its receiver 妹妹.
    constexpr uint32_t kStranger = 300, kBrother = 301, kSister = 302, kUnknownKin = 303, kAbsent = 304;
    // 86400 + 3600 + 60 + 1 seconds, so that each unit of the countdown text shows 1.
    constexpr uint32_t kNow = 1000, kADayAnHourAMinuteAndASecond = 90061;
    struct Case {
        uint16_t ownLevel;
        uint32_t target;
        bool coolingDown;
        std::optional<std::string> refusal;
    };
    // Rows that break several rules show the order of the checks. The first breaks three and
    // reports the own level; the second reports the other's level before the cool-down. kAbsent is
    // not in the room, so no level of theirs is known and that check lets them pass. An unknown
    // relation type still refuses, with an empty text, which is not the same as nullopt for no
    // refusal.
    const Case cases[] = {
        {2, kStranger, true, "自己的等级不足3级，表白失败!"},
        {3, kStranger, true, "对方的等级不足3级，表白失败!"},
        {3, kAbsent, true, "您当前处于分手期，无法接受情书和表白.倒计时:1天1小时1分钟1秒"},
        {3, kBrother, false, "对方是您的哥哥，无法表白!"},
        {3, kSister, false, "对方是您的妹妹，无法表白!"},
        {3, kUnknownKin, false, ""},
        {3, kAbsent, false, std::nullopt},
    };
    const auto player = [](uint32_t roleId, uint16_t level) {
        auto info = std::make_shared<RoomPlayerInfo>();
        info->m_nRoleID = roleId;
        info->m_nLevel = level;
        return info;
    };
    RoomInfo room;
    room.m_nType = ERoomType::ERoomType_MainScene;
    // The player's own entry says level 3 throughout, so the refusal in the first row has to come
    // from the role info set in the loop.
    room.m_listPlayers = {player(kSelf, 3), player(kStranger, 2), player(kBrother, 9), player(kSister, 9)};
    Push<GameMsg_S2C_CreateRoomSuc>(room);
    using Members = OrderedMap<uint32_t, KinfolkRelation>;
    // The flag after the relation type tells whether the member is the sender, which picks the
    // title: true gives 哥哥 for kBrother, false gives 妹妹 for kSister.
    Push<GameMsg_S2C_Kinfolk_SyncMemberInfo>(
        0u, Members{{kBrother, {4, true, 1, 0}}, {kSister, {4, false, 1, 0}}, {kUnknownKin, {99, true, 1, 0}}});
    for (const Case& c : cases) {
        Clients().CPlayer().SetRoleInfo({.RoleID = kSelf, .RoleLevel = c.ownLevel});
        Clients().CPlayer().Clock().set_SavedServerTime(kNow);
        // The cool-down ends at 1000 + 90061 = 91061. An end of 0 lies in the past and clears what
        // an earlier row left behind.
        Push<GameMsg_S2C_SyncCoupleCDTime>(c.coolingDown ? kNow + kADayAnHourAMinuteAndASecond : 0u);
        EXPECT_EQ(Clients().CFamily().ConfessRefusal(c.target), c.refusal) << "to " << c.target;
    }
}

}  // namespace
}  // namespace Modules::Client
