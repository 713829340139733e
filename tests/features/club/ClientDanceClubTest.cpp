/*
 * Plays the server to the dance club client: messages are handed straight to the processors
 * registered for them, and the tests check the club's state, the events, the tips and boxes, and
 * the red dots that follow. Join pushes a whole club with the player as its first member, and
 * later pushes change that same record. For a request, a test calls the Send method first and
 * pushes the reply afterwards, because the reply is read with what the request was sent with. The
 * post editor's check and the bare club record are tested here as well, the latter without the
 * fixture.
 */
#include "features/club/ClientDanceClub.h"
#include "features/club/ui/UI_UpdatePostWnd.h"

#include <gmock/gmock.h>

#include "commons/function/FunctionOpen.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_function_open.h"
#include "data/tables/Config_t_functions.h"
#include "data/tables/Config_t_sensitive.h"
#include "engine/scene/Time.h"
#include "features/friend/BlacklistMessages.h"
#include "features/room/RoomMessages.h"
#include "net/NetworkManager.h"
#include "scene/RoomPlayerInfo.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "types/SystemType.h"
#include "ui/message/MessageEvents.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

using namespace Network;
using namespace Event;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kSelf = 100, kMate = 200, kThird = 300, kGone = 400;
// Posts 1 to 3 take their rights from the table. 7 lies outside that range, so it stands for a
// post the club made itself, with its rights in its own mask.
constexpr uint32_t kLeader = 1, kVice = 2, kMember = 3, kCustom = 7;
// The server's clock is held at this value, so times relative to it give the same answer on every
// run.
constexpr int32_t kNow = 1'000'000;

DanceTroupeMemberPtr Member(uint32_t roleId, uint32_t postId) {
    auto member = std::make_shared<DanceTroupeMember>();
    member->m_nRoleID = roleId;
    member->m_strRoleName = "P" + std::to_string(roleId);
    member->m_nPostID = postId;
    // A hundred seconds of membership is well short of a day, so nobody made here may play the
    // yacht until a test moves this time back.
    member->m_nInTime = kNow - 100;
    return member;
}

DanceTroupeApplyInfo Applicant(uint32_t roleId) {
    DanceTroupeApplyInfo applicant;
    applicant.m_nRoleID = roleId;
    return applicant;
}

class DanceClubClient : public Testing::ClientSystemsTest, public Object {
protected:
    DanceClubClient() {
        // The player's id has to be known before a club arrives, since the player's own member
        // entry, post and rights are found by it.
        Clients().CPlayer().SetRoleInfo({.RoleID = kSelf});
        Clients().CPlayer().Clock().set_SavedServerTime(kNow);
        Events().Subscribe<ShowMessageTipsEventArgs>(
            Bind(this, [this](const ShowMessageTipsEventArgs& e) { tips.push_back(e.Content); }));
        Events().Subscribe<ShowMessageBoxEventArgs>(
            Bind(this, [this](const ShowMessageBoxEventArgs& e) { boxes.push_back(e); }));
    }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        // The message is built from the values in the order its Of takes them and is dispatched at
        // once, with no connection or encoding in between. Number types matter, which is why
        // callers write 0u or uint16_t(2).
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    /// Counts the firings of an event from now on.
    template <class Args>
    int& Count() {
        // The handler and the list share ownership of the number, so the returned reference stays
        // good when the list grows. Callers have to bind it as a reference; a plain int would stay
        // at 0.
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        Events().Subscribe<Args>(Bind(this, [counter](const Args&) { ++*counter; }));
        return *counter;
    }

    /// A club of level 1 (20 places) with the player as `selfPost` and the others as given.
    static DanceTroupeInfoPtr Join(uint32_t selfPost, std::vector<DanceTroupeMemberPtr> others = {},
                                   std::vector<DanceTroupePostPtr> posts = {}) {
        auto club = std::make_shared<DanceTroupeInfo>();
        club->m_nID = 9;
        club->m_nLevel = 1;
        // The player goes in first, and tests rely on that when they change front() to alter the
        // player's own entry.
        club->m_listMember.push_back(Member(kSelf, selfPost));
        for (auto& other : others) club->m_listMember.push_back(other);
        club->m_listPost = std::move(posts);
        Push<GameMsg_S2C_DanceTroupe_SyncInfo>(club);
        // This is the very record the client holds, so a test can change level, experience or join
        // times through it without another push.
        return club;
    }

