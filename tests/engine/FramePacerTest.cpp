#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Host.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

TEST(FramePacer, ShortestFrameFollowsTheCapTheDisplayAndTheBackground) {
    struct Case {
        FramePacing pacing;
        nanoseconds shortest;
    };
    const Case cases[] = {
        {{.cap = 60}, nanoseconds(1s) / 60},                            // display's rate unknown
        {{.cap = 60, .displayRate = 144}, nanoseconds(1s) / 60},        // the cap is lower
        {{.cap = 144, .displayRate = 60}, nanoseconds(1s) / 60},        // the display is slower
        {{.cap = 60, .displayRate = 60, .inBackground = true}, 100ms},  // 10 a second
        {{.cap = 5, .displayRate = 60, .inBackground = true}, 200ms},   // a cap below the background's
        {{.cap = 0}, 1s},                                               // nonsense settings stay finite
        {{.cap = 1'000'000}, 1ms},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.pacing.cap << " " << each.pacing.displayRate << " "
                                        << each.pacing.inBackground);
        EXPECT_EQ(ShortestFrame(each.pacing), each.shortest);
    }
}

TEST(FramePacer, SleepsTheRemainderUnlessTheSwapWaitedForTheDisplay) {
    const FramePacing seen{.cap = 60, .displayRate = 60};
    // A swap that returns at once: the rest of the frame is slept.
    EXPECT_EQ(FrameRemainder(seen, 4ms, 100us), nanoseconds(1s) / 60 - 4ms);
    // A swap that waited most of a refresh: the display paces, and a sleep would miss the next refresh.
    EXPECT_EQ(FrameRemainder(seen, 16ms, 12ms), 0ns);
    // A frame longer than the cap's is not slept after.
    EXPECT_EQ(FrameRemainder(seen, 30ms, 0ns), 0ns);
    // In the background the sleep holds even behind a waiting swap, which a hidden window may not do.
    EXPECT_EQ(FrameRemainder({.cap = 60, .displayRate = 60, .inBackground = true}, 20ms, 15ms), 80ms);
}

TEST(FramePacer, AFrameIsDueAShortestFrameAfterTheLastUnlessItBeganEarlyOrAFrameLate) {
    using Clock = std::chrono::steady_clock;
    const FramePacing pacing{.cap = 100};  // 10 ms
    const Clock::time_point due{1s};
    struct Case {
        nanoseconds began;  ///< after `due`
        nanoseconds dueAt;
    };
    const Case cases[] = {
        {10ms, 10ms},      // on time
        {13ms, 10ms},      // a late wake: the next rest is shorter by as much
        {19'999us, 10ms},  // just under a whole frame late
        {20ms, 20ms},      // a whole frame late: no burst to catch up
        {45ms, 45ms},      // after a long frame
        {7ms, 7ms},        // woken early
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.began.count());
        EXPECT_EQ(FrameDue(pacing, due, due + each.began) - due, each.dueAt);
    }
}

// As the frame loop runs them: the frames' work, the rest that is asked for, and a wake that comes late each time.
TEST(FramePacer, RestsThatEndLateDoNotSlowTheFramesBelowTheCap) {
    using Clock = std::chrono::steady_clock;
    const FramePacing pacing{.cap = 60};
    constexpr nanoseconds kWork = 4ms;
    constexpr nanoseconds kLateWake = 2ms;
    Clock::time_point now{1s};
    Clock::time_point due = now;
    const Clock::time_point first = now;
    for (int frame = 0; frame < 60; ++frame) {
        now += kWork;
        now += FrameRemainder(pacing, now - due, 0ns) + kLateWake;
        due = FrameDue(pacing, due, now);
    }
    // Sixty frames at 60 a second take one second, and are late by one wake, not by sixty.
    EXPECT_LE(now - first, 1s + kLateWake + 1us);
    EXPECT_GE(now - first, 1s - 1us);
}

TEST(FramePacer, TheFirstFrameRunsAtOnceAndTheNextRestsForTheCap) {
    using Clock = std::chrono::steady_clock;
    Application application({.display = Display::None});
    const auto started = Clock::now();
    application.RunFrame();
    const auto first = Clock::now() - started;
    application.RunFrame();
    const auto second = Clock::now() - started - first;
    // At 60 a second: a frame whose world is empty rests almost all of its 16.7 ms.
    EXPECT_LT(first, 12ms) << "the first frame rested as if one had been shown as the application was made";
    EXPECT_GE(second, 12ms);
}

TEST(FramePacer, AWakeFromAnotherThreadEndsTheRestBetweenFrames) {
    using Clock = std::chrono::steady_clock;
    Application application({.display = Display::None});
    const int cap = std::exchange(Host::Current().frameCap, 1);
    Host::Current().RestBetweenFrames(0ns);  // a wake left by another test
    application.RunFrame();
    // Taken before the worker starts, whose sleep may begin before this thread runs on.
    const auto started = Clock::now();
    std::thread worker([] {
        std::this_thread::sleep_for(20ms);
        Host::Current().WakeFrame();
    });
    application.RunFrame();
    const auto woken = Clock::now() - started;
    worker.join();
    EXPECT_LT(woken, 500ms) << "the frame rested its whole second";
    EXPECT_GE(woken, 20ms) << "the frame did not rest until the wake";

    // A wake during a frame ends the rest after it, and only that one.
    Host::Current().frameCap = 5;
    Host::Current().WakeFrame();
    const auto frame = Clock::now();
    application.RunFrame();
    const auto unrested = Clock::now() - frame;
    application.RunFrame();
    const auto rested = Clock::now() - frame - unrested;
    Host::Current().frameCap = cap;
    EXPECT_LT(unrested, 100ms);
    EXPECT_GE(rested, 150ms);
}

}  // namespace
}  // namespace Engine
