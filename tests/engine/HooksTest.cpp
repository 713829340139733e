/*
 * Checks how hooks are delivered. Handlers register through namespace-scope constants before the
 * test runs, and a Fire calls those that match its key, or all of them where the hook is Unkeyed.
 * The handlers write into one shared list, so the test can compare what was heard and in which
 * order.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/Hooks.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Only this test fires these hooks, so the handlers may note everything they hear.
std::vector<std::string> heard;

enum class Door { Opened, Closed };
using DoorHook = Hooks<Door, int>;
const DoorHook kOpened =
    DoorHook::On(Door::Opened, [](int room) { heard.push_back("opened " + std::to_string(room)); });
const DoorHook kClosed =
    DoorHook::On(Door::Closed, [](int room) { heard.push_back("closed " + std::to_string(room)); });

using BellHook = Hooks<Unkeyed, const std::string&>;
const BellHook kFirst = BellHook::On([](const std::string& who) { heard.push_back("first hears " + who); });
const BellHook kLast = BellHook::On([](const std::string& who) { heard.push_back("last hears " + who); });

TEST(Hooks, AKeyReachesOnlyItsOwnHandlersWithTheirArgumentsAndAnUnkeyedOneReachesAllInOrder) {
    // The list outlives the test's run, so a repeated run would otherwise find the entries of the
    // one before.
    heard.clear();
    DoorHook::Fire(Door::Closed, 7);
    BellHook::Fire("Al");
    EXPECT_THAT(heard, ElementsAre("closed 7", "first hears Al", "last hears Al"));
}

}  // namespace
}  // namespace Engine
