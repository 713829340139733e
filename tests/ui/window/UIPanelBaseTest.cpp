#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/reflect/Class.h"
#include "tests/support/EventsTest.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {
namespace {

class CountingWindow final : public UIPanelBase {
    REFLECTED(CountingWindow, UIPanelBase)

public:
    void Count() { ++calls; }
    int calls = 0;

private:
    void SetWndFlag() override { m_UIID = UIFlag::ui_help; }
};

REFLECT(CountingWindow);

class WindowShowing : public Testing::EventsTest {
protected:
    CountingWindow& Shown() {
        CountingWindow& window = Node::Create("Window").AddComponent<CountingWindow>();
        window.OnShowWnd({});
        return window;
    }
};

TEST_F(WindowShowing, AHandlerBoundWhileShownIsCalledUntilTheWindowHidesOrGoes) {
    CountingWindow& window = Shown();
    const Action<> reply = window.WhileShown(Bind(&window, &CountingWindow::Count));
    reply();
    window.OnHideWnd();
    reply();
    EXPECT_EQ(window.calls, 1);

    // A new showing revives no handler of an earlier one.
    window.OnShowWnd({});
    const Action<> again = window.WhileShown(Bind(&window, &CountingWindow::Count));
    reply();
    again();
    EXPECT_EQ(window.calls, 2);

    window.GetNode().Destroy();
    again();
    EXPECT_EQ(window.calls, 2);
}

TEST_F(WindowShowing, OnlyTheWindowsOwnOperationsCanBeBoundToItsShowing) {
    CountingWindow& window = Shown();
    CountingWindow& other = Shown();
    EXPECT_THROW(window.WhileShown(Bind(&other, &CountingWindow::Count)), Error);
    EXPECT_THROW(window.WhileShown(Unowned([] {})), Error);

    // Before it shows, a binding to its showing is already dead.
    CountingWindow& hidden = Node::Create("Hidden").AddComponent<CountingWindow>();
    const Action<> early = hidden.WhileShown(Bind(&hidden, &CountingWindow::Count));
    early();
    EXPECT_EQ(hidden.calls, 0);
}

}  // namespace
}  // namespace Modules::UI
