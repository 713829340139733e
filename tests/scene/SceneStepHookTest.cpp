/*
 * Checks that firing a scene step runs the handlers of that step in order, and that a handler
 * which throws is logged without stopping the others. The handlers are registered once, as static
 * objects, so the fixture steers them through shared flags and clears these and the notes after
 * each test.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "scene/SceneStepHook.h"
#include "tests/support/LogWatch.h"

namespace Modules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Scenes fire these steps in other tests too, so the handlers note only while a test listens.
bool listening = false;
bool armed = false;
std::vector<const char*> heard;

void Note(const char* what) {
    if (listening) heard.push_back(what);
}

const SceneStepHook kFirst = SceneStepHook::On(SceneStep::Loaded, [] { Note("first"); });
// Registered between the other two, so hearing "last" proves that the run went on past the
// exception.
const SceneStepHook kFailing = SceneStepHook::On(SceneStep::Loaded, [] {
    if (listening && armed) throw std::runtime_error("no notice to show");
});
const SceneStepHook kLast = SceneStepHook::On(SceneStep::Loaded, [] { Note("last"); });

class SceneStepHooks : public testing::Test {
protected:
    SceneStepHooks() { listening = true; }
    ~SceneStepHooks() override {
        listening = armed = false;
        heard.clear();
    }

    Testing::LogWatch log;
};

TEST_F(SceneStepHooks, AStepRunsItsOwnHandlersOnly) {
    SceneStepHook::Fire(SceneStep::Loaded);
    EXPECT_THAT(heard, ElementsAre("first", "last"));

    heard.clear();
    SceneStepHook::Fire(SceneStep::WaitingRoomReady);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SceneStepHooks, AHandlerThatFailsIsLoggedAndTheOthersStillRun) {
    armed = true;
    SceneStepHook::Fire(SceneStep::Loaded);
    EXPECT_THAT(heard, ElementsAre("first", "last"));
    EXPECT_TRUE(log.TakeError("no notice to show"));
}

}  // namespace
}  // namespace Modules
