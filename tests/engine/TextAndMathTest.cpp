#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/base/Utf8.h"

namespace Engine {
namespace {

TEST(Utf8, RoundTripsAndCountsUtf16Units) {
    const std::string text = "aé舞💃";
    EXPECT_EQ(Utf8::Decode(text), U"aé舞💃");
    EXPECT_EQ(Utf8::Encode(U"aé舞💃"), text);
    EXPECT_EQ(Utf8::Utf16Length(text), 5u);
    EXPECT_EQ(Utf8::Utf16Prefix(text, 4), "aé舞");
}

TEST(Utf8, MalformedBytesReadAsReplacements) {
    for (const char* text : {"\x80", "\xE8\x88", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_EQ(Utf8::Decode(text).find_first_not_of(Utf8::kReplacement), std::u32string::npos);
    }
}

TEST(Math, AQuarterTurnPointsForwardToTheRight) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    EXPECT_NEAR(ToEuler(LookRotation(kRight)).y, 90, 1e-3f);
}

TEST(Math, EulerAnglesRoundTrip) {
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
}

}  // namespace
}  // namespace Engine
