/*
 * Scrolls long lists that are shown by a few reused cells, in rows and in columns, and checks
 * which items are in view. The fixture builds a view, a list in it and a scroll bar, and its fill
 * callback notes the first item each cell was last given. Tests then move the list by bar, drag,
 * spring or a change of data, and compare the visible first items with the expected ones.
 */
#include "ui/widgets/RecyclingList.h"

#include <gmock/gmock.h>

#include "engine/ui/controls/Slider.h"
#include "tests/support/ControlsTest.h"

namespace Common {
namespace {

using testing::ElementsAre;

class RecyclingListTest : public Testing::ControlsTest {
protected:
    /// Rows of 100 in a view of 500.
    UIWrapContentHelper& AddRows(int cells, int columns = 1) {
        view = AddView(ScrollAxis::Vertical, {400, 500});
        // The first row is centred half a row below the view's top edge: 250 - 50 = 200.
        auto& list = ui.Add<UIWrapContentHelper>({0, 200}, view);
        list.cellHeight = 100;
        list.maxRows = cells;
        list.maxColumns = columns;
        Prepare(list);
        return list;
    }

    /// Columns of 100 in a view of 250.
    UIWrapContentEyHelper& AddColumns(int cells, int rows = 1) {
        view = AddView(ScrollAxis::Horizontal, {250, 100});
        // The first column is centred half a column in from the left edge: -125 + 50 = -75.
        auto& list = ui.Add<UIWrapContentEyHelper>({-75, 0}, view);
        list.cellwidth = 100;
        list.maxCount = cells;
        list.maxRows = rows;
        Prepare(list);
        return list;
    }

    /// The first items of the cells that are in view.
    std::set<int> InView() {
        // A frame has to pass before visibility reflects the last move.
        Step();
        std::set<int> shown;
        for (const auto& [cell, first] : m_firstItems) {
            if (cell->GetComponent<Widget>()->IsVisible()) shown.insert(first);
        }
        return shown;
    }

    static size_t ActiveCells(const RecyclingList& list) {
        return list.GetNode().GetComponentsInTree<Widget>(Node::Inactive::Skip).size();
    }

    Handle<ScrollView> view;
    int fills = 0;

private:
    void Prepare(RecyclingList& list) {
        list.verticalScrollBar = AddBox({600, 0}, {10, 500}).GetNode().AddComponent<Slider>();
        list.onInitItem = Bind(this, [this](Node& cell, int wrapIndex, int first, int) {
            EXPECT_EQ(wrapIndex, cell.SiblingIndex());
            // Keyed by cell, so a reused cell replaces its old entry.
            m_firstItems[&cell] = first;
            ++fills;
        });
        Node& original = AddBox({}, {90, 90}).GetNode();
        // The original serves as a pattern and must not show up as a cell itself.
        original.SetActive(false);
        list.PrepareCell(original);
    }

    std::map<Node*, int> m_firstItems;
};

TEST_F(RecyclingListTest, WrapsOnlyWhenTheDataOutgrowsTheCells) {
    UIWrapContentHelper& rows = AddRows(3);
    UIWrapContentEyHelper& columns = AddColumns(3, 2);
    // The rows hold 3 items, the columns 3 x 2 = 6. Three items need two columns, as the second is
    // half filled. Rows wrap as soon as the items equal their cells, at 3; columns only once there
    // are more, at 7.
    const struct {
        int count;
        size_t activeRows;
        bool rowsWrap;
        size_t activeColumns;
        bool columnsWrap;
    } cases[] = {{0, 0, false, 0, false},
                 {2, 2, false, 1, false},
                 {3, 3, true, 2, false},
                 {6, 3, true, 3, false},
                 {7, 3, true, 3, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.count);
        rows.SetItemRange(test.count, true);
        columns.SetItemRange(test.count);
        EXPECT_EQ(ActiveCells(rows), test.activeRows);
        EXPECT_EQ(rows.WrapContent().IsEnabled(), test.rowsWrap);
        EXPECT_EQ(ActiveCells(columns), test.activeColumns);
        EXPECT_EQ(columns.WrapContent().IsEnabled(), test.columnsWrap);
    }
}

TEST_F(RecyclingListTest, BarAndViewFollowEachOther) {
    UIWrapContentHelper& list = AddRows(6, 4);
    list.ShowItems(119);
    list.SetScrollBarValue(1);
    // 119 items in fours make 30 rows, the last with three items, so 3000 of content less the
    // view's 500 leaves 2500 to scroll. Rows 25 to 29 are in view, and row 25 starts with item
    // 100.
    EXPECT_EQ(PlaceOf(*view).y, 2500);
    EXPECT_EQ(view->GetPanel().ClipOffset().y, -2500);
    EXPECT_THAT(InView(), ElementsAre(100, 104, 108, 112, 116));

    fills = 0;
    Drag({0, 100}, {0, -150});
    // Dragging 250 back leaves 2250. Rows 22 and 27 are each half in view, so six rows show, and
    // the bar stands at 2250 / 2500 = 0.9.
    EXPECT_THAT(InView(), ElementsAre(88, 92, 96, 100, 104, 108));
    EXPECT_NEAR(list.ScrollBarValue(), 0.9f, 0.001f);
    EXPECT_LE(fills, 3) << "only the cells that wrapped";

    list.ResetPanelAndClildPos();
    EXPECT_THAT(InView(), ElementsAre(0, 4, 8, 12, 16));
    EXPECT_EQ(list.ScrollBarValue(), 0);
}

TEST_F(RecyclingListTest, DataThatShrinksUnderAScrolledListComesIntoView) {
    UIWrapContentHelper& list = AddRows(6);
    list.ShowItems(100);
    list.SetScrollBarValue(1);
    list.RefreshItems(20);
    // The old position lies far beyond 20 rows, so the list moves back to its new end, the last
    // five.
    EXPECT_THAT(InView(), ElementsAre(15, 16, 17, 18, 19));
    list.RefreshItems(5);
    EXPECT_THAT(InView(), ElementsAre(0, 1, 2, 3, 4));
    // Five rows of 100 leave a scroll distance of zero, and the value must still be a plain 0.
    EXPECT_EQ(list.GetCurrentScrollValue(), 0) << "the content exactly fills the view";
}

TEST_F(RecyclingListTest, SpringsToAnItemButNotPastTheEnd) {
    UIWrapContentEyHelper& list = AddColumns(4);
    list.ShowItems(10);
    list.SetPanelPos(3, 10);
    StepSeconds(2);
    // Item 3 comes to the left edge at 300, and the view reaches to 550, halfway into item 5.
    EXPECT_THAT(InView(), ElementsAre(3, 4, 5));
    list.SetPanelPos(50, 10);
    StepSeconds(2);
    // Ten columns less the view leave 1000 - 250 = 750, where a spring to an item beyond the data
    // stops.
    EXPECT_EQ(PlaceOf(*view).x, -750);
    EXPECT_EQ(list.ScrollBarValue(), 1);

    list.openScale = true;
    list.SetScrollBarValue(0);
    Step();
    // At the start the third column is centred at -75 + 200 = 125, the view's right edge, where it
    // is drawn slightly smaller.
    EXPECT_FLOAT_EQ(list.WrapContent().Children()[2]->LocalScale().x, 0.95f);
}

}  // namespace
}  // namespace Common
