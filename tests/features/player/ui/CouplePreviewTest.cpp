#include <gmock/gmock.h>

#include "features/player/ui/CouplePreview.h"

namespace Modules::UI {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CouplePreview, AnActivitysCoupleIsTheBoysOutfitTheGirlsAndTheirCard) {
    const auto couple = CouplePreview::Read("10002|10401_50002|50402_6001");
    ASSERT_TRUE(couple);
    EXPECT_THAT(couple->boy, ElementsAre(10002, 10401));
    EXPECT_THAT(couple->girl, ElementsAre(50002, 50402));
    EXPECT_EQ(couple->cardId, 6001u);

    const auto bare = CouplePreview::Read("__7");
    ASSERT_TRUE(bare) << "either may wear only the default look";
    EXPECT_THAT(bare->boy, IsEmpty());
    EXPECT_THAT(bare->girl, IsEmpty());
}

TEST(CouplePreview, AnyOtherTextIsNoCouple) {
    // A picture's name, a piece that is no item id, a missing or extra part, a card that is no number.
    for (const char* text : {"", "ui_recharge_bg", "10002_50002", "10002_50002_6001_1", "10002|x_50002_6001",
                             "10002_50002_", "10002_50002_card", "10002_50002_-1"}) {
        EXPECT_FALSE(CouplePreview::Read(text)) << text;
    }
}

}  // namespace
}  // namespace Modules::UI
