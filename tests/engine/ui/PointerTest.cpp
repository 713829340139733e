/*
 * Sends made-up touches, drags and key presses through the pointer routing and checks which node
 * is hit and which events reach it. The boxes write short marks into one shared string, so that
 * the order of events across several boxes can be compared as a single text; reading that text
 * empties it. The controls in the later tests are checked mostly by their own state, such as
 * value, place or scale.
 */
#include "engine/ui/HoleMask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Draggable.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "tests/support/ControlsTest.h"

namespace Engine {
namespace {

class PointerTest : public Testing::ControlsTest {
protected:
    /// A box that notes its events under its name.
    Widget& AddTarget(const std::string& name, Vec2 place, Handle<Component> parent = {}) {
        Widget& box = AddBox(place, {100, 100}, parent);
        // The outer lambda may capture by reference, as it is called only within this method. The
        // inner one stays in the listener afterwards, so it copies the name and the mark.
        const auto note = [&](std::string what) {
            return Bind(this, [=, this](auto&&...) { m_heard += name + what; });
        };
        Listener& listener = Listener::Of(box);
        listener.onPress.Add(Bind(this, [=, this](Node&, bool down) { m_heard += name + (down ? "+ " : "- "); }));
        listener.onClick.Add(note("! "));
        listener.onDoubleClick.Add(note("!! "));
        listener.onDragStart.Add(note("( "));
        listener.onDragEnd.Add(note(") "));
        listener.onDragOver.Add(note("< "));
        listener.onDragOut.Add(note("> "));
        return box;
    }

    std::string Heard() { return std::exchange(m_heard, ""); }

