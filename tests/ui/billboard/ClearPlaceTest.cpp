#include <gmock/gmock.h>

#include <vector>

#include "ui/billboard/Billboard.h"
#include "ui/billboard/ClearPlace.h"

namespace {

using namespace Common;
using namespace Modules::UI;

const Rect kScreen{0, 0, 1280, 720};
/// A plate 100 by 40, its bottom left corner at (400, 500), which reaches its own breadth across and twice its height
/// along.
const Rect kPlate{400, 500, 100, 40};
const Vec2 kReach{100, 80};

struct Case {
    const char* what;
    std::vector<Rect> inTheWay;
    std::optional<Vec2> shift;
};

TEST(ClearPlaceTest, MovesAPlateTheShortestWayClearOfWhatItMeetsAndOntoTheScreen) {
    const Case cases[] = {
        {"in the clear, it stays", {{520, 500, 100, 40}, {400, 544, 100, 40}}, Vec2(0)},
        {"an edge shared is only touching", {{500, 500, 100, 40}}, Vec2(0)},
        {"under a nearer plate, it goes down past its bottom, 4 pixels apart", {{380, 520, 120, 60}}, Vec2(0, -24)},
        {"a shift across counts double: 12 across beats 25 down", {{300, 519, 108, 60}}, Vec2(12, 0)},
        {"and 25 down beats 13 across", {{300, 519, 109, 60}}, Vec2(0, -25)},
        {"right over one of its own size, as behind a player, it goes up past it", {kPlate}, Vec2(0, 44)},
        {"down into another, it goes down past both", {{380, 520, 120, 60}, {390, 480, 60, 30}}, Vec2(0, -64)},
        {"boxed in within reach, it has no place", {{300, 440, 300, 200}}, std::nullopt},
    };
    for (const Case& one : cases) EXPECT_EQ(ClearShift(kPlate, one.inTheWay, kScreen, kReach), one.shift) << one.what;
}

// Boxed in by a nearer plate over it and two more above and below, nothing within reach is clear: it takes the place
// where the least of it is covered, and of two as covered the nearer.
TEST(ClearPlaceTest, APlateWithNoClearPlaceTakesTheOneThatIsCoveredLeast) {
    const std::vector<Rect> inTheWay{{300, 470, 300, 100}, {300, 590, 300, 100}, {300, 380, 300, 76}};
    EXPECT_EQ(ClearShift(kPlate, inTheWay, kScreen, kReach), std::nullopt);
    // 24 of its 40 rows under the one over it, 46 up, as covered as 74 up under the one above, and nearer.
    EXPECT_EQ(LeastCoveredShift(kPlate, inTheWay, kScreen, kReach), Vec2(0, 46));
    const std::vector<Rect> beside{{520, 500, 100, 40}};
    EXPECT_EQ(LeastCoveredShift(kPlate, beside, kScreen, kReach), Vec2(0)) << "in the clear, it stays";
}

TEST(ClearPlaceTest, APlatePartlyOffTheScreenComesOntoItWithinReach) {
    EXPECT_EQ(ClearShift({-30, 300, 100, 40}, {}, kScreen, kReach), Vec2(30, 0));
    EXPECT_EQ(ClearShift({600, 700, 100, 40}, {}, kScreen, kReach), Vec2(0, -20));
    EXPECT_EQ(ClearShift({-130, 300, 100, 40}, {}, kScreen, kReach), std::nullopt);
}

// Among plates that each hang over someone, one goes only where it stands plainly nearer its own point than any other
// plate's, and so never over another's.
TEST(ClearPlaceTest, APlateStaysNearerItsOwnPointThanAnyOther) {
    const std::vector<Rect> behind{kPlate};
    const Vec2 own{450, 500};
    // Up past the one over it, its middle is 64 from its own point: it goes there only 8 nearer its own than another.
    const struct {
        const char* what;
        Vec2 other;
        std::optional<Vec2> shift;
    } cases[] = {
        {"another's point 36 from the place up: down instead", {450, 600}, Vec2(0, -44)},
        {"71 from it, not plainly nearer its own: down", {450, 635}, Vec2(0, -44)},
        {"72 from it, 8 nearer its own: up, as without others", {450, 636}, Vec2(0, 44)},
        {"hung from its own point: nowhere is its own", own, std::nullopt},
    };
    for (const auto& one : cases) {
        const std::vector<Vec2> others{one.other};
        const OwnPoint point{.own = own, .others = others};
        EXPECT_EQ(ClearShift(kPlate, behind, kScreen, kReach, behind.size(), &point), one.shift) << one.what;
    }
    // Where only the points tell places apart, no edge lies where its own is plainly the nearest: down 20, between.
    const std::vector<Vec2> justAbove{{450, 525}};
    const OwnPoint squeezed{.own = own, .others = justAbove};
    EXPECT_EQ(ClearShift(kPlate, {}, kScreen, kReach, 0, &squeezed), Vec2(0, -20)) << "between the edges";
    const std::vector<Vec2> same{own};
    const OwnPoint shared{.own = own, .others = same};
    EXPECT_EQ(LeastCoveredShift(kPlate, behind, kScreen, kReach, behind.size(), &shared), Vec2(0)) << "it stays";
}

// A plate keeps its place while neither it nor what it gave way to has moved by a pixel; it is laid again once
// anything has, or it gives way to other plates.
TEST(ClearPlaceTest, APlateIsLaidAgainOnceItOrANearerOneMovesAPixel) {
    const Rect nearer{400, 510, 100, 40};
    const LaidAgainst then{.hangs = kPlate, .nearer = {{3, nearer}, {7, {380, 480, 90, 36}}}};
    const auto moved = [](Rect rect, Vec2 by, Vec2 grown = Vec2(0)) {
        return Rect{rect.x + by.x, rect.y + by.y, rect.width + grown.x, rect.height + grown.y};
    };
    const struct {
        const char* what;
        Rect hangs;
        std::vector<std::pair<size_t, Rect>> nearer;
        bool kept;
    } cases[] = {
        {"nothing moved", kPlate, then.nearer, true},
        {"the same, listed the other way round", kPlate, {then.nearer[1], then.nearer[0]}, true},
        {"swaying by less than a pixel",
         moved(kPlate, {0.6f, -0.9f}),
         {{3, moved(nearer, {-0.9f, 0.5f})}, then.nearer[1]},
         true},
        {"a nearer one a pixel across", kPlate, {{3, moved(nearer, {1, 0})}, then.nearer[1]}, false},
        {"a nearer one a pixel taller", kPlate, {{3, moved(nearer, {0, 0}, {0, 1})}, then.nearer[1]}, false},
        {"its own hang a pixel down", moved(kPlate, {0, -1}), then.nearer, false},
        {"one nearer fewer", kPlate, {then.nearer[0]}, false},
        {"another nearer one in place of one", kPlate, {{4, nearer}, then.nearer[1]}, false},
        {"one nearer more", kPlate, {then.nearer[0], then.nearer[1], {9, {0, 0, 10, 10}}}, false},
    };
    for (const auto& one : cases) EXPECT_EQ(MovedLessThanAPixel(then, one.hangs, one.nearer), one.kept) << one.what;
}

}  // namespace
