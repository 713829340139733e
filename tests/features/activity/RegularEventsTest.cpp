/*
 * Checks the regular activities of the client from the bytes of their messages up to the states
 * and red dots shown. Most tests fill a config table, push a list of open activities, then send a
 * request and push its reply, because several replies carry only a result code and the client must
 * supply the rest from what it asked. The state rules are also called directly with small tables
 * of cases, without any message. The client's systems hold the state shared by the steps of a
 * test, so a request has to come before its reply and a table before the list that reads it.
 */
#include "features/activity/regularevents/RegularEvents.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_compensate.h"
#include "data/tables/Config_t_activity_invitefriend.h"
#include "data/tables/Config_t_activity_keep_signin.h"
#include "data/tables/Config_t_activity_seven_signin.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventEvents.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/reddot/ClientRedPoint.h"

namespace {

using namespace Common;
using namespace Modules;
using namespace Modules::Network;
using testing::ElementsAre;
using Testing::ExpectBody;
using Testing::GivenTable;

// ---- Bytes

TEST(RegularEventWire, RequestsRepliesAndPushes) {
    // The expected text is the message body in hex, spaces being only for reading. Numbers go low
    // byte first, so 0x01020304 becomes 04030201 and 100001, which is 0x186a1, becomes a1860100. A
    // list starts with a 16-bit count: two notices 3 and 1 give 0200 03 01.
    ExpectBody(GameMsg_C2S_GetActivityCompensateReward::Of(uint8_t(7)), "07");
    ExpectBody(GameMsg_S2C_GetActivityCompensateRewardRes::Of(0u, uint8_t(7), std::vector<ItemInfo>{}),
               "00000000 07 0000");
    ExpectBody(GameMsg_C2S_GetLoginGiftReward::Of(), "");
    ExpectBody(GameMsg_S2C_GetLoginGiftRewardRes::Of(0x01020304u, 0x0a0b0c0du), "04030201 0d0c0b0a");
    ExpectBody(GameMsg_C2S_ActivitySevenSignIn_Act::Of(), "");
    ExpectBody(GameMsg_S2C_ActivitySevenSignIn_ActRes::Of(5u), "05000000");
    ExpectBody(GameMsg_C2S_ActivityNotice_Get::Of(), "");
    ExpectBody(GameMsg_S2C_ActivityNotice_GetRes::Of(0u, std::vector<uint8_t>{3, 1}), "00000000 0200 03 01");
    ExpectBody(GameMsg_C2S_InviteFriend_WriteCode::Of(100001u), "a1860100");
    ExpectBody(GameMsg_S2C_InviteFriend_WriteCodeRes::Of(1u), "01000000");
    ExpectBody(GameMsg_C2S_InviteFriend_GetReward::Of(), "");
    ExpectBody(GameMsg_S2C_InviteFriend_GetRewardRes::Of(0u, uint16_t(3)), "00000000 0300");
    ExpectBody(GameMsg_S2C_InviteFriend_SyncProcessNum::Of(4u), "04000000");
    ExpectBody(GameMsg_C2S_KeepSignIn_SignIn::Of(), "");
    ExpectBody(GameMsg_S2C_KeepSignIn_SignInRes::Of(0u), "00000000");
    ExpectBody(GameMsg_C2S_KeepSignIn_ReSignIn::Of(2u), "02000000");
    ExpectBody(GameMsg_S2C_KeepSignIn_ReSignInRes::Of(0u, uint8_t(2)), "00000000 02");
}

class RegularEvents : public Testing::ClientSystemsTest {
protected:
    // Level 10 and a creation time 100,000 seconds before the server's time are the role's state
    // for every test here. Tests of level rules pass their own level instead of changing this one.
    RegularEvents() {
        Clients().CPlayer().SetRoleInfo(
            {.ServerTime = 1'000'000, .RoleID = 9, .RoleLevel = 10, .CretaeRoleTime = 900'000});
    }

    // Builds a reply from its field values and handles it at once, as if it had just arrived. All
    // effects, events included, have happened when this returns.
    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    // Takes a whole message, so that Sync({}) can stand for a list in which every activity is
    // closed.
    static void Sync(GameMsg_S2C_SyncAllActivityData msg) {
        NetworkManager::Instance().FindProcesser(msg.kId)->DispatchMsg(msg);
    }

    // Reads a dot's count through the callback interface. It relies on RedPointCallBack calling
    // back before it returns, because the lambda writes to a local variable; if no call came, the
    // result would be 0. Asking may also recount the dot, so the moment of the call matters.
    static uint32_t Dots(SystemType system, const std::string& key) {
        uint32_t count = 0;
        Object listener;
        Clients().CRedPoint().RedPointCallBack(
            system, key, Bind(&listener, [&count](const Client::RedPointInfo& node) { count = node.CachePointNum; }));
        return count;
    }

    static Client::ClientActivity& Activity() { return Clients().CActivity(); }
};

// The sample activity table has one activity of each type, with the type as its id.
TEST_F(RegularEvents, TheListOfOpenActivitiesCarriesEachRegularRecordAndNoneForANotice) {
    // The ids are deliberately not sorted. The records follow in the order of the ids, so a reader
    // that took them in a fixed order or skipped the wrong id would lose its place in all the
    // bytes after it.
    auto msg = GameMsg_S2C_SyncAllActivityData();
    msg.m_listActivityID = {1, 10, 9, 11, 3, 17, 18};
    msg.m_compensate = {.m_nActivityID = 1, .m_nOpenTime = 100, .m_setGetRewardID = {3}};
    msg.m_dailySignIn = {.m_nCurrentID = 2, .m_nSignInDays = 3, .m_bSignIn = false};
    msg.m_questionnaire = ActivityQuestionnaire{{5, 6}};
    msg.m_loginGift = {.m_nActivityID = 3, .m_nOpenTime = 1, .m_nGetTime = 2};
    // The signed -1 becomes ffffffff, and the empty set of made-up days still writes its count,
    // 0000.
    msg.m_keepSignIn = {.m_nFirstSignInTime = -1, .m_setSignInDays = {1}, .m_setReSignInDays = {}};
    msg.m_inviteFriend = {.InviteCode = 0x10, .ProcessNum = 2, .GotRewardNum = 1};
    ExpectBody(msg,
               "0700 01 0a 09 0b 03 11 12"
               " 01 64000000 0100 03"       // compensation
               " 02 03 00"                  // daily sign-in; the notice has no record
               " 0200 05000000 06000000"    // questionnaires
               " 03 01000000 02000000"      // login gift
               " ffffffff 0100 01 0000"     // continuous sign-in
               " 10000000 02000000 0100");  // invitation

    // Decodes a list that names only activity 1, followed by its empty record: the id, a zero time
    // and a zero count. The questionnaire is optional and has to stay unset, which is different
    // from being present with no entries.
    GameMsg_S2C_SyncAllActivityData none;
    none.m_listActivityID = {1};
    ReadBuffer buffer(Testing::FromHex("0100 01 01 00000000 0000"));
    none.decodeMessage(buffer);
    EXPECT_FALSE(none.m_questionnaire) << "without a questionnaire activity nothing is said of them";
}

TEST_F(RegularEvents, OnlyTheNextDailySignInDayCanBeTakenAndNotTwiceADay) {
    struct Case {
        uint8_t days;
        bool signedToday;
        std::vector<EDailyRewardState> firstFour;
    };
    using enum EDailyRewardState;
    // Days up to the number signed are received, the one right after it can be received unless
    // today is already signed, and later ones are out of reach. With 3 days signed, day 4 is
    // CanReceive or NotEnough depending on the flag alone; with 9, the four days checked are all
    // behind.
    const Case cases[] = {
        {0, false, {CanReceive, NotEnough, NotEnough, NotEnough}},
        {3, false, {Received, Received, Received, CanReceive}},
        {3, true, {Received, Received, Received, NotEnough}},
        {9, false, {Received, Received, Received, Received}},
    };
    for (const Case& c : cases) {
        std::vector<EDailyRewardState> states;
        for (uint32_t day = 1; day <= 4; ++day) states.push_back(RewardInfo::StateOf(day, {1, c.days, c.signedToday}));
        EXPECT_EQ(states, c.firstFour) << int(c.days) << " days, signed today: " << c.signedToday;
    }
}

TEST_F(RegularEvents, ASignInReplyBooksItsDayAndTheDotFollows) {
    // One row holds the rewards of all days, separated by bars. The dictionary counts them from
    // zero, so at(2) below is the third entry, item 2003, while the sign-in requests count days
    // from one.
    GivenTable<Config_t_activity_seven_signin>({"f_ID;f_LoginRewards", "1;3,10|3,20|2003,1"});
    auto msg = GameMsg_S2C_SyncAllActivityData();
    msg.m_listActivityID = {9};
    // One day is signed and today is not, so day 2 is due and the dot shows 1.
    msg.m_dailySignIn = {1, 1, false};
    Sync(msg);
    const auto info = DailySignInView::CurDailyInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->RewardInfoDic.at(2).Reward, (ItemInfo{.m_nItemID = 2003, .m_nCount = 1}));
    EXPECT_EQ(Dots(SystemType::ActivityHub, RedPointType::ActivityHub_ActivityCenter_Normal_SevenDay), 1u);

    std::vector<uint32_t> signedDays;
    Object listener;
    Events().Subscribe<Event::ActivityDailySigninEventArgs>(Bind(
        &listener, [&](const Event::ActivityDailySigninEventArgs& event) { signedDays.push_back(event.CurSignDay); }));
    // The reply has no day in it, only a result code, so each reply is preceded by its own
    // request. The refused attempt comes first to show that it neither books the day nor raises
    // the event: only one day reaches the listener.
    Activity().SendActivitySevenSignIn(2);
    Push<GameMsg_S2C_ActivitySevenSignIn_ActRes>(670301u);
    EXPECT_EQ(Activity().ActivityDailySignInData.m_nSignInDays, 1) << "a refusal changes nothing";
    Activity().SendActivitySevenSignIn(2);
    Push<GameMsg_S2C_ActivitySevenSignIn_ActRes>(0u);
    EXPECT_THAT(signedDays, ElementsAre(2u));
    EXPECT_EQ(Activity().ActivityDailySignInData.m_nSignInDays, 2);
    EXPECT_EQ(Dots(SystemType::ActivityHub, RedPointType::ActivityHub_ActivityCenter_Normal_SevenDay), 0u);

    // The dot was already 0 after the sign-in, so this checks that counting with no open activity
    // works and does not bring it back.
    Sync({});
    EXPECT_EQ(Dots(SystemType::ActivityHub, RedPointType::ActivityHub_ActivityCenter_Normal_SevenDay), 0u)
        << "a closed sign-in leaves no dot";
}

TEST_F(RegularEvents, AContinuousSignInDayIsTakenOnItsOwnDayOrMadeUpLater) {
    struct Case {
        int32_t today;
        std::vector<uint8_t> signedIn, madeUp;
        std::vector<CheckInType> firstFour;
    };
    using enum CheckInType;
    // Today is day 3 in the first two cases. A past day is eHasGot if signed or made up, otherwise
    // eCost; the current day stays eCur until it is signed itself; later days are eNotGet. In the
    // second case day 2 is settled by being made up, but day 3 is not. With today at 0 or below,
    // every day is still ahead.
    const Case cases[] = {
        {3, {1}, {}, {eHasGot, eCost, eCur, eNotGet}},
        {3, {1}, {2, 3}, {eHasGot, eHasGot, eCur, eNotGet}},  // making up the current day does not take it
        {0, {}, {}, {eNotGet, eNotGet, eNotGet, eNotGet}},
        {-5, {}, {}, {eNotGet, eNotGet, eNotGet, eNotGet}},
    };
    for (const Case& c : cases) {
        // The same number goes into the record's first field and into the argument, but StateOf is
        // told the current day separately.
        const ActivityKeepSignIn record{c.today, c.signedIn, c.madeUp};
        std::vector<CheckInType> states;
        for (uint32_t day = 1; day <= 4; ++day) states.push_back(SignInfo::StateOf(c.today, day, record));
        EXPECT_EQ(states, c.firstFour) << "today " << c.today;
    }
}

TEST_F(RegularEvents, TheContinuousSignInCountsItsDotsAndBooksAMadeUpDay) {
    // Four days belong to activity 17, and a row of activity 99 is added so that a dictionary
    // built without filtering would have five entries.
    GivenTable<Config_t_activity_keep_signin>(
        {"f_ActivityID;f_Day;f_MaleReward;f_FemaleReward;f_ReSingInPrice;f_BgName", "17;1;3,1;3,1;1,10;a",
         "17;2;3,2;3,2;1,10;a", "17;3;3,3;3,3;1,10;a", "17;4;3,4;3,4;1,10;a", "99;1;3,9;3,9;1,10;a"});
    auto msg = GameMsg_S2C_SyncAllActivityData();
    msg.m_listActivityID = {17};
    // Today is day 3 with only day 1 signed: day 3 gives the free dot, the missed day 2 the paid
    // one, and day 4 neither.
    msg.m_keepSignIn = {3, {1}, {}};
    Sync(msg);
    ASSERT_NE(KeepSignView::SignInfoDic(), nullptr);
    EXPECT_EQ(KeepSignView::SignInfoDic()->size(), 4u) << "only the open activity's days";
    EXPECT_EQ(Dots(SystemType::KeepSign, RedPointType::KeepSign_SignIn), 1u);
    EXPECT_EQ(Dots(SystemType::KeepSign, RedPointType::KeepSign_CostSignIn), 1u);

    // Both requests are waiting when the replies arrive, so each kind has to remember its own day.
    // The first reply names day 0 while day 2 was asked, which shows whose day is booked.
    Activity().SendKeepReSignIn(2);
    Activity().SendKeepSignIn(3);
    Push<GameMsg_S2C_KeepSignIn_ReSignInRes>(0u, uint8_t(0));
    Push<GameMsg_S2C_KeepSignIn_SignInRes>(0u);
    EXPECT_THAT(Activity().ActivityKeepSignInData.m_setReSignInDays, ElementsAre(2))
        << "the day asked, not the reply's";
    EXPECT_THAT(Activity().ActivityKeepSignInData.m_setSignInDays, ElementsAre(1, 3));
    EXPECT_EQ(Dots(SystemType::KeepSign, RedPointType::KeepSign_SignIn), 0u);
    EXPECT_EQ(Dots(SystemType::KeepSign, RedPointType::KeepSign_CostSignIn), 1u) << "recounted only when next asked";
}

TEST_F(RegularEvents, TheLoginGiftWaitsItsIntervalThenCanBeTakenOnce) {
    using enum ErewardType;
    // The first argument is the time left, the second the time the gift was taken. Time left is
    // judged first: 5 seconds left gives NoEnough even with a time taken. At 0 or below, a zero
    // second argument means not yet taken and anything else means taken.
    EXPECT_EQ(LoginGiftView::StateOf(1, 0), NoEnough);
    EXPECT_EQ(LoginGiftView::StateOf(0, 0), NoReceived);
    EXPECT_EQ(LoginGiftView::StateOf(-100, 0), NoReceived);
    EXPECT_EQ(LoginGiftView::StateOf(-100, 5), HasReceived);
    EXPECT_EQ(LoginGiftView::StateOf(5, 5), NoEnough);

    // Both replies carry 77, so only the result code can make the difference between them.
    Activity().SendGetLoginGiftReward();
    Push<GameMsg_S2C_GetLoginGiftRewardRes>(1u, 77u);
    EXPECT_EQ(Activity().LoginGiftData.m_nGetTime, 0u) << "a refusal leaves the gift untaken";
    Activity().SendGetLoginGiftReward();
    Push<GameMsg_S2C_GetLoginGiftRewardRes>(0u, 77u);
    EXPECT_EQ(Activity().LoginGiftData.m_nGetTime, 77u);
}

TEST_F(RegularEvents, TheCompensationOfferedIsTheLastOpenOneForRolesCreatedInTime) {
    // Rows 1 and 2 overlap, with 2 the shorter period inside 1. Row 3 admits only roles created by
    // 2030-01-09, a day before the earliest role tried here, and row 4 has a start that cannot be
    // read. Neither may be offered, although both come after row 2 and the last open row wins.
    GivenTable<Config_t_activity_compensate>({"f_ID;f_MinLevel;f_MinCreationTime;f_StartingTime;f_EndTime",
                                              "1;5;2030-01-10 00:00:00;2030-01-01 00:00:00;2030-01-31 23:59:59",
                                              "2;x;2030-01-10 00:00:00;2030-01-05 00:00:00;2030-01-20 00:00:00",
                                              "3;;2030-01-09 00:00:00;2030-01-01 00:00:00;2030-01-31 23:59:59",
                                              "4;;;not a date;2030-01-31 23:59:59"});
    const auto created = [](const DateTime& at) {
        return static_cast<uint32_t>(Utility::ConvertTime::ConvertDateTimeInt(at));
    };
    const DateTime onTime(2030, 1, 10);
    // Returns 0 when no row is open, an id no row of this table uses.
    const auto offered = [&](const DateTime& now, const DateTime& made) {
        const auto* row = CompensateView::GetOpenActivity(now, created(made));
        return row ? row->f_ID : 0u;
    };
    EXPECT_EQ(offered(DateTime(2030, 1, 12), onTime), 2u) << "two are open: the later row";
    EXPECT_EQ(offered(DateTime(2030, 1, 20), onTime), 2u) << "the end is included";
    // One second past the end of row 2 the offer falls back to row 1, which is open until the end
    // of the month.
    EXPECT_EQ(offered(DateTime(2030, 1, 20, 0, 0, 1), onTime), 1u);
    EXPECT_EQ(offered(DateTime(2030, 1, 5), onTime), 2u) << "the start is included";
    EXPECT_EQ(offered(DateTime(2030, 1, 12), onTime.AddSeconds(1)), 0u) << "created a second too late for all";
    // The level is text in the table: "5" is read as 5, and the unreadable "x" of row 2 counts as
    // 0, so it sets no minimum instead of failing.
    EXPECT_EQ(CompensateView::MinLevel(*Config_t_activity_compensate::Instance()->GetConfig(1)), 5u);
    EXPECT_EQ(CompensateView::MinLevel(*Config_t_activity_compensate::Instance()->GetConfig(2)), 0u);

    // The same reward is confirmed twice, and the list of received ids must still hold it once.
    Activity().SendGetActivityCompensateReward(2);
    Push<GameMsg_S2C_GetActivityCompensateRewardRes>(0u, uint8_t(2), std::vector<ItemInfo>{});
    Activity().SendGetActivityCompensateReward(2);
    Push<GameMsg_S2C_GetActivityCompensateRewardRes>(0u, uint8_t(2), std::vector<ItemInfo>{});
    EXPECT_THAT(Activity().getRewardID, ElementsAre(2)) << "taken once";
    EXPECT_TRUE(Activity().IsReceived(2));
    // Cut to 8 bits, 258 would become 2 and look received, so the id has to be compared at its
    // full width.
    EXPECT_FALSE(Activity().IsReceived(258)) << "ids are 8 bits on the wire";
}

TEST_F(RegularEvents, TheInvitationShowsTheAreaOfTheRolesLevelAndCode) {
    GivenTable<Config_t_activity_invitefriend>(
        {"f_ActivityID;f_MaxWriteCodeLV;f_GetCodeLV;f_ProcessLV", "18;10;20;15"});
    const auto& row = Config_t_activity_invitefriend::Instance()->Array().front();
    using enum EInviteType;
    // The order of the questions decides the result. Reaching level 20 comes first, whatever the
    // code; then a non-zero code means eInGroup; then a level up to and including 10 may still
    // enter one; levels between, such as 12 without a code, are left with
    // eNotArriveGetCodeGroupLevel.
    EXPECT_EQ(InviteFriendView::TypeOf(row, 20, 55), eCanInvite) << "a code entered earlier does not matter";
    EXPECT_EQ(InviteFriendView::TypeOf(row, 12, 55), eInGroup);
    EXPECT_EQ(InviteFriendView::TypeOf(row, 10, 0), eEnterGroup);
    EXPECT_EQ(InviteFriendView::TypeOf(row, 12, 0), eNotArriveGetCodeGroupLevel);

    // The whole text must be decimal digits that fit 32 bits. 4294967295 is the largest such
    // number, and one more is refused instead of wrapping to 0. Signs, spaces and trailing
    // characters are refused too, not skipped.
    EXPECT_EQ(InviteFriendView::ParseInviteCode("100001"), 100001u);
    EXPECT_EQ(InviteFriendView::ParseInviteCode("4294967295"), 4294967295u);
    for (const char* bad : {"", "4294967296", "-1", "+5", " 5", "12a", "1.0"})
        EXPECT_EQ(InviteFriendView::ParseInviteCode(bad), std::nullopt) << '"' << bad << '"';
}

TEST_F(RegularEvents, InvitationRewardsAreDueUpToTheProgressAndAClaimShowsOnlyThoseDue) {
    // The male and female columns are equal, so the result does not depend on the role's sex,
    // which the fixture leaves unset.
    GivenTable<Config_t_activity_invitefriend>(
        {"f_ActivityID;f_MaxWriteCodeLV;f_GetCodeLV;f_ProcessLV;f_MaleProcessNumber;f_MaleProcessRewrads;"
         "f_FemaleProcessNumber;f_FemaleProcessRewrads",
         "18;10;20;15;1|3|5;3,1|3,3|3,5;1|3|5;3,1|3,3|3,5"});
    auto msg = GameMsg_S2C_SyncAllActivityData();
    msg.m_listActivityID = {18};
    // Progress is 3 and rewards are taken up to 1: target 1 is taken, target 3 is just reached and
    // due, and target 5 is still ahead. One reward due gives one dot.
    msg.m_inviteFriend = {.InviteCode = 0, .ProcessNum = 3, .GotRewardNum = 1};
    Sync(msg);
    using enum EInviteRewardType;
    std::vector<EInviteRewardType> states;
    for (const auto& [target, cell] : InviteFriendView::CellInfoList()) states.push_back(cell.CurType());
    EXPECT_THAT(states, ElementsAre(eHasGot, eCanGet, eNotGet));
    EXPECT_EQ(Dots(SystemType::FriendToghter, RedPointType::FriendToghter_HaveReward), 1u);

    std::vector<ItemInfo> shown;
    Object listener;
    Events().Subscribe<Event::EnterInviteGroupEventArgs>(
        Bind(&listener, [&](const Event::EnterInviteGroupEventArgs& e) {
            // An event without a reward must not overwrite what an earlier one showed.
            if (e.HaveReward) shown = e.RewardList;
        }));
    Activity().SendGetReward();
    // The claim covers only what lies between the old mark and the progress. The reward of target
    // 1 was taken before and that of target 5 is not reached, so three of item 3 are shown, not
    // the sum of all.
    Push<GameMsg_S2C_InviteFriend_GetRewardRes>(0u, uint16_t(3));
    EXPECT_THAT(shown, ElementsAre(ItemInfo{.m_nItemID = 3, .m_nCount = 3}));
    EXPECT_EQ(Dots(SystemType::FriendToghter, RedPointType::FriendToghter_HaveReward), 0u);

    // Progress can move without a new list. At 5 it reaches the last target, which the claim up to
    // 3 did not cover, so a dot appears again.
    Push<GameMsg_S2C_InviteFriend_SyncProcessNum>(5u);
    EXPECT_EQ(Dots(SystemType::FriendToghter, RedPointType::FriendToghter_HaveReward), 1u);

    // The reply is a bare result code, so the stored 1234 can only come from the request.
    Activity().SendWriteCode(1234);
    Push<GameMsg_S2C_InviteFriend_WriteCodeRes>(0u);
    EXPECT_EQ(Activity().ActivityInviteFriendData.InviteCode, 1234u);
}

TEST_F(RegularEvents, NoticesAreAskedForOnceAtATime) {
    std::vector<std::vector<uint8_t>> lists;
    Object listener;
    Events().Subscribe<Event::ActivityNoticeResEventArgs>(
        Bind(&listener, [&](const Event::ActivityNoticeResEventArgs& e) { lists.push_back(e.NoticeIdList); }));
    // The second ask is made while the first is unanswered, and a single refusal answers them. The
    // refusal must also end the waiting, so that the third ask can go out and its list, in the
    // server's order, reaches the listener once.
    Activity().SendActivityNoticeGet();
    Activity().SendActivityNoticeGet();
    Push<GameMsg_S2C_ActivityNotice_GetRes>(1u, std::vector<uint8_t>{});
    EXPECT_TRUE(lists.empty()) << "a refusal is dropped silently";
    Activity().SendActivityNoticeGet();
    Push<GameMsg_S2C_ActivityNotice_GetRes>(0u, std::vector<uint8_t>{2, 1});
    EXPECT_THAT(lists, ElementsAre(ElementsAre(2, 1)));
}

}  // namespace