    static ClientDanceClub& Club() { return Clients().CDanceClub(); }
    static uint32_t ClubDots() { return Clients().CRedPoint().RootNum(SystemType::DanceClubSystem); }

    std::vector<std::string> tips;
    std::vector<UI::MessageBoxRequest> boxes;
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(DanceClubClient, OnlyTheFirstSyncJoinsAndTheClubIsTheRecordThatArrived) {
    const int& joined = Count<OnJoinDanceTroupeSuccessEventArgs>();
    const DanceTroupeInfoPtr first = Join(kMember, {Member(kMate, kLeader)});
    EXPECT_EQ(Club().DanceClubInfo, first) << "kept as received, not copied";
    EXPECT_EQ(joined, 1);
    const DanceTroupeInfoPtr second = Join(kMember, {Member(kMate, kLeader), Member(kThird, kMember)});
    // The second sync replaces the club, as the count of 3 below shows, but the player was already
    // in one, so no second joining is announced.
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(Club().CurrMemberCount(), 3);
    EXPECT_EQ(Club().LeaderInfo()->m_nRoleID, kMate);
    EXPECT_FALSE(Club().IsLeader());

    // A member the window holds is the live one: a push that changes it shows through.
    const DanceTroupeMemberPtr held = Club().GetMemberById(kThird);
    Push<GameMsg_S2C_DanceTroupe_NotifyAssignPost>(kThird, kVice, uint8_t(2));
    EXPECT_EQ(held->m_nPostID, kVice);
    EXPECT_EQ(held->m_nPostLv, 2);
}

TEST_F(DanceClubClient, WithoutAClubEveryQueryAnswersForNone) {
    ClientDanceClub& club = Club();
    EXPECT_FALSE(club.IsJoinDanceClub());
    // With no club there are no places, so "full" is the one query here that answers true. The
    // others give false, zero, null or an empty list.
    EXPECT_TRUE(club.IsFullMember());
    EXPECT_EQ(club.CurrMemberCount(), 0);
    EXPECT_EQ(club.PetLevel(), 0);
    EXPECT_EQ(club.SelfJoinTime(), 0u);
    EXPECT_EQ(club.PostMemberUpperLimit(), 0);
    EXPECT_EQ(club.CurrLevelBuildVal(), 0u);
    EXPECT_EQ(club.CurrUpLevelNeedBuildVal(), 0u);
    EXPECT_EQ(club.SelfMemberInfo(), nullptr);
    EXPECT_EQ(club.LeaderInfo(), nullptr);
    EXPECT_FALSE(club.CanPlayYacht());
    EXPECT_FALSE(club.HasRight(kSelf, eJurisdiction::ReplyApply));
    EXPECT_THAT(club.GetPostList(), IsEmpty());
    EXPECT_THAT(club.GetMemberList(true), IsEmpty());
}

TEST_F(DanceClubClient, LevelsGiveLimitsBuildValuesAndTheYachtAfterADay) {
    // The sample levels: 1 at 0 with 20 places, 2 at 500, 3 at 2000, 4 at 6000, 5 at 15000.
    const DanceTroupeInfoPtr club = Join(kLeader);
    club->m_nLevel = 2;
    club->m_nVillaExp = 800;
    // Level 2 begins at 500, so 800 means 800 - 500 = 300 built within the level. Level 3 begins
    // at 2000, so the whole step is 2000 - 500 = 1500.
    EXPECT_EQ(Club().CurrLevelBuildVal(), 300u);
    EXPECT_EQ(Club().CurrUpLevelNeedBuildVal(), 1500u);
    // Level 0 is answered as if it were level 1.
    EXPECT_EQ(Club().GetUpLevelNextBuildValByLevel(0), Club().GetUpLevelNextBuildValByLevel(1));
    EXPECT_EQ(Club().GetUpLevelNextBuildValByLevel(5), 0u) << "the top level";
    EXPECT_EQ(Club().PostMemberUpperLimit(), 25);

    // A day is 86400 seconds. One second less is refused and exactly a day is enough.
    club->m_listMember.front()->m_nInTime = kNow - 86399;
    EXPECT_FALSE(Club().CanPlayYacht());
    club->m_listMember.front()->m_nInTime = kNow - 86400;
    EXPECT_TRUE(Club().CanPlayYacht());
    // The difference is -10 here. Taken as an unsigned number it would be huge and would pass as
    // more than a day.
    club->m_listMember.front()->m_nInTime = kNow + 10;
    EXPECT_FALSE(Club().CanPlayYacht()) << "a join after the server's clock";
}

TEST_F(DanceClubClient, TheLastPageIsTheOneThatHoldsTheLastClub) {
    // Pages count from 0 and hold ten clubs. Eleven clubs give (11 - 1) / 10 = 1, while ten still
    // fit on page 0. No clubs also give 0, not a negative page.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 0}, {9, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {30, 2}};
    for (const auto& [clubs, lastPage] : cases) {
        Club().DanceClubTotalCount = clubs;
        EXPECT_EQ(Club().CurrTotalPage(), lastPage) << clubs << " clubs";
    }
}

TEST_F(DanceClubClient, RightsOfPostsOneToThreeComeFromTheTableAndOtherPostsFromTheirMask) {
    // The sample table: the leader 1 to 6, the vice leader 1 to 4, the member nothing.
    auto ownVice = std::make_shared<DanceTroupePost>(DanceTroupePost{kVice, 2, 2, 5, 0, "vice"});
    auto custom = std::make_shared<DanceTroupePost>(DanceTroupePost{kCustom, 5, 4, 5, 16, "custom"});
    Join(kLeader, {Member(kMate, kVice), Member(kThird, kCustom), Member(kGone, 99)}, {ownVice, custom});
    const ClientDanceClub& club = Club();
    EXPECT_TRUE(club.HasRight(kSelf, eJurisdiction::UpdateAnnouncement));
    EXPECT_FALSE(club.HasRight(kSelf, eJurisdiction::UpdatePost)) << "0 is not in the leader's row";
    EXPECT_TRUE(club.HasRight(kMate, eJurisdiction::ReplyApply)) << "the table, not the club's record of post 2";
    EXPECT_FALSE(club.HasRight(kMate, eJurisdiction::Rename));
    EXPECT_TRUE(club.HasRight(kThird, eJurisdiction::ReplyApply)) << "mask 16 is right 4";
    EXPECT_FALSE(club.HasRight(kThird, eJurisdiction::KickMember));
    EXPECT_FALSE(club.HasRight(kGone, eJurisdiction::ReplyApply)) << "a post the club has no record of";
    EXPECT_FALSE(club.HasRight(12345, eJurisdiction::ReplyApply)) << "no member";

    // Each right n sets bit n, so 1, 2 and 4 give 2 + 4 + 16 = 22.
    EXPECT_EQ(ClientDanceClub::GetRightFromArrayDecimalism({1, 2, 4}), 22);
    EXPECT_EQ(ClientDanceClub::GetRightFromArrayDecimalism({}), 0);
    // Numbers outside the known rights are skipped: -1 and 7 add nothing, and 6 alone gives 64.
    EXPECT_EQ(ClientDanceClub::GetRightFromArrayDecimalism({-1, 7, 6}), 64);
}

TEST_F(DanceClubClient, ThePostListHoldsTheClubsAndTheTablesPostsByLevelThenTheAddPostPlace) {
    auto custom = std::make_shared<DanceTroupePost>(DanceTroupePost{kCustom, 5, 4, 5, 16, "custom"});
    Join(kLeader, {Member(kMate, kMember), Member(kThird, kMember)}, {custom});
    const std::vector<RedefineDanceTroupePostPtr> list = Club().GetPostList();
    std::vector<uint32_t> ids;
    for (const auto& entry : list) ids.push_back(entry->postInfo->m_nID);
    // The club sent only post 7; the table adds 1, 2 and 3. The last entry is the placeholder for
    // adding a post, and it carries id 2 as well.
    EXPECT_THAT(ids, ElementsAre(kLeader, kVice, kMember, kCustom, kVice));
    EXPECT_TRUE(list.back()->isLastItem);
    EXPECT_FALSE(list.front()->isLastItem);
    EXPECT_EQ(list.back()->postInfo->m_nRights, 0u) << "the placeholder has no rights";
    // Bits 1 to 4 make 2 + 4 + 8 + 16 = 30.
    EXPECT_EQ(list[1]->postInfo->m_nRights, 30u) << "rights 1 to 4";
    EXPECT_EQ(list[2]->postInfo->m_nCount, 2) << "a table post counts its holders";
    // Two entries share id 2, so the search has to go from the front. Starting at the back would
    // give the placeholder, which has no rights.
    EXPECT_EQ(Club().GetPostInfoFromAllPostById(kVice), list[1]->postInfo) << "the real post 2 is found first";
    EXPECT_EQ(Club().GetPostInfoById(kVice), nullptr) << "the club has no record of post 2";
}

TEST_F(DanceClubClient, ApplyingTwiceListsOnceAndWithdrawingAnUnlistedClubChangesNothing) {
    auto stars = std::make_shared<DanceTroupeListInfo>();
    stars->m_nDanceTroupeID = 5;
    auto moon = std::make_shared<DanceTroupeListInfo>();
    moon->m_nDanceTroupeID = 6;
    const int& applied = Count<ApplyDanceClubEventArgs>();
    // Both replies report success and both fire the event, but the club is already listed the
    // second time, so the count stays at 1.
    for (int i = 0; i < 2; ++i) {
        Club().SendApplyDanceTroupe(stars);
        Push<GameMsg_S2C_DanceTroupe_ApplyRes>(0u);
    }
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(Club().DanceClubCurrApplyCount, 1);
    // The server accepts this withdrawal too, yet the club was never applied to. The count follows
    // the list of applied clubs and stays at 1.
    Club().SendCancelApply(moon);
    Push<GameMsg_S2C_DanceTroupe_CancelApplyRes>(0u);
    EXPECT_EQ(Club().DanceClubCurrApplyCount, 1);
    Club().SendCancelApply(stars);
    Push<GameMsg_S2C_DanceTroupe_CancelApplyRes>(0u);
    EXPECT_EQ(Club().DanceClubCurrApplyCount, 0);

    // A refusal changes nothing and says why.
    Club().SendApplyDanceTroupe(moon);
    Push<GameMsg_S2C_DanceTroupe_ApplyRes>(2301001u);
    EXPECT_EQ(Club().DanceClubCurrApplyCount, 0);
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(tips.size(), 1u);

    // Five open applications are the limit: with four another may be sent, with five it may not.
    Club().DanceClubCurrApplyCount = 4;
    EXPECT_TRUE(Club().CanApply());
    Club().DanceClubCurrApplyCount = 5;
    EXPECT_FALSE(Club().CanApply());
}

// Each reply is read with what its own request was sent with, not with what the last request of its kind was.
TEST_F(DanceClubClient, WithTwoRequestsInFlightEachReplyReadsWhatItsOwnWasSentWith) {
    Join(kLeader, {Member(kMate, kMember), Member(kThird, kMember)});
    auto stars = std::make_shared<DanceTroupeListInfo>();
    stars->m_nDanceTroupeID = 5;
    auto moon = std::make_shared<DanceTroupeListInfo>();
    moon->m_nDanceTroupeID = 6;
    std::vector<uint32_t> applied;
    Events().Subscribe<ApplyDanceClubEventArgs>(
        Bind(this, [&](const ApplyDanceClubEventArgs& e) { applied.push_back(e.DanceClubID); }));
    Club().SendApplyDanceTroupe(stars);
    Club().SendApplyDanceTroupe(moon);
    // These replies carry a result and no club id, so only their order ties them to requests. The
    // first belongs to club 5 even though the last request sent was for club 6.
    Push<GameMsg_S2C_DanceTroupe_ApplyRes>(0u);
    Push<GameMsg_S2C_DanceTroupe_ApplyRes>(0u);
    EXPECT_THAT(applied, ElementsAre(5u, 6u));
    EXPECT_EQ(Club().DanceClubCurrApplyCount, 2);

    std::vector<std::pair<uint32_t, uint32_t>> assigned;
    Events().Subscribe<AssignPostResEventArgs>(
        Bind(this, [&](const AssignPostResEventArgs& e) { assigned.emplace_back(e.RoleId, e.PostId); }));
    Club().SendAssignPost(kMate, kVice);
    Club().SendAssignPost(kThird, kCustom);
    Push<GameMsg_S2C_DanceTroupe_AssignPostRes>(0u);
    Push<GameMsg_S2C_DanceTroupe_AssignPostRes>(0u);
    EXPECT_THAT(assigned, ElementsAre(std::pair{kMate, kVice}, std::pair{kThird, kCustom}));

    std::vector<std::string> kicked;
    Events().Subscribe<KickMemberResEventArgs>(
        Bind(this, [&](const KickMemberResEventArgs& e) { kicked.push_back(e.KickMemberName); }));
    // The event reports a name although the request was given an id; P200 is the name Member gave
    // to role 200.
    Club().SendKickedMember(kMate);
    Club().SendKickedMember(kThird);
    Push<GameMsg_S2C_DanceTroupe_KickMemberRes>(0u);
    Push<GameMsg_S2C_DanceTroupe_KickMemberRes>(0u);
    EXPECT_THAT(kicked, ElementsAre("P200", "P300"));

    // The counts are taken first so that the checks measure the change alone. After the first
    // reply only the base's count may have grown, although the pet was asked for last.
    const uint8_t bases = Club().BaseBuildCount(), pets = Club().PetBuildCount();
    Club().SendBuildFacility(EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa, 2);
    Club().SendBuildFacility(EDanceTroupeFacilityType::EDanceTroupeFacilityType_GroupPet, 1);
    Push<GameMsg_S2C_DanceTroupe_BuildFacilityRes>(0u);
    EXPECT_EQ(Club().BaseBuildCount(), bases + 1);
    EXPECT_EQ(Club().PetBuildCount(), pets);
    Push<GameMsg_S2C_DanceTroupe_BuildFacilityRes>(0u);
    EXPECT_EQ(Club().PetBuildCount(), pets + 1);
}

TEST_F(DanceClubClient, ApplicationsAreCountedOnlyForWhoMayAnswerThemAndOnlyWhileThereIsRoom) {
    Join(kVice);
    const int& refreshed = Count<RefreshDanceClubApplyListEventArgs>();
    // Three notices name two applicants. The repeated one is not listed twice, but each notice
    // refreshes the window.
    for (const uint32_t applicant : {kMate, kThird, kMate})
        Push<GameMsg_S2C_DanceTroupe_NotifyApply>(Applicant(applicant));
    EXPECT_EQ(Club().CurrApplyList().size(), 2u);
    EXPECT_EQ(refreshed, 3) << "also for an applicant listed already";
    EXPECT_EQ(ClubDots(), 2u);

    Push<GameMsg_S2C_DanceTroupe_NotifyCancelApply>(kMate);
    EXPECT_EQ(ClubDots(), 1u);

    // A full club cannot take the applicant in.
    std::vector<DanceTroupeMemberPtr> others;
    // Ids 1000 to 1018 are 19 members, and with the player that fills the 20 places of level 1.
    for (uint32_t roleId = 1000; roleId < 1019; ++roleId) others.push_back(Member(roleId, kMember));
    Join(kVice, others);
    Push<GameMsg_S2C_DanceTroupe_NotifyApply>(Applicant(kGone));
    EXPECT_TRUE(Club().IsFullMember());
    EXPECT_EQ(ClubDots(), 0u);

    Join(kMember);
    Push<GameMsg_S2C_DanceTroupe_NotifyApply>(Applicant(kGone));
    EXPECT_EQ(ClubDots(), 0u) << "a plain member may not answer";
}

TEST_F(DanceClubClient, LeavingDropsTheOldClubsListsButKeepsThePlayersOwnCounts) {
    Join(kVice, {Member(kMate, kLeader), Member(kThird, kMember)});
    Push<GameMsg_S2C_DanceTroupe_NotifyApply>(Applicant(kGone));
    // Its fields are read from its map as it is decoded: two builds of the base today.
    ReadBuffer body(Testing::FromHex("0100 0302"));
    GameMsg_S2C_DanceTroupe_SyncRoleOperation operations;
    operations.decodeMessage(body);
    // Push builds a message from values, while this one has to be filled by decoding, so it is
    // dispatched by hand.
    NetworkManager::Instance().FindProcesser(operations.kId)->DispatchMsg(operations);
    Club().SendGetVoteList();
    Push<GameMsg_S2C_DanceTroupe_GetVoteListRes>(1u, kThird, std::vector<DanceTroupeMemberVotePtr>{});
    // The result is not needed. The call is made for what it leaves in AllDanceClubPost, which has
    // to be empty after the player leaves.
    Club().GetPostList();
    // The reply held no votes at all, yet there are two candidates: they come from the three
    // members without the leader.
    EXPECT_EQ(Club().CurrVoteList().size(), 2u);
    EXPECT_TRUE(Club().CanSigin);

    const int& baseInfo = Count<PushMsgDanceClubBaseInfoEventArgs>();
    const int& dismissed = Count<NotifyDismissEventArgs>();
    // The first id is the one who goes. When it is another member, the club stays, one smaller,
    // and the window is told through the base info event.
    Push<GameMsg_S2C_DanceTroupe_NotifyMemberOut>(kThird, kMate);
    EXPECT_EQ(baseInfo, 1);
    EXPECT_EQ(Club().CurrMemberCount(), 2);

    Push<GameMsg_S2C_DanceTroupe_NotifyMemberOut>(kSelf, kMate);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(baseInfo, 1) << "the player's own leaving is a dismissal for them";
    EXPECT_FALSE(Club().IsJoinDanceClub());
    EXPECT_THAT(Club().CurrApplyList(), IsEmpty());
    EXPECT_THAT(Club().CurrVoteList(), IsEmpty());
    EXPECT_EQ(Club().CurrVoteRoleId(), 0u);
    EXPECT_THAT(Club().AllDanceClubPost, IsEmpty());
    EXPECT_EQ(Club().BaseBuildCount(), 2) << "the day's builds are the player's";
    EXPECT_EQ(ClubDots(), 0u);

    // Pushes for a club the player is no longer in change nothing, and those that always tell still do.
    const int& renamed = Count<NotifyRenameEventArgs>();
    Push<GameMsg_S2C_DanceTroupe_NotifyRename>("new");
    // There is no member list to add to now. The base info count stays at 1, while the rename
    // above is announced with or without a club.
    Push<GameMsg_S2C_DanceTroupe_NotifyMemberIn>(*Member(kGone, kMember));
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(baseInfo, 1);
}

TEST_F(DanceClubClient, TheVoteHasEveryMemberButTheLeaderAndIgnoresVotesForFormerMembers) {
    Join(kMember, {Member(kMate, kLeader), Member(kThird, kMember), Member(kGone, kVice)});
    const std::vector votes{std::make_shared<DanceTroupeMemberVote>(DanceTroupeMemberVote{kThird, 4, 9}),
                            std::make_shared<DanceTroupeMemberVote>(DanceTroupeMemberVote{12345, 8, 9})};
    Club().SendGetVoteList();
    Push<GameMsg_S2C_DanceTroupe_GetVoteListRes>(1u, kThird, votes);
    std::vector<std::pair<uint32_t, uint16_t>> candidates;
    for (const auto& vote : Club().CurrVoteList()) candidates.emplace_back(vote->m_nRoleID, vote->m_nVotes);
    // Candidates keep the order of the member list. The leader, 200, is missing, those without
    // votes stand at 0, and the 8 votes for role 12345 are dropped because no member has that id.
    EXPECT_THAT(candidates, ElementsAre(std::pair{kSelf, uint16_t(0)}, std::pair{kThird, uint16_t(4)},
                                        std::pair{kGone, uint16_t(0)}));
    EXPECT_EQ(Club().CurrVoteRoleId(), kThird);

    Club().SendVote(kGone);
    // The reply holds a result only, so the role voted for is the one remembered from SendVote.
    Push<GameMsg_S2C_DanceTroupe_VoteRes>(0u);
    EXPECT_EQ(Club().CurrVoteRoleId(), kGone);
}

TEST_F(DanceClubClient, TheRecordAskedForAgainSoonIsTheKeptOneNewestFirst) {
    Join(kMember);
    const int& shown = Count<GetRecordResEventArgs>();
    Club().SendGetRecord();
    EXPECT_EQ(shown, 0) << "the first asking waits for the server";
    const std::vector records{std::make_shared<DanceTroupeRecord>(DanceTroupeRecord{10, "old"}),
                              std::make_shared<DanceTroupeRecord>(DanceTroupeRecord{30, "new"}),
                              std::make_shared<DanceTroupeRecord>(DanceTroupeRecord{20, "mid"})};
    Push<GameMsg_S2C_DanceTroupe_GetRecordRes>(records);
    EXPECT_EQ(shown, 1);
    std::vector<std::string> lines;
    for (const auto& record : Club().CurrRecordList()) lines.push_back(record->m_strContent);
    // The records arrive as 10, 30, 20 and are kept by falling time: 30, 20, 10.
    EXPECT_THAT(lines, ElementsAre("new", "mid", "old"));

    Club().SendGetRecord();
    // The event fires inside SendGetRecord, with no reply pushed, from the list that is already
    // kept.
    EXPECT_EQ(shown, 2) << "within five seconds, at once";
    // Clearing has to forget the time of the last asking along with the list. Otherwise the next
    // asking would still count as recent and would show the list without going to the server.
    Club().Clear();
    Club().SendGetRecord();
    EXPECT_EQ(shown, 2) << "after a clear, the server is asked";
}

// The post editor's five refusals, each at its edge, in the club of 20 places whose custom post two members hold.
TEST_F(DanceClubClient, ThePostEditorRefusesANameOrACountThatCannotBe) {
    Testing::GivenTable<Config_t_sensitive>({"f_key", "badword"});
    // The club gets no record of post 7, only two members who hold it. The "current number" of 2
    // in the last refusal is therefore counted from the members.
    Join(kLeader, {Member(kMate, kCustom), Member(kThird, kCustom)});
    ASSERT_EQ(Club().PostMemberUpperLimit(), 20);
    // An empty refusal means the post is accepted. A capacity of 0 means it is not checked, and a
    // post id of 0 is a new post that nobody holds yet. An empty count is accepted and becomes the
    // club's limit of 20, while "many" is refused like a number below one.
    const struct {
        std::string name;
        std::string count;
        uint32_t postId;
        std::optional<std::string> refusal;
        uint16_t capacity;
    } cases[] = {
        {"", "5", 0, "请输入职位名称!", 0},
        // The word shows as written, not as markup.
        {"a badword post", "5", 0, "含敏感字符[FFFF00]\u2060badword[-]，请重新输入", 0},
        {"Stars", "0", 0, "职位人数最少为 1", 0},
        {"Stars", "many", 0, "职位人数最少为 1", 0},
        {"Stars", "21", 0, "人数超出舞团人数上限，上限是 20", 21},
        {"Stars", "20", 0, std::nullopt, 20},
        {"Stars", "", 0, std::nullopt, 20},
        {"Stars", "1", 0, std::nullopt, 1},
        {"Stars", "1", kCustom, "设置的人数少于职位的当前人数，当前人数是 2", 1},
        {"Stars", "2", kCustom, std::nullopt, 2},
    };
    for (const auto& test : cases) {
        // Reset for each case, so a capacity left over from the one before cannot make the check
        // pass.
        uint16_t capacity = 0;
        EXPECT_EQ(UI::UI_UpdatePostWnd::CheckPost(test.name, test.count, test.postId, capacity), test.refusal)
            << test.name << " / " << test.count << " / " << test.postId;
        if (test.capacity != 0) EXPECT_EQ(capacity, test.capacity) << test.count;
    }
}

TEST_F(DanceClubClient, TheFacilityPushKeepsWhatTheBaseWasAndCreditsTheBuilder) {
    const DanceTroupeInfoPtr club = Join(kLeader, {Member(kMate, kMember)});
    club->m_nVillaExp = 450;
    const auto villa = EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa;
    const auto pet = EDanceTroupeFacilityType::EDanceTroupeFacilityType_GroupPet;
    Push<GameMsg_S2C_DanceTroupe_NotifyUpdateFacility>(villa, uint16_t(2), 510u, kMate, 60u, 160u, 1u);
    // The level and experience from before the push, 1 and 450, are kept beside the new 2 and 510.
    // They have to be saved before the club is overwritten, or both pairs would be the same.
    EXPECT_EQ(Club().CacheLevel, 1);
    EXPECT_EQ(Club().CacheVillaExp, 450u);
    EXPECT_EQ(club->m_nLevel, 2);
    EXPECT_EQ(club->m_nVillaExp, 510u);
    // The builder's entry takes the total sent with the push, 160, as it stands.
    EXPECT_EQ(Club().GetMemberById(kMate)->m_nTotalContribute, 160u);
    Push<GameMsg_S2C_DanceTroupe_NotifyUpdateFacility>(pet, uint16_t(3), 4000u, kMate, 70u, 170u, 1u);
    EXPECT_EQ(Club().CacheLevel, 1) << "the pet leaves the base's memory alone";
    EXPECT_EQ(Club().PetLevel(), 3);

    Push<GameMsg_S2C_DanceTroupe_NotifyResetContribute>();
    // The reset clears the current contribution of the members and leaves the total, here 170 from
    // the pet's push.
    EXPECT_EQ(Club().GetMemberById(kMate)->m_nContribute, 0u);
    EXPECT_EQ(Club().GetMemberById(kMate)->m_nTotalContribute, 170u);
}

TEST_F(DanceClubClient, AnInvitationComesOnlyFromSomeoneInTheRoomAndNeedsTheClubsToBeOpen) {
    // Clubs open at level 20.
    Testing::GivenTable<Config_t_function_open>({"f_ID;f_Type;f_Require", "1;0;20"});
    // The menu entry is tied to function 1, the row above that asks for level 20. Without this
    // link the level would not apply to the clubs.
    Testing::GivenTable<Config_t_functions>({"f_Key;f_Type;f_Param;f_FuncID", "hud_menu_dance_club;0;;1"});
    AppInterface::FunctionOpen = FunctionOpen::Instance();
    RoomInfo room{.m_nType = ERoomType::ERoomType_Common};
    for (const uint32_t roleId : {kMate, kThird}) {
        auto player = std::make_shared<RoomPlayerInfo>();
        player->m_nRoleID = roleId;
        // The invitation carries only a role id and a club id. The names shown in the box are read
        // from the room's player list, so they have to be set here.
        player->m_strRoleName = "P" + std::to_string(roleId);
        player->m_strDanceClubName = "Neon";
        room.m_listPlayers.push_back(player);
    }
    Push<GameMsg_S2C_CreateRoomSuc>(room);
    PlayerBaseInfo blocked;
    blocked.m_nRoleID = kThird;
    Push<GameMsg_S2C_SyncBlacklist>(std::vector{blocked});

    Push<GameMsg_S2C_DanceTroupe_NotifyInviteJoin>(kThird, 5u);
    Push<GameMsg_S2C_DanceTroupe_NotifyInviteJoin>(kGone, 5u);
    // Stepping before the check gives a box that opens a step later the chance to appear, so an
    // empty list really means none was asked for.
    Step();
    EXPECT_TRUE(boxes.empty()) << "blacklisted, and not in the room";
    Push<GameMsg_S2C_DanceTroupe_NotifyInviteJoin>(kMate, 5u);
    Step();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].Content.find("P200"), std::string::npos);
    EXPECT_NE(boxes[0].Content.find("Neon"), std::string::npos);

    // Below the level the answer is a tip; at it, the answer goes out, and so its refusal comes back.
    Clients().CPlayer().NowLevel = 19;
    boxes[0].OK();
    Step();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0].find("20"), std::string::npos);
    // The press at level 19 sent no request, so this refusal has nothing to answer and is dropped.
    // The same message after the second press adds a tip.
    Push<GameMsg_S2C_DanceTroupe_InviteJoinResponseRes>(2304028u);
    Step();
    EXPECT_EQ(tips.size(), 1u) << "nothing was asked, so no answer is heard";
    Clients().CPlayer().NowLevel = 20;
    boxes[0].OK();
    Push<GameMsg_S2C_DanceTroupe_InviteJoinResponseRes>(2304028u);
    Step();
    EXPECT_EQ(tips.size(), 2u);
}

