/*
 * Plays the server's part for the kinfolk side of ClientFamily: pushes change the invitations,
 * members, shown member and cached looks, and the tests read them back or listen for the events
 * raised. Several replies do not repeat what was asked, so the client has to remember its own
 * requests, and the tests send these before pushing the reply. Couple messages take part too, as
 * the partner is also reported as kinfolk. The final test fixes the byte layout of the messages.
 */
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "features/family/ClientFamily.h"
#include "features/family/FamilyEvents.h"
#include "features/friend/BlacklistMessages.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "features/room/RoomMessages.h"
#include "net/NetworkManager.h"
#include "scene/RoomSyncEvents.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {
namespace {

using namespace Network;
using testing::ElementsAre;
using Testing::ExpectBody;

constexpr uint32_t kSelf = 100, kPartner = 200;

class KinfolkClient : public Testing::ClientSystemsTest {
protected:
    // A couple push names both players, so the client must know its own role ID before it can tell
    // which one is the partner.
    KinfolkClient() { Clients().CPlayer().SetRoleInfo({.RoleID = kSelf}); }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        // Hands the message to the handler registered for its ID and returns when it has run, so
        // state and events can be checked at once.
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    // Lists the inviters in the order the client keeps them, so a test can check the order as well
    // as the content.
    static std::vector<uint32_t> Inviters() {
        std::vector<uint32_t> inviters;
        for (const KinfolkInvite& invite : Clients().CFamily().KinfolkInviteList())
            inviters.push_back(invite.m_nInviterID);
        return inviters;
    }

    /// Counts the events of one kind while the test runs.
    template <class Args>
    int& Count() {
        // The handler and the fixture both own the counter. The returned reference therefore stays
        // valid for the whole test, also when counters grows, since only the pointers move.
        auto counter = std::make_shared<int>(0);
        Events().Subscribe<Args>(Bind(&listener, [counter] { ++*counter; }));
        counters.push_back(counter);
        return *counter;
    }

