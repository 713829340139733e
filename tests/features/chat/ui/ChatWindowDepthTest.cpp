#include "features/chat/ui/ChatWindowDepth.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "tests/support/WorldTest.h"

namespace Modules::UI {
namespace {

class ChatWindowDepthTest : public Testing::WorldTest {
protected:
    Panel& AddPanel(Node& parent, int depth, bool active) {
        Node& node = Node::Create("Panel", parent);
        node.SetActive(active);
        Panel& panel = node.AddComponent<Panel>();
        panel.SetDepth(depth);
        return panel;
    }

    Node& window = Node::Create("Window");
};

TEST_F(ChatWindowDepthTest, LoweringTakesBackExactlyWhatRaisingAdded) {
    Panel& shown = AddPanel(window, 3, true);
    Panel& hidden = AddPanel(window, 5, false);

    RaisedPanels onlyActive = RaisePanels(window, 40, false);
    EXPECT_EQ(shown.Depth(), 43);
    EXPECT_EQ(hidden.Depth(), 5);
    // A panel that became active meanwhile was not raised, so it is not lowered either.
    hidden.GetNode().SetActive(true);
    LowerPanels(onlyActive);
    EXPECT_EQ(shown.Depth(), 3);
    EXPECT_EQ(hidden.Depth(), 5);
    EXPECT_TRUE(onlyActive.empty());

    // Showing twice raises once each time and lowers once each time.
    for (int showing = 0; showing < 2; ++showing) {
        RaisedPanels all = RaisePanels(window, 41, true);
        EXPECT_EQ(shown.Depth(), 44);
        EXPECT_EQ(hidden.Depth(), 46);
        LowerPanels(all);
        LowerPanels(all);
        EXPECT_EQ(shown.Depth(), 3);
        EXPECT_EQ(hidden.Depth(), 5);
    }
}

}  // namespace
}  // namespace Modules::UI
