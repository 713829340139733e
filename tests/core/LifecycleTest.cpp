/*
 * Checks that firing a lifecycle moment runs the handlers registered for it and that one throwing
 * handler does not stop the rest. The hooks are namespace-scope constants, registered during
 * static initialisation and kept for the whole process. The fixture therefore sets listening while
 * a test runs, and the tests read the handlers' traces from heard.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "core/module/Lifecycle.h"
#include "tests/support/LogWatch.h"

namespace Modules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The game fires these moments in other tests too, so the handlers note only while a test listens.
bool listening = false;
bool armed = false;
std::vector<const char*> heard;

void Note(const char* what) {
    if (listening) heard.push_back(what);
}

// Hooks in one file are initialised from top to bottom, and the tests expect them to run in that
// order. The failing hook sits between the two others, so "last" proves that the run went on.
const LifecycleHook kFirst = LifecycleHook::On(Lifecycle::Restart, [] { Note("first"); });
const LifecycleHook kFailing = LifecycleHook::On(Lifecycle::Restart, [] {
    if (listening && armed) throw std::runtime_error("the service is gone");
});
const LifecycleHook kLast = LifecycleHook::On(Lifecycle::Restart, [] { Note("last"); });
const LifecycleHook kLost = LifecycleHook::On(Lifecycle::ConnectionLost, [] { Note("lost"); });

class LifecycleHooks : public testing::Test {
protected:
    LifecycleHooks() { listening = true; }
    ~LifecycleHooks() override {
        // Without this reset the hooks would go on noting, or throwing, in unrelated tests.
        listening = armed = false;
        heard.clear();
    }

    Testing::LogWatch log;
};

TEST_F(LifecycleHooks, AMomentRunsItsOwnHandlersOnly) {
    LifecycleHook::Fire(Lifecycle::Restart);
    EXPECT_THAT(heard, ElementsAre("first", "last"));

    heard.clear();
    LifecycleHook::Fire(Lifecycle::ConnectionLost);
    EXPECT_THAT(heard, ElementsAre("lost"));

    heard.clear();
    LifecycleHook::Fire(Lifecycle::LineSwitch);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LifecycleHooks, AHandlerThatFailsIsLoggedAndTheOthersStillRun) {
    armed = true;
    LifecycleHook::Fire(Lifecycle::Restart);
    EXPECT_THAT(heard, ElementsAre("first", "last"));
    EXPECT_TRUE(log.TakeError("the service is gone"));
}

}  // namespace
}  // namespace Modules
