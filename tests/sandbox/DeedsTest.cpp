// What a role does counts where it happens: its time online and its friends for its tasks, its friends and wins for
// its achievements, whose rewards are refused until they are reached and once they are taken.
#include <gmock/gmock.h>

#include <algorithm>

#include "features/attainment/AttainmentMessages.h"
#include "sandbox/attainment/Attainments.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Company.h"
#include "sandbox/task/Tasks.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using Common::ETaskState;
using testing::ElementsAre;

// The first two are looked up in the role's task book, the other two are sent in achievement
// requests.
constexpr uint16_t kFifteenMinutesOnline = 203;
constexpr uint16_t kFirstFriendTask = 103;
constexpr uint16_t kFirstFriend = 21;
constexpr uint16_t kThreeFriends = 22;

class DeedCounts : public StoreTest {};

/// As a running server does, a second at a time.
void Pass(Game& game, int seconds) {
    // One call of Advance for each second, instead of a single jump over the whole time.
    for (int i = 0; i < seconds; ++i) game.Advance(1);
}

// Gives 0 for a task that is not in the role's book, so a missing task fails a comparison with a
// state other than 0 instead of reading past the end.
uint8_t StateOf(Role& role, uint16_t taskId) {
    const auto& tasks = role.Section<TaskBook>().tasks;
    const auto found = std::ranges::find(tasks, taskId, &TaskInfo::m_nTaskID);
    return found == tasks.end() ? 0 : found->m_nState;
}

// Brings the enum to the type that StateOf returns, so that the two compare directly.
constexpr uint8_t S(ETaskState state) {
    return static_cast<uint8_t>(state);
}

TEST_F(DeedCounts, OnlineTimeCountsInWholeMinutesOfTheStayThatRuns) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        game.OpenSession().Enter(mira);
        // Fourteen whole minutes count, and the half minute over does not, so the task of fifteen
        // is still open.
        Pass(game, 14 * 60 + 30);
        EXPECT_EQ(StateOf(mira, kFifteenMinutesOnline), S(ETaskState::ETaskState_Accepted));
        // Coming back starts a new stay; the clock of the last one, which would tick in 30 s, counts no more.
        game.OpenSession().Enter(mira);
        // If the first stay's clock still ran, its fifteenth minute would be full after 30 of
        // these 45 seconds.
        Pass(game, 45);
        EXPECT_EQ(StateOf(mira, kFifteenMinutesOnline), S(ETaskState::ETaskState_Accepted));
        // 45 + 20 = 65 seconds into the new stay: its first whole minute makes 14 + 1 = 15.
        Pass(game, 20);
        EXPECT_EQ(StateOf(mira, kFifteenMinutesOnline), S(ETaskState::ETaskState_Completed));
    });
}

TEST_F(DeedCounts, AFriendCountsForTasksAndAchievementsWhoseRewardIsTakenOnce) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        Role& lena = game.CreateRole("Lena");
        Session& session = game.OpenSession();
        std::vector<uint32_t> codes;
        session.onSend.Add(Engine::Bind(&session, [&codes](const GameMsgBase& message) {
            // The message id is what makes the cast below valid, as static_cast checks nothing at
            // run time.
            if (message.MsgId() == GameMsg_S2C_Attainment_GetRewardRes::kId)
                codes.push_back(static_cast<const GameMsg_S2C_Attainment_GetRewardRes&>(message).m_nMsgCode);
            if (message.MsgId() == GameMsg_S2C_Attainment_GetPointRewardRes::kId)
                codes.push_back(static_cast<const GameMsg_S2C_Attainment_GetPointRewardRes&>(message).m_nMsgCode);
        }));
        session.Enter(mira);

        // Asked for before there is any friend, to get the refusal for a reward not yet reached.
        session.Request(GameMsg_C2S_Attainment_GetReward::Of(kFirstFriend));
        Befriend(game, mira, lena);
        // The task is complete as soon as Befriend returns, with no time passed in the game.
        EXPECT_EQ(StateOf(mira, kFirstFriendTask), S(ETaskState::ETaskState_Completed));
        session.Request(GameMsg_C2S_Attainment_GetReward::Of(kFirstFriend));
        session.Request(GameMsg_C2S_Attainment_GetReward::Of(kFirstFriend));
        session.Request(GameMsg_C2S_Attainment_GetReward::Of(kThreeFriends));
        session.Request(GameMsg_C2S_Attainment_GetReward::Of(uint16_t(9999)));
        // The social category's first point reward needs ten points: the first friend gives them.
        session.Request(GameMsg_C2S_Attainment_GetPointReward::Of(uint8_t(3), 40u));
        session.Request(GameMsg_C2S_Attainment_GetPointReward::Of(uint8_t(3), 10u));
        session.Request(GameMsg_C2S_Attainment_GetPointReward::Of(uint8_t(3), 10u));
        session.Request(GameMsg_C2S_Attainment_GetPointReward::Of(uint8_t(3), 11u));
        // In order: not reached, given, already taken, three friends not reached with one, and no
        // achievement 9999. Then the points: 40 not reached, 10 given, 10 already taken, and no
        // reward at 11.
        EXPECT_THAT(codes, ElementsAre(563602, 0, 563603, 563602, 563601, 563802, 0, 563803, 563801));
    });
}

constexpr uint16_t kBigSpender = 46;

TEST_F(DeedCounts, GoldSpentCountsForItsAchievement) {
    using Common::CurrencyType;
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Role& mira = game.CreateRole("Mira");
        AddCurrency(game, mira, CurrencyType::CurrencyType_Gold, 20000);
        // Looks for exactly one entry, so an achievement recorded twice would not pass as reached.
        const auto reached = [&] {
            const auto& states = mira.Section<AttainmentBook>().reached;
            return std::ranges::count(states, kBigSpender, &AttainmentState::id) == 1;
        };
        // 6000 is not enough, and the 4000 below bring the sum to 10,000, where the achievement is
        // reached. The 20,000 received above are more than that, so the check after this line also
        // shows that income does not count as spending.
        ASSERT_TRUE(SpendCurrency(game, mira, CurrencyType::CurrencyType_Gold, 6000));
        EXPECT_FALSE(reached());
        ASSERT_FALSE(SpendCurrency(game, mira, CurrencyType::CurrencyType_Gold, 1000000)) << "too much counts nothing";
        ASSERT_TRUE(SpendCurrency(game, mira, CurrencyType::CurrencyType_Gold, 4000));
        EXPECT_TRUE(reached());
    });
}

}  // namespace
}  // namespace Sandbox
