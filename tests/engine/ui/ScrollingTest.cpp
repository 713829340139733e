/*
 * Drags, flings and turns the wheel on a scroll view of ten rows and checks where the content
 * comes to rest and which row, if any, is clicked. The place of the view runs from 0 at the start
 * to 600 at the end. Content may go on moving after the finger has left, so a check of where it
 * rests waits a second or two first.
 */
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/Centering.h"
#include "tests/support/ControlsTest.h"

namespace Engine {
namespace {

class ScrollingTest : public Testing::ControlsTest {
protected:
    /// Ten rows of 100 in a view of 400, which can therefore move by 600.
    ScrollView& AddRows() {
        ScrollView& view = AddView(ScrollAxis::Vertical, {400, 400});
        // With the grid at 150 the first row ends at 200, the upper edge of the view, and row i
        // lies at 150 - 100 * i.
        grid = ui.Add<Grid>({0, 150}, view);
        grid->maxPerLine = 1;
        grid->cellHeight = 100;
        for (int i = 0; i < 10; ++i) WhenClicked(AddBox({}, {400, 100}, grid), Bind(this, [=, this] { clicked = i; }));
        return view;
    }

    void Wheel(float notches) {
        Send(PointerEvent{Pixel({0, 0})});
        Send(WheelEvent{{0, notches}});
        StepSeconds(1);
    }

    Handle<Grid> grid;
    int clicked = -1;
};

TEST_F(ScrollingTest, ADragOnARowScrollsAndDoesNotClick) {
    ScrollView& view = AddRows();
    Drag({0, -100}, {0, 100});
    StepSeconds(1);
    EXPECT_NEAR(PlaceOf(view).y, 200, 1);
    EXPECT_EQ(view.GetPanel().ClipOffset(), -PlaceOf(view));
    EXPECT_EQ(clicked, -1);
    // Scrolled by 200, row 2 has moved from -50 to 150.
    Tap({0, 150});
    EXPECT_EQ(clicked, 2);
}

TEST_F(ScrollingTest, AFlingCoastsUntilItIsCaughtOrTheContentEnds) {
    ScrollView& view = AddRows();
    Fling({0, -50}, {0, 50});
    Step(5);
    Tap({0, 0});
    const float caught = PlaceOf(view).y;
    StepSeconds(1);
    // The finger itself moved the content by 100; what goes beyond that it coasted.
    EXPECT_GT(caught, 130);
    EXPECT_EQ(PlaceOf(view).y, caught);
    EXPECT_EQ(clicked, -1);

    Fling({0, -190}, {0, 190});
    StepSeconds(2);
    EXPECT_NEAR(PlaceOf(view).y, 600, 0.01f);
}

TEST_F(ScrollingTest, APullPastTheStartResistsAndSpringsBack) {
    ScrollView& view = AddRows();
    Vec2 wayBack;
    view.onPull.Add(Bind(this, [&](Vec2 offset) { wayBack = offset; }));
    Drag({0, 100}, {0, -100});
    EXPECT_NEAR(wayBack.y, 100, 10);
    StepSeconds(1);
    EXPECT_NEAR(PlaceOf(view).y, 0, 0.01f);
}

TEST_F(ScrollingTest, WheelAndBarMoveItAndShrunkContentPullsItBack) {
    ScrollView& view = AddRows();
    Widget& track = AddBox({300, 0}, {20, 400});
    ScrollBar& bar = track.GetNode().AddComponent<ScrollBar>();
    bar.direction = BarDirection::Down;
    bar.thumb = AddBox({}, {20, 20}, track);
    view.bar = bar;

    Wheel(-2);
    EXPECT_NEAR(bar.Value(), 0.3f, 0.01f);
    // The thumb takes the visible share of the content, 400 / 1000, of a track 400 long.
    EXPECT_NEAR(bar.thumb->Height(), 160, 0.01f);
    Tap({300, -190});
    EXPECT_NEAR(PlaceOf(view).y, 600, 0.01f);

    // Three rows of 100 are left in a view of 400, so there is nothing to scroll: the content
    // returns to the start and the thumb disappears.
    for (int i = 3; i < 10; ++i) grid->GetNode().Child(i).SetActive(false);
    grid->Reposition();
    Step();
    EXPECT_NEAR(PlaceOf(view).y, 0, 0.01f);
    EXPECT_FALSE(bar.thumb->IsRunning());
    Drag({0, 0}, {0, 100});
    EXPECT_NEAR(PlaceOf(view).y, 0, 0.01f) << "it fits";
}

TEST_F(ScrollingTest, NestedViewsShareDragsByDirection) {
    ScrollView& outer = AddRows();
    ScrollView& inner = AddView(ScrollAxis::Horizontal, {400, 100}, outer);
    AddBox({300, 0}, {1000, 100}, inner);
    // The longer side of a drag picks the view: 100 across against 10 up moves the inner one, 10
    // against 50 the outer one, and the shorter part is dropped.
    Drag({100, 0}, {0, 10});
    Drag({0, 0}, {10, 50});
    EXPECT_LT(glm::distance(PlaceOf(inner), Vec2(-100, 0)), 1);
    EXPECT_LT(glm::distance(PlaceOf(outer), Vec2(0, 50)), 1);
}

TEST_F(ScrollingTest, CenteringRestsOnAChild) {
    ScrollView& view = AddRows();
    Centering& centering = grid->GetNode().AddComponent<Centering>();
    int arrivals = 0;
    centering.onFinish.Add(Bind(this, [&] { ++arrivals; }));
    centering.CenterOn(grid->GetNode().Child(0));
    StepSeconds(2);
    EXPECT_NEAR(PlaceOf(view).y, -150, 0.01f);

    // Row i rests in the middle at 100 * i - 150. The drag leads from -150 to 80, nearest to row 2
    // at 50; once paged, the long fling goes just one row on, to 150.
    Drag({0, -100}, {0, 130});
    StepSeconds(2);
    EXPECT_EQ(centering.Centered()->SiblingIndex(), 2);
    centering.paged = true;
    Fling({0, -190}, {0, 190});
    StepSeconds(2);
    EXPECT_NEAR(PlaceOf(view).y, 150, 0.01f);
    EXPECT_EQ(arrivals, 3);
}

TEST_F(ScrollingTest, GridsAndTablesPlaceActiveChildren) {
    Grid& cells = ui.Add<Grid>();
    LayoutTable& table = ui.Add<LayoutTable>();
    for (const float height : {20, 40, 60, 80}) {
        AddBox({}, {10, 10}, cells).GetNode().SetActive(height != 40);
        AddBox({}, {100, height}, table).GetNode().SetActive(height != 40);
    }
    cells.maxPerLine = 2;
    cells.pivot = {0.5f, 1};
    table.spacing = {0, 5};
    Step();
    // The hidden second child takes no place. In the table, the heights 20 and 60, half of 80 and
    // two gaps of 5 give 130.
    EXPECT_EQ(cells.GetNode().Child(2).LocalPosition(), Vec3(100, 0, 0));
    EXPECT_EQ(cells.GetNode().Child(3).LocalPosition(), Vec3(-100, -200, 0));
    EXPECT_EQ(table.GetNode().Child(3).LocalPosition(), Vec3(50, -130, 0));

    table.upward = true;
    table.pivot = {0, 0};
    table.Reposition();
    EXPECT_EQ(table.GetNode().Child(0).LocalPosition(), Vec3(50, 10, 0));
}

}  // namespace
}  // namespace Engine
