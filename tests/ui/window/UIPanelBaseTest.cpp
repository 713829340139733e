/*
 * Checks what a window may hear and do between being shown and being hidden or destroyed: calls
 * bound to its showing, event subscriptions, the switching of its drawing by full-screen windows,
 * and the data that an opening hands it. The windows are built straight on nodes and driven
 * through `OnShowWnd` and `OnHideWnd`, and events go out with `FireNow`, so each result can be
 * read on the next line.
 */
#include <gmock/gmock.h>

#include "core/event/GameEventArgs.h"
#include "engine/base/Error.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Panel.h"
#include "tests/support/EventsTest.h"
#include "ui/window/Listening.h"
#include "ui/window/OpenedWith.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {
namespace {

struct RingEventArgs : Event::EventOf<RingEventArgs> {};

/// Counts the rings that it hears while it shows.
class CountingWindow : public UIPanelBase {
    REFLECTED(CountingWindow, UIPanelBase)

public:
    void Count() { ++calls; }
    int calls = 0;

private:
    void SetWndFlag() override { m_UIID = UIFlag::ui_help; }
    // `Count` is reached in two ways, by this event and by the actions that tests bind with
    // `WhileShown`, and both add to the same counter.
    void Listen(Listening& on) override { on.Event<RingEventArgs>(Bind(this, &CountingWindow::Count)); }
};

/// Takes no part in the full-screen handling.
class LoadingWindow final : public CountingWindow {
    REFLECTED(LoadingWindow, CountingWindow)

public:
    // Set in the constructor, so that it already holds when `Shown()` opens the window.
    LoadingWindow() { m_keepsDrawingUnderFullScreen = true; }
};

REFLECT(CountingWindow);
REFLECT(LoadingWindow);

class WindowShowing : public Testing::EventsTest {
protected:
    template <class Window = CountingWindow>
    Window& Shown() {
        Node& node = Node::Create("Window");
        // `IsDrawn` reads the enabled state of this panel, so each window under test needs one on
        // its own node.
        node.AddComponent<Panel>();
        Window& window = node.AddComponent<Window>();
        window.OnShowWnd({});
        return window;
    }

    static void Ring() { Events().FireNow(nullptr, RingEventArgs::Create()); }

    static bool IsDrawn(const UIPanelBase& window) { return window.GetNode().GetComponent<Panel>()->IsEnabled(); }

    // Sends both full-screen events with the flag turned round: they carry whether other windows
    // are enabled, so `covered` true goes out as false.
    static void CoveredBy(UIFlag fullScreen, bool covered) {
        Events().FireNow(nullptr, FullScreenUIEnableEvent::Create(!covered, fullScreen));
        Events().FireNow(nullptr, FullScreenUIEnableRefresh::Create(!covered));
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
    // `reply` belongs to the showing that ended and adds nothing, while `again` belongs to the
    // current one, so the count goes from 1 to 2.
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
    // The target must be the very window that is asked: another window of the same class is
    // refused, and so is a function without an owner.
    EXPECT_THROW(window.WhileShown(Bind(&other, &CountingWindow::Count)), Error);
    EXPECT_THROW(window.WhileShown(Unowned([] {})), Error);

    // Before it shows, a binding to its showing is already dead.
    CountingWindow& hidden = Node::Create("Hidden").AddComponent<CountingWindow>();
    const Action<> early = hidden.WhileShown(Bind(&hidden, &CountingWindow::Count));
    early();
    EXPECT_EQ(hidden.calls, 0);
}

TEST_F(WindowShowing, WhatAWindowListensToEndsWhenItHidesAndStartsAgainOnceWhenItShows) {
    CountingWindow& window = Shown();
    Ring();
    window.OnHideWnd();
    Ring();
    EXPECT_EQ(window.calls, 1);

    window.OnShowWnd({});
    window.OnShowWnd({});  // a second opening while it shows subscribes nothing twice
    Ring();
    // One call from before the hiding and one from this ring. A double subscription would make it
    // 3.
    EXPECT_EQ(window.calls, 2);

    window.GetNode().Destroy();
    Ring();
    EXPECT_EQ(window.calls, 2);
}

TEST_F(WindowShowing, AFullScreenWindowSwitchesOffTheDrawingOfOthersButNotOfOneThatKeepsDrawing) {
    CountingWindow& page = Shown();
    LoadingWindow& loading = Shown<LoadingWindow>();
    CoveredBy(UIFlag::ui_bag, true);
    EXPECT_FALSE(IsDrawn(page));
    EXPECT_TRUE(IsDrawn(loading));
    // The full-screen events themselves do not reach `Count`, so the 1 below comes from the ring
    // alone.
    EXPECT_EQ(loading.calls, 0);
    Ring();
    EXPECT_EQ(loading.calls, 1);  // it still hears what it listens to

    CoveredBy(UIFlag::ui_bag, false);
    EXPECT_TRUE(IsDrawn(page));

    // A hidden window hears nothing of full-screen windows.
    page.OnHideWnd();
    CoveredBy(UIFlag::ui_bag, true);
    EXPECT_TRUE(IsDrawn(page));
}

using Tab = std::variant<int, std::string>;

/// Keeps what its openings handed it.
class TabWindow final : public OpenedWith<Tab> {
    REFLECTED(TabWindow, OpenedWith<Tab>)

public:
    // A null opening stands for no data as well as for refused data. It is kept as an empty entry,
    // so that an opening without a record can be told from no opening at all.
    void OnShow(const Tab* opening) override { openings.push_back(opening ? std::optional(*opening) : std::nullopt); }
    std::vector<std::optional<Tab>> openings;

private:
    void SetWndFlag() override { m_UIID = UIFlag::ui_help; }
};

REFLECT(TabWindow);

TEST_F(WindowShowing, AWindowGetsItsRecordOrOneOfItsKindsAndOtherDataAsNoneWithOneError) {
    struct Case {
        std::any data;
        std::optional<Tab> shown;
        bool isError;
    };
    // `std::any` matches the exact type held: 3 is an `int` and is taken, but 2u is an `unsigned
    // int` and is refused, although it would convert.
    const Case cases[] = {
        {Tab(2), Tab(2), false},                         // what a typed opener hands
        {3, Tab(3), false},                              // one of its kinds, by flag
        {std::string("party"), Tab("party"), false},     //
        {{}, std::nullopt, false},                       // no data
        {2u, std::nullopt, true},                        // a kind that it does not take
        {std::vector<std::any>{1}, std::nullopt, true},  //
    };
    TabWindow& window = Shown<TabWindow>();
    // `Shown()` has already opened the window once without data, and that entry must not count for
    // the first case.
    window.openings.clear();
    for (const Case& opening : cases) {
        window.OnShowWnd({.exData = opening.data});
        ASSERT_EQ(window.openings.size(), 1u);
        EXPECT_EQ(window.openings.front(), opening.shown) << opening.data.type().name();
        // Compared with the flag in both directions, so a case that is accepted also proves that
        // no such error was logged.
        EXPECT_EQ(log.TakeError("ui_help takes variant<int"), opening.isError) << opening.data.type().name();
        EXPECT_TRUE(window.ReadyShow());
        window.openings.clear();
    }
}

}  // namespace
}  // namespace Modules::UI