    // Runs a frame first, so that a depth, alpha or turn set just before counts in the hit. The
    // handle is empty where nothing is hit.
    Handle<Node> HitAt(Vec2 place) {
        Step();
        return HitArea::At(Pixel(place)).node;
    }

private:
    std::string m_heard;
};

TEST_F(PointerTest, HitsWhatIsDrawnInFrontAndNotClippedOrFaded) {
    Widget& first = AddTarget("a", {0, 0});
    Widget& second = AddTarget("b", {0, 0});
    EXPECT_EQ(HitAt({0, 0}).Get(), &second.GetNode());
    first.SetDepth(1);
    EXPECT_EQ(HitAt({0, 0}).Get(), &first.GetNode());

    Panel& panel = ui.Add<Panel>();
    // The clip is 40 wide and so ends 20 from the middle. The box in it reaches to 50, but at 30
    // it is cut off and the hit goes to a box behind.
    panel.SetClip({}, {40, 40});
    Widget& clipped = AddTarget("c", {0, 0}, panel);
    EXPECT_EQ(HitAt({0, 0}).Get(), &clipped.GetNode());
    EXPECT_EQ(HitAt({30, 0}).Get(), &first.GetNode());
    panel.SetAlpha(0);
    EXPECT_EQ(HitAt({0, 0}).Get(), &first.GetNode());

    // Turned by 45 degrees, the square reaches 50 * 1.41 = 70.7 along the axes but only 50 along
    // the diagonals. The point (45, 45) is 63.6 out on a diagonal and misses it, while (65, 0)
    // lies inside it and outside the unturned box.
    first.GetNode().SetLocalEuler({0, 0, 45});
    EXPECT_EQ(HitAt({45, 45}).Get(), &second.GetNode());
    EXPECT_EQ(HitAt({65, 0}).Get(), &first.GetNode());
    EXPECT_FALSE(HitAt({200, 0}));
}

TEST_F(PointerTest, AHoleMaskStopsPointersOnlyOutsideItsBoxAndAStandInPassesTouchesOn) {
    Widget& inTheHole = AddTarget("a", {0, 0});
    Widget& beside = AddTarget("b", {200, 0});
    HoleMask& mask = ui.Add<HoleMask>({0, 0});
    mask.SetSize({100, 100});
    mask.SetDepth(5);
    EXPECT_EQ(HitAt({0, 0}).Get(), &inTheHole.GetNode());
    EXPECT_EQ(HitAt({200, 0}).Get(), &mask.GetNode());
    EXPECT_EQ(HitAt({-900, 300}).Get(), &mask.GetNode()) << "far beyond any widget";
    Tap({200, 0});
    EXPECT_EQ(Heard(), "");

    // These calls name their node and go by no place on the screen, so the box under the mask
    // hears them.
    PointerRouter::Get().PressOn(beside.GetNode(), true);
    PointerRouter::Get().PressOn(beside.GetNode(), false);
    PointerRouter::Get().ClickOn(beside.GetNode());
    EXPECT_EQ(Heard(), "b+ b- b! ");
}

TEST_F(PointerTest, TellsClicksAndDragsApart) {
    AddTarget("a", {0, 0});
    AddTarget("b", {100, 0});
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(Heard(), "a+ a- a! a+ a- a! a!! ");
    Drag({0, 0}, {100, 0});
    // The box where the drag began hears its end and the release, although the finger is lifted
    // over the other one, and no click follows.
    EXPECT_EQ(Heard(), "a+ a( a< a> b< b> a) a- ");

    Down({0, 0});
    Send(TouchEvent{0, TouchPhase::Cancelled, Pixel({0, 0})});
    EXPECT_EQ(Heard(), "a+ a- ");
}

TEST_F(PointerTest, FingersAndKeysPressAtOnce) {
    AddTarget("a", {0, 0}).GetNode().AddComponent<KeyTrigger>().keys = {Key::A};
    AddTarget("b", {100, 0}).GetNode().AddComponent<KeyTrigger>().keys = {Key::B};
    AddTarget("c", {200, 0});
    Send(KeyEvent{Key::A, true});
    Send(KeyEvent{Key::B, true});
    Down({200, 0}, 1);
    EXPECT_EQ(PointerRouter::Get().PointerCount(), 3);
    Send(KeyEvent{Key::A, false});
    Up({200, 0}, 1);
    Send(KeyEvent{Key::B, false});
    EXPECT_EQ(Heard(), "a+ b+ c+ a- a! c- c! b- b! ");

    AddBox({0, 0}, {100, 100}).GetNode().AddComponent<HitArea>();
    Send(KeyEvent{Key::A, true});
    Input::Current().textEntry = Rect();
    Send(KeyEvent{Key::B, true});
    EXPECT_EQ(Heard(), "") << "one is covered, and the other key is typed";
}

TEST_F(PointerTest, ANodeMayGoAwayInItsOwnEvent) {
    Widget& hidden = AddTarget("a", {0, 0});
    Down({0, 0});
    hidden.GetNode().SetActive(false);
    Up({0, 0});
    EXPECT_EQ(Heard(), "a+ a- ");
    EXPECT_FALSE(PointerRouter::Get().Selected());

    // This handler is added after the one that notes the start, and that mark is still written.
    // With the node gone, neither the end of the drag nor the release is heard.
    Listener::Of(AddTarget("b", {0, 0})).onDragStart.Add([](Node& node) { node.Destroy(); });
    Drag({0, 0}, {40, 0});
    EXPECT_EQ(Heard(), "b+ b( ");
}

TEST_F(PointerTest, WhatHitsNothingFallsThrough) {
    Widget& scene = AddTarget("s", {5000, 0});
    PointerRouter::Get().fallThrough = scene.GetNode();
    Tap({0, 0});
    EXPECT_EQ(Heard(), "s+ s- s! ");
}

/// Where a control has just gone, a tap meant for it reaches neither what comes next nor the scene for a moment; a wait
/// that covers the screen meanwhile, however long, does not use the moment up.
TEST_F(PointerTest, AQuietAreaTakesNoTapForAMomentAfterTheWaitThatFollows) {
    Widget& scene = AddTarget("s", {5000, 0});
    PointerRouter::Get().fallThrough = scene.GetNode();
    Widget& gone = AddTarget("a", {0, 0});
    Widget& next = AddTarget("b", {0, 0});
    AddTarget("c", {200, 0});
    next.GetNode().SetActive(false);
    Step();
    const Rect area = gone.GetNode().GetComponent<HitArea>()->ScreenRect();
    EXPECT_EQ(area.Center(), Pixel({0, 0}));

    PointerRouter::Get().Quiet(area, 0.5);
    // While it is held, the quiet time does not run down: a whole second passes, twice the 0.5
    // asked for, and the area still takes the tap.
    PointerRouter::Get().HoldQuiet(true);
    gone.GetNode().SetActive(false);
    StepSeconds(1);
    Tap({0, 0});
    Tap({200, 0});
    EXPECT_EQ(Heard(), "c+ c- c! ");

    PointerRouter::Get().HoldQuiet(false);
    next.GetNode().SetActive(true);
    // Of the 0.5 seconds, 0.3 pass here and 0.2 below, and the taps between fall inside the
    // moment. With the box hidden, the tap at (-45, -45) would fall through to the scene, but the
    // quiet area swallows that as well.
    StepSeconds(0.3);
    Tap({0, 0});
    Tap({45, 45});
    next.GetNode().SetActive(false);
    Tap({-45, -45});
    next.GetNode().SetActive(true);
    EXPECT_EQ(Heard(), "") << "nor the scene where nothing came";
    StepSeconds(0.2);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "b+ b- b! ");

