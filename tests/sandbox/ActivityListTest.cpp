// The sandbox's list of open activities: it comes as the player enters, at each midnight and when asked for, and
// never in between; the exclusion list names who is on either side of a blacklist.
#include <gmock/gmock.h>

#include "features/activity/ActivityListMessages.h"
#include "features/activity/ActivityMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/friend/Blacklist.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/WireBytes.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::ElementsAre;

// Records the id of every message sent to the session, in order. The handler captures this, so a
// copy of a listening Heard would stay empty while the original went on filling.
class Heard : public Engine::Object {
public:
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) { ids.push_back(message.MsgId()); }));
    }
    // A running total that is never reset, so the expected values in the test climb from 1 to 3.
    size_t Lists() const { return std::ranges::count(ids, GameMsg_S2C_SyncAllActivityData::kId); }
    std::vector<uint16_t> ids;
};

using ActivityListServer = StoreTest;

TEST_F(ActivityListServer, TheListComesOnEnteringAtEachMidnightAndWhenAskedOnly) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Session& session = game.OpenSession();
        Heard heard;
        heard.Listen(session);
        // Listening starts before this call, or the list sent on entering would be missed.
        session.Enter(role);
        EXPECT_EQ(heard.Lists(), 1u);
        // Counting messages says nothing of their content, so this checks apart from it that an
        // activity is really running.
        EXPECT_NE(RunningActivityId(game, role, Common::EActivityType::eBp), 0u) << "the sample dates cover today";

        // Stops one second short of midnight. The next step of one second lands exactly on it,
        // which pins the second list to the change of day.
        game.Advance(SecondsToMidnight(game) - 1);
        EXPECT_EQ(heard.Lists(), 1u) << "no routine refresh";
        game.Advance(1);
        EXPECT_EQ(heard.Lists(), 2u) << "a new day";
        game.Advance(3600);
        EXPECT_EQ(heard.Lists(), 2u);

        // Sent as a request here, in spite of the S2C in its name.
        session.Request(GameMsg_S2C_ActivityTest_GetAllActivity::Of());
        EXPECT_EQ(heard.Lists(), 3u);
    });
}

TEST_F(ActivityListServer, TheExclusionListNamesWhoIsOnEitherSideOfABlacklist) {
    Server(options).Run([](Game& game) {
        Role& role = game.CreateRole("Stella");
        Role& blocked = game.CreateRole("Blocked");
        Role& blocking = game.CreateRole("Blocking");
        game.CreateRole("Friendly");
        // The two entries point in opposite directions: Stella lists Blocked, and Blocking lists
        // Stella. Friendly is on neither side and must stay out of the reply.
        role.Section<Blacklist>().roles.push_back(blocked.id);
        blocking.Section<Blacklist>().roles.push_back(role.id);
        Session& session = game.OpenSession();
        std::vector<uint32_t> excluded;
        // Serves only as the object that the handler is bound to. Listen is not called, so its ids
        // stay empty.
        Heard owner;
        session.onSend.Add(Engine::Bind(&owner, [&](const GameMsgBase& message) {
            if (message.MsgId() == GameMsg_S2C_Activity_GetExclusionListRes::kId)
                excluded = static_cast<const GameMsg_S2C_Activity_GetExclusionListRes&>(message).m_setRoleList;
        }));
        session.Enter(role);
        session.Request(GameMsg_C2S_Activity_GetExclusionList::Of(uint8_t(6)));
        // Matches the whole list in any order, so an extra role or a repeated one fails as well.
        EXPECT_THAT(excluded, testing::UnorderedElementsAre(blocked.id, blocking.id));
    });
}

}  // namespace
}  // namespace Sandbox