TEST(DanceTroupeInfoRecord, PostsAndLeadersChangeAsTheServerSays) {
    DanceTroupeInfo club;
    // The record is used alone here, with no client or events, so these rules hold for whoever
    // changes it.
    club.m_listMember = {Member(kSelf, kLeader), Member(kMate, kCustom)};
    const DanceTroupePost custom{kCustom, 3, 4, 5, 16, "custom"};
    club.AddPost(&custom);
    DanceTroupePost renamed = custom;
    renamed.m_strName = "renamed";
    club.AddPost(&renamed);
    EXPECT_EQ(club.GetPostById(kCustom)->m_strName, "custom") << "adding an id present is ignored";
    club.UpdatePost(&renamed);
    EXPECT_EQ(club.GetPostById(kCustom)->m_strName, "renamed");

    club.RemovePost(99);
    EXPECT_EQ(club.GetMember(kMate)->m_nPostID, kCustom) << "an id the list lacks removes nothing";
    club.RemovePost(kCustom);
    EXPECT_FALSE(club.HasPost(kCustom));
    // Whoever held the removed post becomes a plain member. Left at 7, they would point to a post
    // the club no longer has.
    EXPECT_EQ(club.GetMember(kMate)->m_nPostID, kMember);

    // The first role steps down to plain member and the second becomes leader.
    club.ChangeLeader(kSelf, kMate);
    EXPECT_EQ(club.GetLeaderInfo()->m_nRoleID, kMate);
    EXPECT_EQ(club.GetMember(kSelf)->m_nPostID, kMember);
    // Stepping down has to come before promoting. In the other order, a role given twice would be
    // made leader and then at once a plain member.
    club.ChangeLeader(kSelf, kSelf);
    EXPECT_EQ(club.GetMember(kSelf)->m_nPostID, kLeader) << "one role given twice ends as leader";
}

}  // namespace
}  // namespace Modules::Client
