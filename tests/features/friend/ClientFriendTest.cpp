/*
 * Runs the friend system against scripted server messages and checks its lists, the tips and boxes
 * that it shows and its effects on the family system. A test usually pushes a starting state,
 * calls a request method, pushes the reply and then compares. Tips are read straight after a call,
 * while message boxes are read after events.Update(). A box holds the callback that carries the
 * request on, so a test presses OK by calling it.
 */
#include "features/friend/ClientFriend.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/text/Markup.h"
#include "features/family/ClientFamily.h"
#include "features/friend/FriendEvents.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "ui/message/MessageEvents.h"

namespace Modules::Client {
namespace {

using namespace Network;
using testing::ElementsAre;
using testing::IsEmpty;
using enum EFriendState;

constexpr uint32_t kSelf = 100;
constexpr int32_t kDay = 24 * 3600;
/// A server second some way into a day.
constexpr int32_t kNoon = 20 * 365 * kDay + kDay / 2;

// Builds a friend record as the server would send it. Without a name it becomes "P" and the id, so
// that Friend(1) is "P1" and names stay distinct.
FriendInfoPtr Friend(uint32_t roleId, EFriendState state = EFriendState_Online, const std::string& name = "") {
    auto info = std::make_shared<CFriendBaseInfo>();
    info->m_nRoleID = roleId;
    info->m_strRoleName = name.empty() ? "P" + std::to_string(roleId) : name;
    info->m_nState = state;
    return info;
}

PlayerBaseInfo Player(uint32_t roleId) {
    PlayerBaseInfo player;
    player.m_nRoleID = roleId;
    return player;
}

// Logs a role in at a fixed server time and gathers the tips and boxes that the friend system
// raises. Both kinds of box event end in one vector, so a test can press OK without knowing which
// kind was used.
class FriendClient : public Testing::ClientSystemsTest, public Object {
protected:
    FriendClient() {
        Clients().CPlayer().SetRoleInfo({.RoleID = kSelf});
        // The daily gift limit depends on the server's day. Noon keeps the time well away from
        // midnight, so a small shift cannot change the day.
        Clients().CPlayer().Clock().set_SavedServerTime(kNoon);
        Events().Subscribe<Event::ShowMessageTipsEventArgs>(
            Bind(this, [this](const Event::ShowMessageTipsEventArgs& e) { tips.push_back(e.Content); }));
        Events().Subscribe<Event::ShowMessageBoxEventArgs>(
            Bind(this, [this](const Event::ShowMessageBoxEventArgs& e) { boxes.push_back(e); }));
        Events().Subscribe<Event::ShowFunctionMessageBoxEventArgs>(
            Bind(this, [this](const Event::ShowFunctionMessageBoxEventArgs& e) {
                // This event has no counterpart for the first two fields of the request, so they
                // stay empty.
                boxes.push_back({{}, {}, e.Content, e.OK, e.Cancel});
            }));
    }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    static ClientFriend& Friends() { return Clients().CFriend(); }

    // Reduces a list to its role ids in list order, so that comparisons check the order as well as
    // the members.
    static std::vector<uint32_t> Ids(const std::vector<FriendDataPtr>& list) {
        std::vector<uint32_t> ids;
        for (const FriendDataPtr& data : list) ids.push_back(data->RoleID());
        return ids;
    }

