// The sandbox's yacht: travels refused off the current stage, without fuel or quickly at a place not yet danced at; the
// day's refuels in their order; a quick travel's score, a finished stage's prize and the next stage; building with
// materials only; and the base's chests within the day's picks.
#include <gmock/gmock.h>

#include "dance/DanceMessages.h"
#include "features/club/ToolChestMessages.h"
#include "features/room/RoomBroadcastMessages.h"
#include "features/yacht/YachtMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/room/Room.h"
#include "sandbox/task/Tasks.h"
#include "sandbox/yacht/Yacht.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using namespace Common;
using testing::ElementsAre;

// The build test has the first accepted as a material and the second refused with 2386002,
// although the member holds one of it.
constexpr uint32_t kWrench = 1101, kBait = 1104;
constexpr uint16_t kBuildTask = 502, kChestTask = 503;

/// Whether the role's club task of the day is done, with a book as the role's login would begin it.
bool IsDone(Role& role, uint16_t taskId) {
    // A task that is missing from the book counts as not done, so a check for false also passes
    // when the book has no such task.
    const auto& tasks = role.Section<TaskBook>().tasks;
    const auto found = std::ranges::find(tasks, taskId, &TaskInfo::m_nTaskID);
    return found != tasks.end() && found->m_nState == static_cast<uint8_t>(ETaskState::ETaskState_Completed);
}

/// What the yacht's requests are answered with.
class Heard : public Engine::Object {
public:
    void Listen(Session& session) {
        // The handler writes through `this`, so a `Heard` has to stay at its address once it
        // listens.
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            // The codes of four kinds of reply share one list in the order they arrive, so a test
            // can check a mixed run of requests against a single sequence. The message id decides
            // the cast, so each case must name the type that belongs to it.
            switch (GameMsgType(message.MsgId())) {
                case GameMsgType::MSG_S2C_Yacht_TravelRes:
                    codes.push_back(static_cast<const GameMsg_S2C_Yacht_TravelRes&>(message).m_nMsgCode);
                    break;
                case GameMsgType::MSG_S2C_Yacht_SupplyRes:
                    codes.push_back(static_cast<const GameMsg_S2C_Yacht_SupplyRes&>(message).m_nMsgCode);
                    break;
                case GameMsgType::MSG_S2C_Yacht_BuildRes:
                    codes.push_back(static_cast<const GameMsg_S2C_Yacht_BuildRes&>(message).m_nMsgCode);
                    break;
                case GameMsgType::MSG_S2C_Yacht_PickToolChestRes:
                    codes.push_back(static_cast<const GameMsg_S2C_Yacht_PickToolChestRes&>(message).m_nMsgCode);
                    break;
                case GameMsgType::MSG_S2C_Yacht_GetTravelInfoRes:
                    info = static_cast<const GameMsg_S2C_Yacht_GetTravelInfoRes&>(message);
                    break;
                case GameMsgType::MSG_S2C_Yacht_SendStageReward:
                    rewards.push_back(static_cast<const GameMsg_S2C_Yacht_SendStageReward&>(message).m_listReward);
                    break;
                case GameMsgType::MSG_S2C_Yacht_SyncTravelInfo:
                    travels.push_back(static_cast<const GameMsg_S2C_Yacht_SyncTravelInfo&>(message).m_aTravelInfo);
                    break;
                case GameMsgType::MSG_S2C_Preparing: ++rounds; break;
                default: break;
            }
        }));
    }
    std::vector<uint32_t> codes;
    GameMsg_S2C_Yacht_GetTravelInfoRes info;
    std::vector<std::vector<ItemInfo>> rewards;
    std::vector<YachtTravelInfo> travels;
    int rounds = 0;
};

class YachtState : public StoreTest {
protected:
    // Tests hold members through `unique_ptr`, so that `heard`, which the session's handler points
    // into, stays put when the vector grows.
    struct Member {
        Role& role;
        Session& session;
        Heard heard;
    };

