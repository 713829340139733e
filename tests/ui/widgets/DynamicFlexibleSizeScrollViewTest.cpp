/*
 * Feeds lines to a chat-like scroll view and checks which of them have cells, where those stand,
 * and what happens to new lines while the reader has scrolled away from the end. The fixture plays
 * the view's owner: it supplies cells from a pool, fills them and takes them back through
 * callbacks, and it records the reports of reaching the bottom and of waiting lines. Cells are
 * recognised by their node names, which hold the index of their line. Most tests start with
 * ShowAll, and a drag downwards is what locks the view.
 */
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"

#include <gmock/gmock.h>

#include <deque>

#include "core/Messenger.h"
#include "engine/ui/controls/Grid.h"
#include "tests/support/ControlsTest.h"

namespace Common {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A line of the test: how tall its cell is, and whether the local player wrote it.
struct TestLine {
    float height = 40;
    bool own = false;
};

class DynamicFlexibleSizeScrollViewTest : public Testing::ControlsTest {
protected:
    static constexpr Vec2 kViewSize{400, 300};

    DynamicFlexibleSizeScrollViewTest() {
        ScrollView& scroll = AddView(ScrollAxis::Vertical, kViewSize);
        scroll.startsAtEnd = true;
        view = &scroll.GetNode().AddComponent<DynamicFlexibleSizeScrollView>();
        // The table starts at the view's top left corner, (-200, 150) for a view of 400 by 300
        // around its centre.
        LayoutTable& table = ui.Add<LayoutTable>({-kViewSize.x / 2, kViewSize.y / 2}, scroll);
        table.spacing = {0, view->offset};
        pool = &ui.Add<Widget>();
        // Parked cells hang below this inactive node, out of sight.
        pool->GetNode().SetActive(false);

        // Reuses the cell that has waited longest and makes a new one only when the pool is empty.
        // `made` counts the new ones alone, which lets a test see whether cells come back.
        view->getItemCtrl = Bind(this, [this]() -> Handle<DFSItemCtrl> {
            if (!free.empty()) {
                const Handle<DFSItemCtrl> cell = free.front();
                free.pop_front();
                cell->GetNode().SetActive(true);
                return cell;
            }
            Sprite& box = ui.AddSprite("plain", {}, {380, 40});
            // With the pivot at the top left, a cell's position is its upper edge, and a change of
            // height moves only the lower one.
            box.SetPivot({0, 1});
            DFSItemCtrl& cell = box.GetNode().AddComponent<DFSItemCtrl>();
            cell.widget = box;
            ++made;
            return cell;
        });
        view->onInitItem = Bind(this, [](DFSItemCtrl& cell, const DFSLine& line, int index) {
            cell.SetData(line, index);
            // The height is read back from the cell, so SetData has to come first.
            cell.widget->SetHeight(cell.DataAs<TestLine>()->height);
        });
        view->recycleChatInfoCell = Bind(this, [this](DFSItemCtrl& cell) { GiveBack(cell); });
        view->recycleAllChatInfoCell = Bind(this, [this](std::vector<Handle<DFSItemCtrl>>& cells) {
            for (const Handle<DFSItemCtrl>& cell : cells) GiveBack(*cell);
            // GiveBack leaves the list it was called from untouched, so the list is emptied here;
            // otherwise it would still name cells that are already in the pool.
            cells.clear();
        });
        view->isOwnLine = Unowned([](const DFSLine& line) { return line.As<TestLine>()->own; });
        view->DragOnBottom = Bind(this, [this] { ++bottoms; });
        Messenger<bool, int>::AddListener(DynamicFlexibleSizeScrollView::Str_RefreshTipCount,
                                          Bind(this, [this](bool waiting, int count) { tip = {waiting, count}; }));
    }

    /// Lines of heights that cycle through one, two and three text lines.
    static std::vector<DFSLine> Lines(int count) {
        std::vector<DFSLine> lines;
        for (int i = 0; i < count; ++i) lines.push_back(std::make_shared<TestLine>(TestLine{30.0f + 25 * (i % 3)}));
        return lines;
    }

    // Hands the old cells back before the new list is shown, then runs a frame so that the view
    // can settle.
    void ShowAll(const std::vector<DFSLine>& lines) {
        view->RecycleAllChatInfoCell();
        view->ShowAllItems(lines);
        Step();
    }