    std::vector<std::string> tips;
    std::vector<UI::MessageBoxRequest> boxes;
};

TEST_F(FriendClient, PushesAddOrRefreshAndARefreshedFriendMovesToTheEnd) {
    Push<GameMsg_S2C_FriendList>(std::vector{Friend(1), Friend(2), Friend(3, EFriendState_Offline)});
    // Holds the record itself, as an open window would, across the replacement and the removal
    // below.
    const FriendDataPtr held = Friends().GetFriendData(1);
    Push<GameMsg_S2C_UpdateFriendInfo>(Friend(1, EFriendState_DanceRoom));
    Push<GameMsg_S2C_FriendList>(std::vector{Friend(2)});
    // The order starts as 1, 2, 3. Refreshing 1 gives 2, 3, 1 and refreshing 2 gives 3, 1, 2;
    // player 3 stays although the second list does not name them.
    EXPECT_THAT(Ids(Friends().FriendList), ElementsAre(3, 1, 2)) << "nobody leaves by a list push";
    EXPECT_EQ(Friends().GetFriendData(1)->State(), EFriendState_DanceRoom);
    // Being in a dance room counts as online, so player 1 is listed beside 2, and 3 is left out as
    // offline.
    EXPECT_THAT(Ids(Friends().GetFriendListByOnline()), ElementsAre(1, 2));
    EXPECT_EQ(held->Name(), "P1") << "a record that a window holds stays whole after it is replaced";

    // The last value is the time of the change; for a friend who goes offline it is read back as
    // OffLineTime().
    Push<GameMsg_S2C_UpdateFriendState>(2u, EFriendState_Offline, 9u);
    EXPECT_FALSE(Friends().IsFriendOnline(2));
    EXPECT_EQ(Friends().GetFriendData(2)->OffLineTime(), 9u);

    bool removed = false;
    Events().Subscribe<Event::FriendRemoveResEventArgs>(
        Bind(this, [&](const Event::FriendRemoveResEventArgs&) { removed = true; }));
    Push<GameMsg_S2C_NotifyAddBlacklist>(1u);
    EXPECT_FALSE(Friends().IsFriend(1)) << "blacklisted by a friend";
    EXPECT_TRUE(removed) << "so that an open friend view lets the former friend go";
    EXPECT_EQ(held->RoleID(), 1u);
}

TEST_F(FriendClient, ApplyingChecksFriendsBlacklistCapacityAndApplicantsInThatOrder) {
    Push<GameMsg_S2C_FriendList>(std::vector{Friend(1)});
    // Player 1 is both a friend and blacklisted, so the tip for them shows which check comes
    // first.
    Push<GameMsg_S2C_SyncBlacklist>(std::vector{Player(1), Player(2)});
    Push<GameMsg_S2C_FriendApplicationForward>(Friend(3));
    Friends().SendMsgFriendApply(1, SexType::Boy, "P1");
    Friends().SendMsgFriendApply(2, SexType::Boy, "P2");
    Friends().SendMsgFriendApply(3, SexType::Boy, "P3");
    EXPECT_THAT(tips, ElementsAre("你们已经是好友啦！", "对方在您的屏蔽名单内，无法发送好友邀请",
                                  "玩家已经添加您的好友了，快去通过吧！"));
    // Lets waiting events through before the check; without it the boxes would be empty even if
    // one had been asked for.
    events.Update();
    EXPECT_THAT(boxes, IsEmpty());

    std::vector<FriendInfoPtr> many;
    // Friend 1 is still in the list, so these are one more than needed to reach the limit. Ids
    // from 1000 up keep clear of the players used above.
    for (uint32_t roleId = 1000; roleId < 1000 + FriendCommonDef::MaxFriendNumber; ++roleId)
        many.push_back(Friend(roleId));
    Push<GameMsg_S2C_FriendList>(many);
    EXPECT_TRUE(Friends().IsFriendFull());
    tips.clear();
    Friends().SendMsgFriendApply(4, SexType::Boy, "P4");
    Friends().SendMsgFriendAcceptApply(3);
    // The whole batch is refused with a single tip, not one for each role.
    Friends().SendMsgBatchFriendApply({4, 5});
    EXPECT_THAT(tips, ElementsAre("好友人数已达上限，无法加为好友！", "好友人数已达上限，无法加为好友！",
                                  "好友人数已达上限，无法加为好友！"));
}

// The limit at its edge: with 199 friends one more may still be asked; the 200th fills the list.
TEST_F(FriendClient, TheListIsFullAtItsTwoHundredthFriend) {
    // The number is written out and not taken from FriendCommonDef::MaxFriendNumber, so this test
    // does not follow a change of that constant unnoticed.
    constexpr int kFriendListSize = 200;
    // The second pass keeps the friends of the first: 199 of its 200 records are refreshes and one
    // is new, so the list grows from 199 to 200.
    for (const int count : {kFriendListSize - 1, kFriendListSize}) {
        std::vector<FriendInfoPtr> friends;
        for (uint32_t roleId = 1000; roleId < 1000 + uint32_t(count); ++roleId) friends.push_back(Friend(roleId));
        Push<GameMsg_S2C_FriendList>(friends);
        ASSERT_EQ(int(Friends().FriendList.size()), count);
        const bool full = count == kFriendListSize;
        EXPECT_EQ(Friends().IsFriendFull(), full) << count;
        // Both vectors gather over the whole test, so what the first pass left must go before the
        // second is judged.
        tips.clear();
        boxes.clear();
        Friends().SendMsgFriendApply(4, SexType::Boy, "P4");
        events.Update();
        if (full) {
            EXPECT_THAT(tips, ElementsAre("好友人数已达上限，无法加为好友！"));
            EXPECT_THAT(boxes, IsEmpty());
        } else {
            EXPECT_THAT(tips, IsEmpty());
            EXPECT_EQ(boxes.size(), 1u) << "asked, with one seat left";
        }
    }
}

TEST_F(FriendClient, EachConfirmationKeepsItsOwnPlayer) {
    Friends().SendMsgFriendApply(7, SexType::Girl, "Al");
    // The second request is made before the first is confirmed, so two boxes wait at once and each
    // must remember its own player.
    Friends().SendMsgFriendApply(8, SexType::Girl, "Bo");
    events.Update();
    ASSERT_EQ(boxes.size(), 2u);
    boxes[0].OK();
    Push<GameMsg_S2C_FriendApplicationRes>(0u, 7u);
    // The reply carries only the id 7, so the name has to come from the request. If the later
    // request had overwritten it, the tip would name Bo. Literal() gives the name the form in
    // which the tip holds it.
    EXPECT_THAT(tips, ElementsAre("发送" + Literal("Al") + "好友申请成功"));
}

TEST_F(FriendClient, ABatchWithNobodyLeftToAskSendsNothingAndClaimsNothing) {
    Push<GameMsg_S2C_FriendList>(std::vector{Friend(1)});
    Push<GameMsg_S2C_FriendApplicationList>(std::vector{Friend(2)});
    // Player 1 is a friend and player 2 has already applied, so both drop out and nobody is left
    // to ask. The reply pushed next must therefore not be taken as the success of a request.
    Friends().SendMsgBatchFriendApply({1, 2});
    Push<GameMsg_S2C_BatchFriendApplicationRes>();
    EXPECT_THAT(tips, IsEmpty());
}

TEST_F(FriendClient, TheGoldCountFollowsTheRepliesAndComesBackOnANewServerDay) {
    Push<GameMsg_S2C_FriendList>(std::vector{Friend(1)});
    const int32_t today = Clients().CPlayer().Clock().GetTodayTime();
    EXPECT_TRUE(Friends().GetFriendData(1)->CanSendGold(today));
    Friends().SendMsgSendFriendGold(1);
    // Code 0 is success and the second value is the number of gifts left, here 0. The reply names
    // no friend, so the friend marked as served is the one from the request.
    Push<GameMsg_S2C_SendFriendGoldRes>(0u, uint8_t(0));
    EXPECT_EQ(Friends().SendGoldTimes, 0);
    EXPECT_FALSE(Friends().GetFriendData(1)->CanSendGold(today)) << "one gift a friend a day";

    Friends().SendMsgSendFriendGold(1);
    EXPECT_THAT(tips, ElementsAre("今日赠送数量超过限制"));
    // Exactly one day later the stored count of 0 no longer holds. The next request brings it back
    // to 5 and goes through without a second tip.
    Clients().CPlayer().Clock().set_SavedServerTime(kNoon + kDay);
    Friends().SendMsgSendFriendGold(1);
    EXPECT_EQ(Friends().SendGoldTimes, 5) << "a count of 0 is yesterday's";
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(FriendClient, AnsweringApplicationsMovesThemAndKeepsTheRedDot) {
    Push<GameMsg_S2C_FriendApplicationList>(std::vector{Friend(1), Friend(2), Friend(3)});
    Friends().SendMsgBatchReplyRequest(true);
    // The reply names player 2 only, so accepting moves just that applicant to the friends and
    // leaves 1 and 3 waiting.
    Push<GameMSG_S2C_BatchReplyApplicationRes>(0u, true, std::vector{Friend(2)});
    EXPECT_THAT(Ids(Friends().FriendList), ElementsAre(2));
    EXPECT_THAT(Ids(Friends().ApplyList), ElementsAre(1, 3)) << "those the server did not name wait on";

    Friends().SendMsgBatchReplyRequest(false);
    // A refusal is different: its list is empty, yet both remaining applicants are gone
    // afterwards.
    Push<GameMSG_S2C_BatchReplyApplicationRes>(0u, false, std::vector<FriendInfoPtr>{});
    EXPECT_FALSE(Friends().HasNotApplyFriends());
}

TEST_F(FriendClient, BlockingWorksBeforeTheFirstBlacklistPushAndDropsTheApplication) {
    Testing::GivenTable<Common::Config_t_popular_config>({"f_BlackListCount", "30"});
    // Init() takes the capacity from the table, so the table has to be given first.
    Friends().Init();
    EXPECT_EQ(Friends().MaxBlackListCount, 30);
    Push<GameMsg_S2C_FriendApplicationForward>(Friend(5));
    Friends().AddInBlackList(5, "P5");
    events.Update();
    ASSERT_EQ(boxes.size(), 1u) << "not refused as full";
    boxes[0].OK();
    // Only the server's reply puts the player on the blacklist, and the same reply removes their
    // waiting application.
    Push<GameMsg_S2C_AddBlacklistRes>(0u, Player(5));
    EXPECT_TRUE(Friends().IsInBlackList(5));
    EXPECT_FALSE(Friends().HasNotApplyFriends());
}

TEST_F(FriendClient, LosingOrBlockingAFriendTellsTheKinfolk) {
    ClientFamily& family = Clients().CFamily();
    const auto invited = [&](uint32_t roleId) { return family.GetKinfolkInviteById(roleId).has_value(); };
    // All three players get both a kinfolk relation and an open invitation, so each way of losing
    // a friend can be checked against the two separately.
    for (const uint32_t roleId : {3u, 4u, 5u}) {
        family.AddKinfolkMember(roleId, 2, false);
        family.AddInviteMember(roleId, 2);
    }
    // Here the local player ends the friendship, so the client drops both the relation and the
    // invitation once the reply succeeds.
    Friends().SendMsgRemoveFriend(3);
    Push<GameMsg_S2C_RemoveFriendRes>(0u, 3u);
    EXPECT_FALSE(family.IsKinfolk(3)) << "removing a kin friend ends the relation";
    EXPECT_FALSE(invited(3));

    Push<GameMsg_S2C_HasBeenRemovedFriend>(4u);
    EXPECT_TRUE(family.IsKinfolk(4)) << "the server ends the relation itself";
    EXPECT_FALSE(invited(4));

    Push<GameMsg_S2C_SyncLoveMessage>(OrderedMap<uint32_t, FamilyLoveMessageData>{{5, {Player(5), 0, "hi"}}});
    Friends().AddInBlackList(5, "P5");
    events.Update();
    ASSERT_EQ(boxes.size(), 1u);
    boxes[0].OK();
    // Confirming the box only sends the request; the invitation and the confession are checked
    // after this reply.
    Push<GameMsg_S2C_AddBlacklistRes>(0u, Player(5));
    EXPECT_FALSE(invited(5));
    EXPECT_TRUE(family.CurrLoveMessageList->empty()) << "the blocked player's confession goes";
}

TEST_F(FriendClient, TheNearbyReplyLeavesOutFriendsAndBlacklistedPlayers) {
    Push<GameMsg_S2C_FriendList>(std::vector{Friend(1)});
    Push<GameMsg_S2C_SyncBlacklist>(std::vector{Player(2)});
    std::vector<uint32_t> shown;
    Events().Subscribe<Event::GetNearByPlayersResEventArgs>(
        Bind(this, [&](const Event::GetNearByPlayersResEventArgs& event) {
            for (const SearchPlayerPtr& player : event.PlayerList) shown.push_back(player->RoleID());
        }));
    const auto player = [](uint32_t roleId) { return std::make_shared<PlayerBaseInfo>(Player(roleId)); };
    Friends().SendMsgGetNearByRole(SexType::Both, false);
    // The reply is ordered 3, 1, 2, 4. Leaving out friend 1 and blacklisted 2 must keep the order
    // of the rest. The second map is empty, so players are shown without a known position.
    Push<GameMsg_S2C_GetNearbyRoleRes>(
        OrderedMap<uint32_t, PlayerInfoPtr>{{3, player(3)}, {1, player(1)}, {2, player(2)}, {4, player(4)}},
        OrderedMap<uint32_t, std::shared_ptr<CRoleGPSPosition>>{});
    EXPECT_THAT(shown, ElementsAre(3, 4));
}

}  // namespace
}  // namespace Modules::Client
