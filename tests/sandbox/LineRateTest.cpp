// The pace of players' lines remembers only the last few seconds of them, however many speakers and channels there
// were.
#include <gtest/gtest.h>

#include "sandbox/server/LineRate.h"

namespace Sandbox {
namespace {

TEST(LineRate, WhatItRemembersIsOnlyTheLastSecondsOfLines) {
    LineRate rate;
    double now = 1000;
    for (int speaker = 0; speaker < 1000; ++speaker) {
        ASSERT_TRUE(rate.Take(std::to_string(speaker), "world", kSpacedChannel, now));
        ASSERT_TRUE(rate.Take(std::to_string(speaker), "", kUnspacedLines, now));
    }
    EXPECT_EQ(rate.Kept(), 2000u);
    // A speaker who has said nothing for longer than any pace looks back is let go.
    now += kSpacedChannel.seconds + 0.01;
    EXPECT_TRUE(rate.Take("0", "world", kSpacedChannel, now));
    EXPECT_EQ(rate.Kept(), 1u);
    EXPECT_FALSE(rate.Take("0", "world", kSpacedChannel, now + 1)) << "and the one who spoke is still paced";
}

}  // namespace
}  // namespace Sandbox