    ClientFamily& family = Clients().CFamily();
    Object listener;
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(KinfolkClient, ARepeatedInvitationMovesToTheFrontAndABlacklistedInviterIsNotHeard) {
    Push<GameMsg_S2C_Kinfolk_NotifyInvite>(3u, uint8_t(2));
    Push<GameMsg_S2C_Kinfolk_NotifyInvite>(4u, uint8_t(2));
    // The list runs newest first: after 3 and 4 it is 4, 3. The second invitation from 3 replaces
    // the first with its new type and goes to the front, so the red point counts 2 and not 3.
    Push<GameMsg_S2C_Kinfolk_NotifyInvite>(3u, uint8_t(6));
    EXPECT_THAT(Inviters(), ElementsAre(3, 4));
    EXPECT_EQ(family.GetKinfolkInviteById(3)->m_nRelationType, 6);
    EXPECT_EQ(Clients().CRedPoint().RootNum(SystemType::FamilySystem), 2u);

    PlayerBaseInfo blocked;
    blocked.m_nRoleID = 5;
    // The blacklist has to arrive before the invitation, because the inviter is checked when the
    // invitation comes in.
    Push<GameMsg_S2C_SyncBlacklist>(std::vector{blocked});
    Push<GameMsg_S2C_Kinfolk_NotifyInvite>(5u, uint8_t(2));
    EXPECT_THAT(Inviters(), ElementsAre(3, 4));
}

TEST_F(KinfolkClient, AnAcceptedInvitationMakesAMemberAndARefusedOneOnlyGoes) {
    Push<GameMsg_S2C_Kinfolk_SyncInviteList>(std::vector<KinfolkInvite>{{3, 2}, {4, 6}});
    int& replies = Count<Event::ReplyKinfolkInviteResEventArgs>();

    // Both answers are on their way before either reply comes: each reply is read with its own answer.
    family.SendReplyKinfolkInvite(true, 3);
    // The reply names the inviter and the type but not whether the player agreed. If only the
    // latest answer were remembered, this refusal would also be applied to the reply for 3.
    family.SendReplyKinfolkInvite(false, 4);
    Push<GameMsg_S2C_Kinfolk_ReplyInviteRes>(0u, 3u, uint8_t(2));
    const KinfolkInfoPtr member = family.GetKinfolkInfo(3);
    ASSERT_TRUE(member);
    // The reply carries neither level nor experience, so a new member starts at level 1 with 0.
    // The inviter counts as the sender of the relation, hence true.
    EXPECT_EQ(std::tuple(member->m_nRelationType, member->m_bSender, member->m_nLevel, member->m_nExp),
              std::tuple(2, true, 1, 0u));

    // A result of 0 means that the refusal went through, not that a member was gained. The
    // invitation leaves the list either way, which brings the red point down to 0.
    Push<GameMsg_S2C_Kinfolk_ReplyInviteRes>(0u, 4u, uint8_t(6));
    EXPECT_FALSE(family.IsKinfolk(4));
    EXPECT_TRUE(Inviters().empty());
    EXPECT_EQ(replies, 2);
    EXPECT_EQ(Clients().CRedPoint().RootNum(SystemType::FamilySystem), 0u);
}

TEST_F(KinfolkClient, OnlyARiseOfLevelIsANoticeAndAStrangersPushChangesNothing) {
    // The relation's values are type, sender flag, level and experience, so member 3 starts at
    // level 2 with 300.
    Push<GameMsg_S2C_Kinfolk_SyncMemberInfo>(0u, OrderedMap<uint32_t, KinfolkRelation>{{3, {2, false, 2, 300}}});
    const KinfolkInfoPtr held = family.GetKinfolkInfo(3);
    int& updates = Count<Event::NotifyUpdateKinfolkIntimacyEventArgs>();
    int& levelUps = Count<Event::NotifyKinfolkRelationLevelUpEventArgs>();

    // Level 2 again with more experience: an update, but no level-up.
    Push<GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy>(3u, uint8_t(2), 350u);
    EXPECT_EQ(std::pair(updates, levelUps), std::pair(1, 0));
    Push<GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy>(3u, uint8_t(3), 900u);
    EXPECT_EQ(std::pair(updates, levelUps), std::pair(2, 1));
    EXPECT_TRUE(UI::UIManager::ContainsShowing(UI::UIFlag::ui_relation_level_up)) << "the notice opens";
    // This test has no fonts for the notice's labels.
    while (log.TakeError("No default font has been set")) {
    }
    Push<GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy>(3u, uint8_t(1), 0u);
    EXPECT_EQ(std::pair(updates, levelUps), std::pair(3, 1)) << "a fall is no level-up";
    // The pointer was taken before the pushes, so the record must be changed in place. Putting a
    // new record in the map would leave holders with the old values.
    EXPECT_EQ(held->m_nExp, 0u) << "everyone who holds the record sees the change";

    // Player 9 is no member. The push must neither raise an event nor create a record.
    Push<GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy>(9u, uint8_t(5), 1u);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(family.IsKinfolk(9));
}

TEST_F(KinfolkClient, TheShownMembersNewLevelReachesOnlyThePlatesThatShowThisRelation) {
    // A plate names the other side of its relation by role name and not by ID, so the player needs
    // a name that the plates can be compared with.
    Clients().CPlayer().SetRoleInfo({.RoleID = kSelf, .RoleName = "Me"});
    const auto entry = [](uint32_t roleId, const std::string& shows) {
        auto player = std::make_shared<RoomPlayerInfo>();
        player->m_nRoleID = roleId;
        player->m_strRoleName = roleId == kSelf ? "Me" : "Them";
        player->m_kinfolkDisplayInfo = {2, false, 1, shows};
        return player;
    };
    RoomInfo room;
    room.m_nType = ERoomType::ERoomType_MainScene;
    // Only the player's own plate shows the relation between the two. Member 3 is in the room as
    // well, but with a plate for somebody else, which must keep its level 1.
    room.m_listPlayers = {entry(kSelf, "Them"), entry(3, "Someone else")};
    Push<GameMsg_S2C_CreateRoomSuc>(room);
    // The leading 3 makes this member the shown one; the level of the shown relation is what the
    // plates display.
    Push<GameMsg_S2C_Kinfolk_SyncMemberInfo>(3u, OrderedMap<uint32_t, KinfolkRelation>{{3, {2, false, 1, 0}}});
    std::vector<uint32_t> refreshed;
    Events().Subscribe<Event::UpdateRoomKinfolkDisplayEventArgs>(Bind(
        &listener, [&](const Event::UpdateRoomKinfolkDisplayEventArgs& event) { refreshed.push_back(event.RoleID); }));

    Push<GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy>(3u, uint8_t(1), 50u);
    EXPECT_TRUE(refreshed.empty()) << "the level stayed";
    // The level goes from 1 to 2, so the matching room entry is updated and one refresh is raised,
    // for the player and not for member 3.
    Push<GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy>(3u, uint8_t(2), 250u);
    const ClientRoomData& shown = Clients().CRoom().CurrRoomData();
    EXPECT_THAT(refreshed, ElementsAre(kSelf)) << "the member's plate shows somebody else";
    EXPECT_EQ(shown.SelfInfo()->m_kinfolkDisplayInfo.m_nKinfolkLevel, 2);
    EXPECT_EQ(shown.GetRoomPlayerByID(3)->m_kinfolkDisplayInfo.m_nKinfolkLevel, 1);
    while (log.TakeError("No default font has been set")) {
    }
}

TEST_F(KinfolkClient, AGiftAnnouncesTheItemsWorthAndTheServersLevel) {
    Push<GameMsg_S2C_Kinfolk_SyncMemberInfo>(0u, OrderedMap<uint32_t, KinfolkRelation>{{3, {2, false, 1, 0}}});
    uint32_t gained = 0;
    Events().Subscribe<Event::SendKinfolkGiftResEventArgs>(
        Bind(&listener, [&](const Event::SendKinfolkGiftResEventArgs& event) { gained = event.AddExp; }));
    // Both gifts are on their way before the first reply, and a reply names neither item nor
    // count. Replies are pushed in the order of sending: the first announces 3 x 50 = 150 and the
    // second 1 x 50 = 50. Taking the worth from the latest gift would announce 50 for the first.
    family.SendSendKinfolkGift(3, 4102, 3);
    family.SendSendKinfolkGift(3, 4102, 1);
    Push<GameMsg_S2C_Kinfolk_SendGiftRes>(0u, 3u, uint8_t(1), 150u);
    EXPECT_EQ(gained, 150u) << "three cakes of 50, though one cake was sent since";
    EXPECT_EQ(family.GetKinfolkInfo(3)->m_nExp, 150u);
    Push<GameMsg_S2C_Kinfolk_SendGiftRes>(0u, 3u, uint8_t(1), 200u);
    EXPECT_EQ(gained, 50u);
}

TEST_F(KinfolkClient, MembersKeepTheirOrderAndTheShownOneGoesWithItsMember) {
    using Members = OrderedMap<uint32_t, KinfolkRelation>;
    // Key 4 stands before 3 to show that members keep the order in which they arrived and are not
    // sorted by ID.
    Push<GameMsg_S2C_Kinfolk_SyncMemberInfo>(4u, Members{{4, {2, false, 1, 0}}, {3, {6, true, 1, 0}}});
    // An empty map here adds nothing and removes nothing; members go through the delete message
    // below.
    Push<GameMsg_S2C_Kinfolk_SyncMemberInfo>(4u, Members{});
    Push<GameMsg_S2C_Kinfolk_NotifyMemberIn>(5u, uint8_t(3), false);
    std::vector<uint32_t> order;
    // With false the partner is left out of the list; here there is none, so it holds all members.
    for (const KinfolkInfoPtr& member : family.AllKinfolkInfo(false)) order.push_back(member->roleId);
    EXPECT_THAT(order, ElementsAre(4, 3, 5)) << "an empty push removes nobody";
    EXPECT_EQ(family.CurrDisplayRoleID(), 4u);

    // Deleting the shown member must also reset the shown ID to 0, or it would go on naming
    // somebody who is no longer kinfolk.
    Push<GameMsg_S2C_Kinfolk_NotifyDeleteMember>(4u);
    EXPECT_FALSE(family.IsKinfolk(4));
    EXPECT_EQ(family.CurrDisplayRoleID(), 0u);
}

TEST_F(KinfolkClient, ThePartnerIsAKinfolkOfTheCoupleTypeWhileTheCoupleLasts) {
    // This invitation is pending when the couple is formed, so that the couple push has something
    // to clear.
    Push<GameMsg_S2C_Kinfolk_NotifyInvite>(kPartner, uint8_t(6));
    Push<GameMsg_S2C_SyncCPData>(FamilyCPData{7, kSelf, kPartner, 0, ""});
    ASSERT_TRUE(family.GetCpRelationInfo());
    EXPECT_EQ(family.GetCpRelationInfo()->roleId, kPartner);
    // The partner counts for IsHasKinfolk but is missing from AllKinfolkInfo(false), so an empty
    // list does not mean that the player has no kinfolk.
    EXPECT_TRUE(family.IsHasKinfolk());
    EXPECT_TRUE(family.AllKinfolkInfo(false).empty());
    EXPECT_FALSE(family.GetKinfolkInviteById(kPartner)) << "the partner's invitation is over";

    Push<GameMsg_S2C_NotifyCPBreakUp>();
    EXPECT_FALSE(family.IsKinfolk(kPartner));
}

TEST_F(KinfolkClient, AnotherPlayersKinfolkAreReusedForThirtySecondsOfServerTime) {
    Clients().CPlayer().Clock().set_SavedServerTime(1000);
    KinfolkBaseInfo partner, sister;
    partner.m_nRoleID = 7;
    // Relation type 1 marks the partner, who is kept apart from the other kinfolk when the answer
    // is read.
    partner.m_nRelationType = 1;
    sister.m_nRoleID = 8;
    sister.m_nRelationType = 3;
    std::vector<OtherKinfolkPtr> seen;
    Events().Subscribe<Event::LookKinfolkMemberResEventArgs>(
        Bind(&listener, [&](const Event::LookKinfolkMemberResEventArgs& event) { seen.push_back(event.KinfolkInfo); }));

    // The reply does not say whose kinfolk it lists. The client knows that they belong to player
    // 50 only from this request, so the request has to come first.
    family.GetLookKinfolkMemberAsync(50);
    // The partner comes second in the list, so it must be picked by type and not by position. That
    // leaves one entry, the sister, in AllKinfolk.
    Push<GameMsg_S2C_Kinfolk_LookMemberRes>(std::vector{sister, partner});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->CPInfo()->m_nRoleID, 7u);
    ASSERT_EQ(seen[0]->AllKinfolk().size(), 1u);
    // No reply is pushed after this second request, so the event can only come from the stored
    // answer, raised within the call and carrying the same object.
    family.GetLookKinfolkMemberAsync(50);
    ASSERT_EQ(seen.size(), 2u) << "from the cache, at once";
    EXPECT_EQ(seen[1], seen[0]);

