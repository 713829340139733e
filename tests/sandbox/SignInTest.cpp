// The platform's sign-in page: its token's key derived aside, and the users that new devices make bounded.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using SignIn = StoreTest;

/// What the page answered, once the work aside that it waits for has finished.
WebReply SignInOf(Game& game, const std::string& device, bool* answeredAtOnce = nullptr) {
    std::optional<WebReply> reply;
    // The answer may come inside this call or later from RunFinishedWork, so the callback writes
    // to a local that outlives both.
    game.ServePage("/sdk/login", {.fields = {{"provider", "guest"}, {"device", device}}},
                   [&reply](WebReply answer) { reply = std::move(answer); });
    // Read before the loop below runs any finished work, so true means that ServePage itself gave
    // the answer.
    if (answeredAtOnce) *answeredAtOnce = reply.has_value();
    EXPECT_TRUE(Testing::Eventually([&] {
        game.RunFinishedWork();
        return reply.has_value();
    }));
    // With no answer in time, status 0 fails the caller's check of 200 or 400, where reading the
    // empty optional would be undefined.
    return reply.value_or(WebReply{.status = 0});
}

TEST_F(SignIn, DerivesTheTokensKeyAsideAndMakesSixtyNewUsersAMinute) {
    Server(options).Run([](Game& game) {
        bool atOnce = true;
        const WebReply first = SignInOf(game, "device-0", &atOnce);
        EXPECT_EQ(first.status, 200);
        EXPECT_FALSE(atOnce) << "the token's key was derived on the game's thread";
        const std::string user = nlohmann::json::parse(first.body).at("cuid");

        // Devices 1 to 59 join device-0 to make sixty new users, all before the test moves the
        // clock.
        for (int device = 1; device < 60; ++device) {
            ASSERT_EQ(SignInOf(game, fmt::format("device-{}", device)).status, 200) << device;
        }
        game.Advance(59.9);
        const WebReply refused = SignInOf(game, "device-60", &atOnce);
        EXPECT_EQ(refused.status, 400) << "the sixty-first new device within the minute";
        EXPECT_TRUE(atOnce);
        // The limit is still reached here, so a 200 shows that a known device isn't counted as
        // new.
        const WebReply again = SignInOf(game, "device-0");
        EXPECT_EQ(again.status, 200) << "a device that has signed in before";
        EXPECT_EQ(nlohmann::json::parse(again.body).at("cuid"), user);

        // 59.9 + 0.1 makes the full 60 seconds since the first sign-in.
        game.Advance(0.1);
        EXPECT_EQ(SignInOf(game, "device-60").status, 200) << "a minute after the first";
    });
}

}  // namespace
}  // namespace Sandbox