    /// The line indices of the live cells, top to bottom.
    std::vector<int> CellNames() const {
        // Relies on each live cell having been given a line, as std::stoi throws on a name that is
        // not a number.
        std::vector<int> names;
        for (const Handle<DFSItemCtrl>& cell : view->Cells()) names.push_back(std::stoi(cell->GetNode().Name()));
        return names;
    }

    ScrollView& Scroll() const { return *view->View(); }

    DynamicFlexibleSizeScrollView* view = nullptr;
    Widget* pool = nullptr;
    std::deque<Handle<DFSItemCtrl>> free;
    int made = 0;
    int bottoms = 0;
    // No count is -1, so a tip of (false, 0) shows that a message did arrive.
    std::pair<bool, int> tip{false, -1};

private:
    void GiveBack(DFSItemCtrl& cell) {
        cell.GetNode().SetParent(pool->GetNode());
        cell.GetNode().SetActive(false);
        free.push_back(cell);
    }
};

TEST_F(DynamicFlexibleSizeScrollViewTest, AFullShowMakesCellsForTheNewestLinesOnlyAndRestsAtTheEnd) {
    const struct {
        int lines;
        // Of 25 lines the last ten get cells, from 25 - 10 = 15 on, though the view keeps all 25
        // lines.
        std::vector<int> cells;
    } cases[] = {{3, {0, 1, 2}}, {25, {15, 16, 17, 18, 19, 20, 21, 22, 23, 24}}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.lines);
        view->RecycleAllChatInfoCell();
        // No frame runs before the checks: the cells must exist as soon as the call returns.
        view->ShowAllItems(Lines(test.lines));
        EXPECT_THAT(CellNames(), ElementsAreArray(test.cells));
        EXPECT_EQ(view->Lines().size(), static_cast<size_t>(test.lines));
    }
    EXPECT_FLOAT_EQ(Scroll().Progress(), 1);

    // Cells of different heights stack with the gap between them.
    const auto& cells = view->Cells();
    for (size_t i = 1; i < cells.size(); ++i) {
        // A cell's position is its top, so its height is taken off to reach its bottom. Cell 15 is
        // 30 tall, which puts the top of cell 16 at 30 plus the offset below the top of cell 15.
        const float aboveBottom = cells[i - 1]->GetNode().LocalPosition().y - cells[i - 1]->widget->Size().y;
        EXPECT_FLOAT_EQ(cells[i]->GetNode().LocalPosition().y, aboveBottom - view->offset) << i;
    }
}

TEST_F(DynamicFlexibleSizeScrollViewTest, LinesOneByOneKeepTheNewest200ButAFullShowKeepsAll) {
    const std::vector<DFSLine> lines = Lines(301);
    ShowAll({});
    // The 201st line pushes out the first, so lines[1] becomes the oldest. The limit belongs to
    // adding single lines; the 300 given at once below all stay.
    for (int i = 0; i < 201; ++i) view->ShowSingleItem(lines[i], false);
    EXPECT_EQ(view->Lines().size(), 200u);
    EXPECT_EQ(view->Lines().front(), lines[1]);

    ShowAll({lines.begin(), lines.begin() + 300});
    EXPECT_EQ(view->Lines().size(), 300u);
}

TEST_F(DynamicFlexibleSizeScrollViewTest, ScrollingGrowsAndShrinksTheEndsByOneCellAFrame) {
    ShowAll(Lines(2000));
    const int cellsAtRest = static_cast<int>(view->Cells().size());
    EXPECT_LE(cellsAtRest, view->itemCount + 1);

    // Dragging down shows older lines; the cells that come into view follow each other without a gap.
    for (int pass = 0; pass < 8; ++pass) Drag({0, 100}, {0, -100});
    const std::vector<int> names = CellNames();
    EXPECT_LT(names.front(), 1990);
    for (size_t i = 1; i < names.size(); ++i) EXPECT_EQ(names[i], names[i - 1] + 1);
    EXPECT_LE(static_cast<int>(names.size()), 2 * 3 + 8) << "three spare cells at each end, and the visible ones";
    EXPECT_LE(made, static_cast<int>(names.size()) + 2) << "cells come back through the pool";

    // At the first line nothing is added above.
    Scroll().SetProgress(0);
    // Sixty frames give the view time to react to the jump. It is far from its end, so it must
    // still be locked.
    Step(60);
    EXPECT_TRUE(view->IsLocked());
}