    PointerRouter::Get().Quiet(area, 0.5);
    Tap({0, 0});
    StepSeconds(0.5);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "b+ b- b! ") << "with no wait, only the moment";
}

TEST_F(PointerTest, AButtonSqueezesForgivesASlipAndIgnoresTapsWhileGrey) {
    Widget& face = AddTarget("a", {0, 0});
    Button& button = face.GetNode().AddComponent<Button>();
    Down({-20, 0});
    Step(10);
    EXPECT_LT(face.GetNode().LocalScale().x, 1);
    Move({20, 0});
    Up({20, 0});
    Step(10);
    EXPECT_EQ(face.GetNode().LocalScale(), Vec3(1));
    EXPECT_TRUE(Heard().ends_with("a! "));

    button.SetAvailable(false);
    Tap({0, 0});
    EXPECT_EQ(Heard().find('!'), std::string::npos);
    EXPECT_EQ(face.GetColor(), Color::kBlack);
    button.SetAvailable(true);
    EXPECT_EQ(face.GetColor(), Color::kWhite);
}

TEST_F(PointerTest, TogglesOfAGroupExcludeEachOtherWithinTheirWindow) {
    const auto addToggle = [&](Panel& window, float x) -> Toggle& {
        Toggle& toggle = AddBox({x, 0}, {50, 50}, window).GetNode().AddComponent<Toggle>();
        toggle.group = 1;
        return toggle;
    };
    Panel& window = ui.Add<Panel>();
    Toggle& first = addToggle(window, 0);
    Toggle& second = addToggle(window, 100);
    Toggle& elsewhere = addToggle(ui.Add<Panel>(), 200);
    // The third tap turns the second toggle on and the first one off; the fourth leaves it on, as
    // a tap does not empty the group. The toggle at 200 has the same group number but another
    // panel, and keeps its value.
    for (const float x : {200, 0, 100, 100}) Tap({x, 0});
    EXPECT_EQ(std::tuple(first.Value(), second.Value(), elsewhere.Value()), std::tuple(false, true, true));

    first.validator = [](bool) { return false; };
    Tap({0, 0});
    EXPECT_EQ(std::tuple(first.Value(), second.Value()), std::tuple(false, true));
}

TEST_F(PointerTest, ASliderFollowsThePointerInSteps) {
    Widget& track = AddBox({0, 0}, {400, 20});
    Slider& slider = track.GetNode().AddComponent<Slider>();
    slider.thumb = AddBox({}, {30, 30}, track);
    slider.steps = 5;
    int changes = 0;
    slider.onChange.Add(Bind(this, [&] { ++changes; }));

    // The track runs from -200 to 200, so 90 gives 290 / 400 = 0.725. Five steps are 0, 0.25, 0.5,
    // 0.75 and 1; the nearest is 0.75, which puts the thumb at -200 + 300 = 100.
    Tap({90, 0});
    EXPECT_EQ(slider.Value(), 0.75f);
    EXPECT_EQ(PlaceOf(*slider.thumb).x, 100);
    Drag({100, 0}, {-600, 200});
    EXPECT_EQ(slider.Value(), 0);
    // One change for the tap, then 0.5, 0.25 and 0 on the way down. Going on past the end adds
    // none.
    EXPECT_EQ(changes, 4);
}

TEST_F(PointerTest, ADraggableFollowsThePointer) {
    Draggable& item = AddBox({0, 0}, {50, 50}).GetNode().AddComponent<Draggable>();
    Drag({10, 10}, {110, -40});
    // The item is grabbed 10 to the right of and above its middle and keeps that grip: it moves by
    // (100, -50) like the pointer, rather than jumping under it.
    EXPECT_LT(glm::distance(PlaceOf(item), Vec2(100, -50)), 0.1f);
}

}  // namespace
}  // namespace Engine
