/*
 * Checks that a text's first digit becomes the menu tag and its second the activity type, and that
 * a text without two leading digits gives no path.
 */
#include <gtest/gtest.h>

#include "features/activity/ui/UI_ActivityHubWnd.h"

namespace Modules::UI {
namespace {

TEST(ActivityPath, TwoDigitsNameTheMenuTagAndTheType) {
    struct Case {
        const char* text;
        std::optional<std::pair<EActivityMenuTag, EActivityType>> path;
    };
    for (const Case& c : std::vector<Case>{
             {"12", std::pair(EActivityMenuTag::eLimitActivity, EActivityType::eSevendays)},
             {"29x", std::pair(EActivityMenuTag::eDailyActivity, EActivityType::eDailySignIn)},
             {"1", std::nullopt},
             {"", std::nullopt},
             {"a2", std::nullopt},
             {"1-", std::nullopt},
         }) {
        // Characters after the second are ignored, so 29x parses like 29, while 1- fails on its
        // second character.
        const auto path = ActivityPath::Parse(c.text);
        ASSERT_EQ(path.has_value(), c.path.has_value()) << c.text;
        if (!path) continue;
        EXPECT_EQ(path->ActivityMenuTag, c.path->first) << c.text;
        EXPECT_EQ(path->ActivityType, c.path->second) << c.text << ": only types 1 to 9 can be reached";
    }
}

}  // namespace
}  // namespace Modules::UI