TEST_F(DynamicFlexibleSizeScrollViewTest, WhileLockedOthersLinesWaitAndCountButAForcedLineJumpsToTheEnd) {
    ShowAll(Lines(50));
    EXPECT_FALSE(view->IsLocked());
    EXPECT_EQ(tip, std::make_pair(false, 0));

    Drag({0, 100}, {0, -100});
    Step(30);
    ASSERT_TRUE(view->IsLocked());
    EXPECT_EQ(tip, std::make_pair(false, 0)) << "the newest line has been seen";

    const std::vector<int> cellsBefore = CellNames();
    const Vec2 placeBefore = PlaceOf(Scroll());
    // These lines are neither the player's own nor forced, so they are only counted: the tip goes
    // from 0 to 3 while cells and position stay as they were.
    for (int i = 0; i < 3; ++i) view->ShowSingleItem(std::make_shared<TestLine>(), false);
    Step();
    EXPECT_EQ(CellNames(), cellsBefore);
    EXPECT_EQ(PlaceOf(Scroll()), placeBefore);
    EXPECT_EQ(tip, std::make_pair(true, 3));

    // Both the player's own and forced. The view is at its end at once, with no frame in between.
    view->ShowSingleItem(std::make_shared<TestLine>(TestLine{40, true}), true);
    EXPECT_FLOAT_EQ(Scroll().Progress(), 1);
}

TEST_F(DynamicFlexibleSizeScrollViewTest, ANewListStartsUnlockedAndUnread) {
    ShowAll(Lines(50));
    Drag({0, 100}, {0, -100});
    Step(30);
    view->ShowSingleItem(std::make_shared<TestLine>(), false);
    Step();
    ASSERT_TRUE(view->IsLocked());
    ASSERT_EQ(view->UnreadCount(), 1);

    // An emptied view is not held, so its owner shows the next line at once, and counts it as seen.
    view->RecycleAllChatInfoCell();
    EXPECT_FALSE(view->IsLocked());
    // The unread line of the old list must not carry over: the count goes from 1 to 0 although
    // this line is new.
    view->ShowAllItems({std::make_shared<TestLine>()});
    Step();
    EXPECT_EQ(view->UnreadCount(), 0);
    EXPECT_EQ(tip, std::make_pair(false, 0));
}

TEST_F(DynamicFlexibleSizeScrollViewTest, DroppingTheOldestLineKeepsTheUnreadCount) {
    ShowAll({});
    const std::vector<DFSLine> lines = Lines(200);
    view->ShowAllItems(lines);
    Step();
    Drag({0, 100}, {0, -100});
    Step(30);
    ASSERT_TRUE(view->IsLocked());
    // The list already holds its 200 lines, so each of these two drops the oldest. An unread count
    // worked out from a place in the list would go wrong here unless that place moved along with
    // the dropped lines.
    view->ShowSingleItem(std::make_shared<TestLine>(), false);
    view->ShowSingleItem(std::make_shared<TestLine>(), false);
    Step();
    EXPECT_EQ(view->Lines().size(), 200u);
    EXPECT_EQ(view->UnreadCount(), 2);
}

TEST_F(DynamicFlexibleSizeScrollViewTest, TheGlideToTheEndTellsTheBottomOnce) {
    ShowAll(Lines(2));
    // Two lines of 30 and 55 fit into the 300 of the view, so there is nothing to glide over and
    // the report comes within the call.
    view->Move2Bottom();
    EXPECT_EQ(bottoms, 1) << "content that fits is at its end at once";
    EXPECT_FALSE(view->IsMoving());

    ShowAll(Lines(60));
    Drag({0, 100}, {0, -100});
    // Clears the report of the first half, and any that the showing or the drag made, so that the
    // glide's own is counted alone.
    bottoms = 0;
    view->Move2Bottom();
    EXPECT_TRUE(view->IsMoving());
    StepSeconds(3);
    EXPECT_FALSE(view->IsMoving());
    EXPECT_EQ(bottoms, 1);
    EXPECT_GT(Scroll().Progress(), 0.99f);
    EXPECT_EQ(CellNames().back(), 59);
}

TEST_F(DynamicFlexibleSizeScrollViewTest, CellsNameThemselvesByTheirLine) {
    DFSItemCtrl& cell = ui.Add<DFSItemCtrl>();
    cell.SetData(std::make_shared<TestLine>(), 12);
    EXPECT_EQ(cell.GetNode().Name(), "12");
    // A null line is ignored: the cell keeps the name of the line it had.
    cell.SetData(nullptr, 13);
    EXPECT_EQ(cell.GetNode().Name(), "12");
}

}  // namespace
}  // namespace Common