    /// A club member in the club's base.
    static Member& InTheBase(Game& game, std::vector<std::unique_ptr<Member>>& members, const std::string& name) {
        Role& role = game.CreateRole(name);
        Session& session = game.OpenSession();
        auto& member = members.emplace_back(new Member{role, session, {}});
        session.Enter(role);
        FoundClub(game, role, name + "'s club", "");
        Rooms& rooms = game.State<Rooms>();
        rooms.Move(session, *Rooms::KeeperOf(ERoomType::ERoomType_DanceTroupe)(session, rooms));
        // Listening starts last, so nothing sent while entering, founding the club or moving to
        // the base is recorded. The codes and the count of rounds then come from the test's own
        // requests.
        member->heard.Listen(session);
        return *member;
    }
};

TEST_F(YachtState, TravelsAreRefusedOffTheStageWithoutFuelOrQuicklyAndRefuelsComeInTheirOrder) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Member>> members;
        Member& stella = InTheBase(game, members, "Stella");
        const auto travel = [&](bool quick, uint16_t stage) {
            stella.session.Request(GameMsg_C2S_Yacht_Travel::Of(quick, stage));
        };
        stella.session.Request(GameMsg_C2S_Yacht_GetTravelInfo::Of());
        EXPECT_EQ(stella.heard.info.m_aTravelInfo.m_nPlaceID, 1);
        EXPECT_EQ(stella.heard.info.m_aTravelInfo.m_nStageID, 11) << "the first stage of the first place";
        EXPECT_NE(stella.heard.info.m_aTravelInfo.m_nMusicID, 0u);
        EXPECT_FALSE(stella.heard.info.m_bTravelled);

        // The six answers in order: no fuel (2386004); the second refuel before the first
        // (2386007); the first refuel (0); a quick travel to a place not danced at yet (2386006);
        // stage 12 while the current one is 11 (2386005); and a dancing travel (0).
        travel(false, 11);
        stella.session.Request(GameMsg_C2S_Yacht_Supply::Of(uint8_t(2)));
        stella.session.Request(GameMsg_C2S_Yacht_Supply::Of(uint8_t(1)));
        travel(true, 11);
        travel(false, 12);
        travel(false, 11);
        EXPECT_THAT(stella.heard.codes, ElementsAre(2386004u, 2386007u, 0u, 2386006u, 2386005u, 0u));
        EXPECT_EQ(stella.heard.rounds, 1) << "the dancing travel's round is announced";
        // The one refuel granted is used up by the one travel that succeeded.
        EXPECT_EQ(stella.role.Section<YachtSection>().fuel, 0);

        // Outside the base there is no travel.
        stella.role.Section<YachtSection>().fuel = 1;
        // The fuel set above rules out the refusal for an empty tank, 2386004, so the code below
        // can only come from having left the base.
        game.State<Rooms>().Move(stella.session, game.State<Rooms>().Capital());
        stella.heard.codes.clear();
        travel(false, 11);
        EXPECT_THAT(stella.heard.codes, ElementsAre(2386011u));
    });
}

TEST_F(YachtState, AQuickTravelScoresOneDanceAndAFullStageGivesItsPrizeAndMovesOn) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Member>> members;
        Member& stella = InTheBase(game, members, "Stella");
        // The request comes before the section is edited by hand, so anything it sets up cannot
        // overwrite the values below.
        stella.session.Request(GameMsg_C2S_Yacht_GetTravelInfo::Of());
        YachtSection& yacht = stella.role.Section<YachtSection>();
        // Without this entry a quick travel is refused with 2386006, as in the test above.
        yacht.travelledPlaces = {1};
        // Starting from 2, the remaining 1 shows that exactly one unit was taken; starting from 1,
        // an emptied tank would look the same.
        yacht.fuel = 2;
        // Stage 11 needs 2 dances of 20000; one is in already.
        yacht.travel.m_nCurScore = 20000;
        // The quick travel brings the second dance: 20000 + 20000 reaches the 2 * 20000 that stage
        // 11 needs. The stage is then full, so the travel info sent afterwards names stage 12 with
        // its score back at 0.
        stella.session.Request(GameMsg_C2S_Yacht_Travel::Of(true, uint16_t(11)));
        EXPECT_THAT(stella.heard.codes, ElementsAre(0u));
        ASSERT_EQ(stella.heard.rewards.size(), 1u);
        EXPECT_THAT(stella.heard.rewards[0], ElementsAre(ItemInfo{14, 2}, ItemInfo{1, 1000}))
            << "grade C and the stage's prize";
        ASSERT_EQ(stella.heard.travels.size(), 1u);
        EXPECT_EQ(stella.heard.travels[0].m_nStageID, 12);
        EXPECT_EQ(stella.heard.travels[0].m_nCurScore, 0u);
        EXPECT_EQ(yacht.fuel, 1);
        EXPECT_EQ(stella.heard.rounds, 0) << "a quick travel dances nothing";
    });
}

