/*
 * Registers named controls and checks that they can be looked up by id and that a one-off action
 * can be hooked to their clicks. Each control is a box on the test's panel, clicked by tapping its
 * place. Lookup depends on the order in which controls were enabled, and hooking on whether the
 * node can be clicked at all.
 */
#include "ui/widgets/NavControl.h"

#include <gmock/gmock.h>

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/pointer/Listener.h"
#include "tests/support/ControlsTest.h"

namespace Common {
namespace {

class NavControlTest : public Testing::ControlsTest {
protected:
    NavControl& Control(const std::string& name, Vec2 place) {
        Widget& box = AddBox(place, {100, 100});
        // Named before the control is added, because the control takes its id from the node's
        // name.
        box.GetNode().SetName(name);
        return box.GetNode().AddComponent<NavControl>();
    }

    Action<Node&> Note() {
        return Bind(this, [this](Node& target) { m_heard += target.Name() + " "; });
    }

    // Empties the record as it reads it, so each check sees only what was heard since the last.
    std::string Heard() { return std::exchange(m_heard, ""); }

    std::string m_order;

private:
    std::string m_heard;
};

TEST_F(NavControlTest, EnabledControlsAreFoundByNodeIdInTheOrderOfEnabling) {
    NavControl& first = Control("shop", {0, 0});
    NavControl& second = Control("bag", {200, 0});
    NavControl& same = Control("other", {400, 0});
    // Two controls now share an id, and the one enabled earlier wins. The order is shop, bag,
    // other; switching the first off and on makes it bag, other, shop.
    same.nodeId = "shop";
    EXPECT_EQ(second.nodeId, "bag") << "the node's name when none is given";
    EXPECT_EQ(NavControl::getNavControl("shop").Get(), &first);

    first.GetNode().SetActive(false);
    EXPECT_EQ(NavControl::getNavControl("shop").Get(), &same);
    first.GetNode().SetActive(true);
    EXPECT_EQ(NavControl::getNavControl("shop").Get(), &same) << "enabled again, it comes last";
    EXPECT_EQ(NavControl::activeControlList().size(), 3u);
    EXPECT_FALSE(NavControl::getNavControl("pets"));
}

TEST_F(NavControlTest, AHookRunsAfterTheControlsOwnClickOnceAndAToggleHookStays) {
    NavControl& button = Control("shop", {0, 0});
    Listener::Of(button).onClick.Add(Bind(this, [this](Node&) { m_order += "own "; }));
    ASSERT_TRUE(button.AddOnClickEvent(Bind(this, [this](Node& target) { m_order += "hook:" + target.Name() + " "; })));
    Tap({0, 0});
    Tap({0, 0});
    // The first tap gives "own hook:shop " and the second only "own ".
    EXPECT_EQ(m_order, "own hook:shop own ") << "a click unhooks it";

    NavControl& toggle = Control("music", {200, 0});
    toggle.GetNode().AddComponent<Toggle>();
    toggle.GetNode().AddComponent<HitArea>();
    ASSERT_TRUE(toggle.AddOnClickEvent(Note()));
    Tap({200, 0});
    // The second tap is heard as well: on a toggle the hook lasts until it is removed.
    Tap({200, 0});
    EXPECT_EQ(Heard(), "music music ");
    toggle.RemoveOnClickEvent();
    Tap({200, 0});
    EXPECT_EQ(Heard(), "");
}

TEST_F(NavControlTest, AControlThatCannotBeClickedCannotBeHooked) {
    NavControl& plain = Control("label", {0, 0});
    // Nothing on this node listens for clicks. The refusal returns false and logs an error that
    // ends with the node's name.
    EXPECT_FALSE(plain.AddOnClickEvent(Note()));
    EXPECT_TRUE(log.TakeError("onAddClickEvent Can't not find event listener:label"));
    EXPECT_FALSE(Control("shop", {200, 0}).AddOnClickEvent(nullptr));
}

}  // namespace
}  // namespace Common
