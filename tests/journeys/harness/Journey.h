/// The fixture of every journey: `TEST_F(Journey, Name)`. It fails on any error in the log that the test has not
/// claimed, and on any text that was looked up without a translation.
#pragma once

#include <gmock/gmock.h>

#include "tests/journeys/harness/Player.h"
#include "tests/support/LogWatch.h"
#include "ui/window/UIFlag.h"

namespace Testing {

/// A base of its own, so that it also hears the client and the sandbox end.
struct WatchedTest : testing::Test {
    LogWatch log;
};

class Journey : public WatchedTest, public Player {
public:
    /// Leaves `build/shots/<the test's name>.<name>.png`.
    Engine::Image Shot(std::string_view name);
    /// The same, then again at 960×540 as `<name>.small`, and back to the size it had.
    void ShotAtBothSizes(std::string_view name);
    /// Opens a window that covers the screen over the scene, expects nothing of the windows named in `screens` to be
    /// drawn or to take a touch while it is open, and everything that they showed before to be back once it has closed.
    void ExpectCoveredBy(Modules::UI::UIFlag window, std::initializer_list<std::string_view> screens);

protected:
    void TearDown() override;

private:
    void OnQuit() override;
};

}  // namespace Testing

using Testing::Journey;
