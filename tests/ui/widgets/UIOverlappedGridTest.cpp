/*
 * Drags across a grid of overlapped cards and reads back which item shows. Each test sets the
 * grid's modes first, calls `InitGrid`, then moves a simulated pointer and steps time until the
 * cards settle. The sample card records its item as it is shown, which is how the tests see the
 * grid's choice.
 */
#include "ui/widgets/UIOverlappedGrid.h"

#include <gmock/gmock.h>

#include "engine/reflect/Class.h"
#include "tests/support/ControlsTest.h"

namespace Common {
namespace {

using testing::ElementsAre;

class SampleCard : public UIOverlappedCell {
    REFLECTED(SampleCard, UIOverlappedCell)

    void OnCellCreate(UIOverlappedGrid&, int) override {}
    void OnCellSelect(int) override {}
    void OnCellRefresh(int) override {}
    void OnCellShow(int index) override { item = index; }
    void OnCellHide() override {}

    int item = -1;
};
REFLECT(SampleCard);

class UIOverlappedGridTest : public Testing::ControlsTest {
protected:
    UIOverlappedGridTest() {
        Node& card = AddBox({}, {300, 300}).GetNode();
        // `Shown()` skips inactive nodes, so the prefab itself is not counted among the cards.
        card.SetActive(false);
        card.AddComponent<SampleCard>();
        card.AddComponent<UIOverlappedContents>();
        grid.m_CellPrefab = card;
    }

    std::vector<SampleCard*> Shown() { return grid.GetNode().GetComponentsInTree<SampleCard>(Node::Inactive::Skip); }

    /// The one item that shows after each drag.
    std::vector<int> ItemsAfter(std::initializer_list<Vec2> drags) {
        std::vector<int> items;
        for (const Vec2 drag : drags) {
            Drag({0, 0}, drag);
            StepSeconds(0.5);
            // A card that still shows beside the settled one would add a second number, so the
            // expected lists also prove that one card is left after each drag.
            for (const SampleCard* card : Shown()) items.push_back(card->item);
        }
        return items;
    }

    UIOverlappedGrid& grid = ui.Add<UIOverlappedGrid>();
};

TEST_F(UIOverlappedGridTest, StaticCellsSwitchWithinTheirEnds) {
    grid.InitGrid(3);
    // With items 0 to 2, a drag of 40 to the left is too short to switch and one of 80 is enough.
    // The first and the fifth drag push against an end and change nothing.
    EXPECT_THAT(ItemsAfter({{80, 0}, {-40, 0}, {-80, 0}, {-80, 0}, {-80, 0}, {80, 0}}), ElementsAre(0, 0, 1, 2, 2, 1));

    Down({0, 0});
    Move({-44, 0});
    Up({-44, 0});
    StepSeconds(0.5);
    EXPECT_EQ(Shown().at(0)->item, 2) << "a flick carries further than the finger";
}

TEST_F(UIOverlappedGridTest, DynamicCellsGoRoundOnceTheCountIsKnown) {
    grid.m_CellMode = UIOverlappedGrid::CellMode::Dynamic;
    grid.m_DragMode = UIOverlappedGrid::DragMode::Vertical;
    grid.InitGrid(2);
    EXPECT_THAT(ItemsAfter({{0, 80}}), ElementsAre(0));
    // Until this call the drag has no effect. The count of 4 then lets the drags reach item 3,
    // although `InitGrid` got 2.
    grid.SyncCell(0, 4);
    EXPECT_THAT(ItemsAfter({{0, 80}, {0, 80}, {0, 80}, {0, 80}, {0, -80}}), ElementsAre(1, 2, 3, 3, 2));
}

TEST_F(UIOverlappedGridTest, TheNeighbourGrowsInAndTheThumbShowsWhileDragging) {
    grid.m_Zoom = grid.m_Alpha = true;
    grid.m_ScrollShow = UIOverlappedGrid::ScrollShow::Dragging;
    grid.m_ScrollLen = 400;
    grid.m_ScrollPos = AddBox({-200, -200}, {1, 1}).GetNode();
    grid.m_ScrollSprite = ui.AddSprite("plain", {}, {1, 4});
    grid.InitGrid(4);
    Step();
    Down({0, 0});
    Move({-100, 0});
    StepSeconds(0.5);
    const Widget& neighbour = *Shown().at(0)->GetNode().GetComponent<Widget>();
    EXPECT_NEAR(neighbour.GetNode().LocalScale().x, 0.55f, 0.001f);
    EXPECT_NEAR(neighbour.Alpha(), 0.55f, 0.001f);
    EXPECT_EQ(grid.m_ScrollSprite->Alpha(), 1);

    Up({-100, 0});
    StepSeconds(1);
    EXPECT_EQ(neighbour.GetNode().LocalScale(), Vec3(1));
    EXPECT_EQ(grid.m_ScrollSprite->Alpha(), 0);
    grid.m_ScrollShow = UIOverlappedGrid::ScrollShow::Always;
    Step();
    // The length of 400 over 4 items makes a thumb of 100, and item 1 stands one such step from
    // -200, at -100.
    EXPECT_EQ(PlaceOf(*grid.m_ScrollSprite), Vec2(-100, -200));
    EXPECT_EQ(grid.m_ScrollSprite->GetNode().LocalScale().x, 100);
}

}  // namespace
}  // namespace Common
