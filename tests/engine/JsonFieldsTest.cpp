/*
 * Checks that FieldOr gives a field's value only where the wanted type can hold it, and otherwise
 * the caller's fallback. A table reads fields as signed and unsigned integers, and the checks
 * after it cover wider integers, text, flags and fractions.
 */
#include "engine/base/JsonFields.h"

#include <gtest/gtest.h>

#include "engine/base/Json.h"

namespace Engine {
namespace {

TEST(JsonFields, AFieldThatItsTypeCannotHoldLeavesTheFallback) {
    const Json peer = Json::parse(R"({"small": 7, "negative": -3, "huge": 1e300, "whole": 40.0, "half": 2.5,
        "big": 5000000000, "text": "x", "flag": true, "nothing": null, "list": [1]})");
    struct Case {
        const char* key;
        int32_t asInt;
        uint32_t asUnsigned;
    };
    // No field holds 99, so a 99 can only be the fallback: -3 gives it for uint32_t alone, while
    // 40.0 has no fraction and reads as 40.
    for (const Case& expected :
         {Case{"small", 7, 7}, Case{"negative", -3, 99}, Case{"huge", 99, 99}, Case{"whole", 40, 40},
          Case{"half", 99, 99}, Case{"big", 99, 99}, Case{"text", 99, 99}, Case{"flag", 99, 99},
          Case{"nothing", 99, 99}, Case{"list", 99, 99}, Case{"missing", 99, 99}}) {
        SCOPED_TRACE(expected.key);
        EXPECT_EQ(FieldOr(peer, expected.key, int32_t{99}), expected.asInt);
        EXPECT_EQ(FieldOr(peer, expected.key, uint32_t{99}), expected.asUnsigned);
    }
    EXPECT_EQ(FieldOr(peer, "big", int64_t{0}), 5'000'000'000);
    EXPECT_EQ(FieldOr(peer, "text", "none"), "x");
    EXPECT_EQ(FieldOr(peer, "small", "none"), "none");
    EXPECT_TRUE(FieldOr(peer, "flag", false));
    EXPECT_FALSE(FieldOr(peer, "small", false));
    EXPECT_EQ(FieldOr(peer, "half", 0.0), 2.5);
    // A key looked up in an array gives the fallback too.
    EXPECT_EQ(FieldOr(Json::array({1}), "small", 4), 4);
}

}  // namespace
}  // namespace Engine
