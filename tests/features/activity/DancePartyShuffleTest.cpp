// The dancers' party's roll order keeps every reward and never ends with the first one.
#include <gmock/gmock.h>

#include "features/activity/danceparty/Shuffle.h"

namespace Modules::UI {
namespace {

TEST(DancePartyShuffle, KeepsEveryElementAndNeverEndsWithTheFirst) {
    Engine::Random random(7);
    for (const std::vector<uint32_t>& source :
         std::vector<std::vector<uint32_t>>{{4, 9}, {0, 1, 2}, {3, 1, 4, 5, 9, 2, 6}}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<uint32_t> order = source;
            Shuffle(order, random);
            EXPECT_THAT(order, testing::UnorderedElementsAreArray(source));
            EXPECT_NE(order.back(), source.front()) << "round " << round;
        }
    }
    std::vector<uint32_t> one{5};
    Shuffle(one, random);
    EXPECT_THAT(one, testing::ElementsAre(5u));
}

}  // namespace
}  // namespace Modules::UI
