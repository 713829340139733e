/*
 * Checks that restart and reconnect requests reach the matching callback given to
 * GameRestart::Answer, and that a request without a callback is logged and otherwise ignored.
 */
#include <gmock/gmock.h>

#include <vector>

#include "core/module/GameRestart.h"
#include "tests/support/LogWatch.h"

namespace Modules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<const char*> asked;

class GameRestartRequests : public testing::Test {
protected:
    // The callbacks and the asked list outlive a test, so both are reset here; otherwise the next
    // test would start with the previous test's answers and entries.
    ~GameRestartRequests() override {
        GameRestart::Answer(nullptr, nullptr);
        asked.clear();
    }

    Testing::LogWatch log;
};

TEST_F(GameRestartRequests, EachRequestReachesItsOwnAnswer) {
    GameRestart::Answer([] { asked.push_back("restart"); }, [] { asked.push_back("reconnect"); });
    GameRestart::Restart();
    GameRestart::Reconnect();
    GameRestart::Restart();
    EXPECT_THAT(asked, ElementsAre("restart", "reconnect", "restart"));
}

TEST_F(GameRestartRequests, ARequestThatNothingAnswersIsLoggedAndDoesNothing) {
    GameRestart::Answer(nullptr, nullptr);
    GameRestart::Restart();
    EXPECT_TRUE(log.TakeError("restart the game"));
    GameRestart::Reconnect();
    EXPECT_TRUE(log.TakeError("reconnect"));
    EXPECT_THAT(asked, IsEmpty());
}

}  // namespace
}  // namespace Modules
