/// A test with a fresh world that it steps itself. Any error in the log that it does not claim fails it.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/support/LogWatch.h"

namespace Testing {

class WorldTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void Step(int frames = 1) {
        while (frames-- > 0) world.Step(kFrame);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

    LogWatch log;
    Engine::World world;
};

}  // namespace Testing