    // 31 seconds after the answer was stored at 1000, one more than it may be reused. The age
    // follows the server's clock, so the test moves time without waiting.
    Clients().CPlayer().Clock().set_SavedServerTime(1031);
    EXPECT_FALSE(family.GetOtherPlayerKinfolkInfo(50));
}

TEST(KinfolkWire, Layouts) {
    // The bytes of 0x3713 read 13 37 on the wire, as numbers go low byte first. The relation type
    // is one byte and needs the cast, because the message is built from the types of the
    // arguments.
    ExpectBody(GameMsg_C2S_Kinfolk_Invite::Of(0x3713u, uint8_t(2)), "13370000 02");
    ExpectBody(GameMsg_C2S_Kinfolk_ReplyInvite::Of(true, 5u), "01 05000000");
    ExpectBody(GameMsg_C2S_Kinfolk_SendGift::Of(5u, 4101u, uint8_t(3)), "05000000 05100000 03");
    ExpectBody(GameMsg_C2S_Kinfolk_BatchRefuseInvite::Of(), "");
    ExpectBody(GameMsg_S2C_Kinfolk_ReplyInviteRes::Of(0u, 5u, uint8_t(6)), "00000000 05000000 06");
    ExpectBody(GameMsg_S2C_Kinfolk_SendGiftRes::Of(0u, 5u, uint8_t(2), 300u), "00000000 05000000 02 2c010000");
    // A map is sent as a two-byte count followed by each key and its relation: type, sender flag
    // and level in one byte each, then four bytes of experience.
    ExpectBody(GameMsg_S2C_Kinfolk_SyncMemberInfo::Of(5u, OrderedMap<uint32_t, KinfolkRelation>{{5, {2, true, 3, 4}}}),
               "05000000 0100 05000000 02 01 03 04000000");
    // An empty list is not an empty body: its count of 0 is still sent.
    ExpectBody(GameMsg_S2C_Kinfolk_SyncInviteList::Of(std::vector<KinfolkInvite>{}), "0000");
    ExpectBody(GameMsg_S2C_Kinfolk_DeleteMemberRes::Of(0u, 5u), "00000000 05000000");
    ExpectBody(GameMsg_C2S_SendLoveMessage::Of(5u, std::string("hi")), "05000000 0200 6869");
    ExpectBody(GameMsg_C2S_AnswerLoveMessage::Of(5u, true), "05000000 01");
    ExpectBody(GameMsg_S2C_SendLoveMessageRes::Of(0x55801u), "01580500");
    ExpectBody(GameMsg_S2C_AnswerLoveMessageRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_Kinfolk_InviteRes::Of(7u), "07000000");
    ExpectBody(GameMsg_S2C_Kinfolk_NotifyInvite::Of(5u, uint8_t(4)), "05000000 04");
    ExpectBody(GameMsg_S2C_Kinfolk_NotifyMemberIn::Of(5u, uint8_t(4), true), "05000000 04 01");
    ExpectBody(GameMsg_S2C_Kinfolk_BatchRefuseInviteRes::Of(0u), "00000000");
    // The bytes of 0x10203 all differ, so a wrong width or byte order would show; equal digits
    // would hide it.
    ExpectBody(GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy::Of(5u, uint8_t(2), 0x10203u), "05000000 02 03020100");
    ExpectBody(GameMsg_C2S_Kinfolk_DeleteMember::Of(5u), "05000000");
    ExpectBody(GameMsg_S2C_Kinfolk_NotifyDeleteMember::Of(5u), "05000000");
    ExpectBody(GameMsg_C2S_Kinfolk_LookMember::Of(5u), "05000000");
    ExpectBody(GameMsg_C2S_Kinfolk_DisplaySetting::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_Kinfolk_DisplaySettingRes::Of(0u), "00000000");

    KinfolkBaseInfo kin;
    // Assigning through the base fills only the shared player fields. On the wire they come first,
    // and the relation type and sender flag follow as the last two bytes.
    static_cast<PlayerBaseInfo&>(kin) = PlayerBaseInfo{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
    kin.m_nRelationType = 1;
    kin.m_bSender = true;
    ExpectBody(GameMsg_S2C_Kinfolk_LookMemberRes::Of(std::vector{kin}),
               "0100 11270000 01 02 0301 04 05 06000000 0200 416c 01 01");
}

}  // namespace
}  // namespace Modules::Client