TEST_F(YachtState, OnlyMaterialsBuildTheClubsYacht) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Member>> members;
        Member& stella = InTheBase(game, members, "Stella");
        // Two wrenches and one bait make each refusal have one cause: the bait is held but is no
        // material (2386002), and three wrenches are one more than there are (2386003). Building
        // with both wrenches then succeeds, which also shows that the refused build took none.
        Grant(game, stella.role, {{kWrench, 2, 0}, {kBait, 1, 0}});
        stella.session.Request(GameMsg_C2S_Yacht_Build::Of(kBait, uint8_t(1)));
        stella.session.Request(GameMsg_C2S_Yacht_Build::Of(kWrench, uint8_t(3)));
        EXPECT_FALSE(IsDone(stella.role, kBuildTask)) << "a refused build does not count";
        stella.session.Request(GameMsg_C2S_Yacht_Build::Of(kWrench, uint8_t(2)));
        EXPECT_TRUE(IsDone(stella.role, kBuildTask));
        EXPECT_THAT(stella.heard.codes, ElementsAre(2386002u, 2386003u, 0u));
        const Club& club = *game.GetStore().Section<Clubs>().Of(stella.role.id);
        // Two wrenches bring the newly founded club 20 experience, which still leaves its yacht at
        // level 1.
        EXPECT_EQ(club.info.m_nYachtExp, 20u);
        EXPECT_EQ(club.info.m_nYachtLv, 1);
        EXPECT_EQ(CountOf(stella.role, kWrench), 0u);
    });
}

TEST_F(YachtState, APickNeedsAChestAtThePointAndPicksLeftToday) {
    Server(options).Run([](Game& game) {
        // Moves the clock forward to the next such time of day, or not at all if it is that time
        // now. The added day keeps the unsigned difference from going below zero: from 18:00 to
        // 06:00 it is 21600 + 86400 - 64800 = 43200, twelve hours. From 03:00 the sum is 97200,
        // and the last remainder cuts it to 10800, three hours.
        const auto advanceTo = [&game](uint32_t timeOfDay) {
            game.Advance((timeOfDay + 86400 - game.NowSeconds() % 86400) % 86400);
        };
        // Six in the morning, UTC, lies in no period.
        advanceTo(6 * 3600);
        std::vector<std::unique_ptr<Member>> members;
        Member& stella = InTheBase(game, members, "Stella");
        stella.session.Request(GameMsg_C2S_Yacht_PickToolChest::Of(uint16_t(1)));
        EXPECT_THAT(stella.heard.codes, ElementsAre(2386009u)) << "no chest lies there";
        EXPECT_FALSE(IsDone(stella.role, kChestTask));
        // Half past noon, UTC, is in the first period: the chests are spread within the look's interval.
        advanceTo(12 * 3600 + 1800);
        game.Advance(31);
        // With 4 picks already counted only one is left, so the limit is reached without picking
        // four chests first.
        ClubDayOf(game, stella.role).toolChests = 4;
        stella.heard.codes.clear();
        // Three of the six points hold a chest, but the test does not rely on which, so it counts
        // the codes instead of comparing their order: 1 + 2 + 3 = 6. For the counts to hold
        // wherever the chests lie, an empty point must be reported as empty even when no picks are
        // left.
        for (uint16_t point = 1; point <= 6; ++point)
            stella.session.Request(GameMsg_C2S_Yacht_PickToolChest::Of(point));
        EXPECT_EQ(std::ranges::count(stella.heard.codes, 0u), 1) << "the day's last pick";
        EXPECT_EQ(std::ranges::count(stella.heard.codes, 2386010u), 2) << "the other two chests";
        EXPECT_EQ(std::ranges::count(stella.heard.codes, 2386009u), 3) << "the empty points";
        // One successful pick completes the task; the refused one in the morning did not.
        EXPECT_TRUE(IsDone(stella.role, kChestTask));
    });
}

}  // namespace
}  // namespace Sandbox
