/*
 * Presses, holds, drags and releases the pointer over item cells and checks what their owner
 * hears. Init gives a cell its owner and item, Watch connects it to its node, and the steps let
 * time pass so that a hold can ripen. A press reports the held node at once, the long press
 * follows after half a second, and release reports an empty handle.
 */
#include <gmock/gmock.h>

#include "commons/items/ui/UI_ItemPressedCtrl.h"
#include "commons/items/ui/UI_PressItemInfoCtrl.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Sprite.h"
#include "tests/support/ControlsTest.h"

namespace Modules::UI {
namespace {

/// What a list's owner hears.
struct Owner : UI_ItemPressedCtrl::IHandler {
    void OnCellClick(const ItemInfo& itemInfo, EGoodItemType, Node&) override { clicks.push_back(itemInfo.m_nItemID); }
    void OnCellPress(Handle<Node> pressObj, bool isPressed) override {
        held = pressObj;
        longPress = isPressed;
    }
    std::vector<uint32_t> clicks;
    Handle<Node> held;
    bool longPress = false;
};

/// A cell that watches its own node, as a layout would say.
class WatchingCell final : public UI_ItemPressedCtrl {
    REFLECTED(WatchingCell, UI_ItemPressedCtrl)

public:
    // Sets objCell before OnCreate runs, so that OnCreate finds the node to watch.
    void Watch() {
        objCell = &GetNode();
        OnCreate();
    }
};

REFLECT(WatchingCell);

class ItemPressTest : public Testing::ControlsTest {
protected:
    // A sprite of 100 by 100 gives the pointer something to hit; cells placed 200 apart do not
    // overlap.
    UI_ItemPressedCtrl& AddCell(Vec2 place) {
        auto& cell = ui.AddSprite("plain", place, {100, 100}).GetNode().AddComponent<WatchingCell>();
        cell.Watch();
        return cell;
    }
};

TEST_F(ItemPressTest, AHoldPastHalfASecondIsReportedUntilReleaseAndADragNeverIs) {
    Owner owner;
    UI_ItemPressedCtrl& cell = AddCell({0, 0});
    cell.Init(&owner, ItemInfo{1006, 3}, EGoodItemType::Item);
    UI_ItemPressedCtrl& other = AddCell({200, 0});
    other.Init(&owner, ItemInfo{1001, 1}, EGoodItemType::Item);

    Step();
    Down({0, 0});
    StepSeconds(0.4);
    EXPECT_EQ(owner.held.Get(), &cell.GetNode());
    EXPECT_FALSE(owner.longPress);
    // 0.4 s was too short, and 0.2 s more makes 0.6 s, past the limit.
    StepSeconds(0.2);
    EXPECT_TRUE(owner.longPress);
    Up({0, 0});
    Step();
    EXPECT_FALSE(owner.held);
    EXPECT_FALSE(owner.longPress);
    // The release after a long press still counts as one click.
    EXPECT_THAT(owner.clicks, testing::ElementsAre(1006u));

    // A drag clears the press, and the next press counts from nothing.
    Down({200, 0});
    StepSeconds(0.3);
    // Without the drag, 0.3 s and the 0.5 s after it would add up to a long press.
    for (int x = 200; x <= 260; x += 10) Move({static_cast<float>(x), 0});
    StepSeconds(0.5);
    EXPECT_FALSE(owner.longPress);
    EXPECT_FALSE(UI_PressItemInfoCtrl::IsPressed());
    Up({260, 0});
    Step();
}

// Init is not called, so the cell has neither item nor handler, and even a hold of 0.8 s must pass
// quietly.
TEST_F(ItemPressTest, ACellWithoutDataOrOwnerReportsNothing) {
    Owner owner;
    UI_ItemPressedCtrl& cell = AddCell({0, 0});
    Step();
    Down({0, 0});
    StepSeconds(0.8);
    Up({0, 0});
    Step();
    EXPECT_TRUE(owner.clicks.empty());
    EXPECT_FALSE(owner.longPress);
    EXPECT_FALSE(cell.PressedItemInfo());
}

}  // namespace
}  // namespace Modules::UI
