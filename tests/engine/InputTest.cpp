/*
 * Pushes touches, pointer moves, keys and text into the engine's input, then steps the world frame
 * by frame to see when each comes out. Pushed events wait in a queue until a step takes them in. A
 * finger or a key changes at most once a frame, so its next change is put off to a later one. The
 * tests pin down what such a wait holds back and what may go past it.
 */
#include "engine/input/Input.h"

#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

using enum TouchPhase;

struct InputTest : Testing::WorldTest {
    // Steps before it reads, so a test that has already called Step must look at input.Touches()
    // itself to see that same frame.
    std::vector<std::pair<int, TouchPhase>> NextTouches() {
        Step();
        std::vector<std::pair<int, TouchPhase>> touches;
        for (const Touch& touch : input.Touches()) touches.emplace_back(touch.id, touch.phase);
        return touches;
    }

    Input& input = Input::Current();
};

using testing::ElementsAre;
using testing::Pair;

TEST_F(InputTest, TapsWithinOneFrameAreNotLostAndHoldUpNoOtherFinger) {
    for (const TouchPhase phase : {Began, Ended, Began}) input.Push(TouchEvent{0, phase});
    // Finger 0 needs three frames for its three events, while finger 1 begins in the first. The
    // new touch of finger 0 is listed behind finger 1, since the old one left the list when it
    // ended.
    input.Push(TouchEvent{1, Began});

    EXPECT_THAT(NextTouches(), ElementsAre(Pair(0, Began), Pair(1, Began)));
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(0, Ended), Pair(1, Stationary)));
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(1, Stationary), Pair(0, Began)));
}

TEST_F(InputTest, TheMouseBeginsWhereItWasPressedAndThenDrags) {
    input.Push(TouchEvent{Touch::kMouse, Began, {10, 10}});
    input.Push(PointerEvent{{15, 10}});
    input.Push(PointerEvent{{30, 14}});
    Step();
    EXPECT_EQ(input.Touches()[0].position, Vec2(10, 10));
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(Touch::kMouse, Moved)));
    // The two moves waited behind the press and arrive as one: (30, 14) - (10, 10) = (20, 4).
    EXPECT_EQ(input.Touches()[0].delta, Vec2(20, 4));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    input.Push(TouchEvent{0, Began});
    input.Push(KeyEvent{Key::D});
    Step();
    EXPECT_TRUE(input.KeyDown(Key::D));

    input.ReleaseAll();
    // The release shows in the next step: the touch is listed once more as Cancelled and is gone
    // in the frame after.
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(0, Cancelled)));
    EXPECT_TRUE(input.KeyUp(Key::D));
    EXPECT_THAT(NextTouches(), ElementsAre());
}

TEST_F(InputTest, TypingKeepsItsOrderAcrossFrames) {
    input.Push(TextEvent{"ni", true});
    Step();
    EXPECT_EQ(input.Composition(), "ni");

    // Text without the flag is finished, so it also clears the composition that "ni" had opened.
    input.Push(TextEvent{"你"});
    for (const bool down : {true, false, true, false}) input.Push(KeyEvent{Key::Backspace, down});
    input.Push(TextEvent{"x"});
    std::string typed;
    // Two presses and two releases of one key take up to four frames at one change a frame; the
    // fifth leaves room for the "x".
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        for (const Keystroke& stroke : input.Keystrokes()) typed += stroke.key == Key::Backspace ? "<" : stroke.text;
    }
    EXPECT_EQ(typed, "你<<x");
    EXPECT_EQ(input.Composition(), "");
}

TEST_F(InputTest, TheKeyboardAndThePointerKeepTheirOrderBetweenThem) {
    // Typing "aa" takes two frames, since a key changes once a frame; the tap behind it must not overtake it.
    for (const bool down : {true, false, true, false}) input.Push(KeyEvent{Key::A, down});
    input.Push(TouchEvent{Touch::kMouse, Began});
    int framesBeforeTheTap = 0;
    int strokes = 0;
    // The loop ends before it counts the keystrokes of the frame that shows the tap, so a second
    // "a" arriving together with the tap would leave strokes at 1.
    for (; NextTouches().empty(); ++framesBeforeTheTap) strokes += static_cast<int>(input.Keystrokes().size());
    EXPECT_EQ(strokes, 2);
    EXPECT_GE(framesBeforeTheTap, 2);

    // A quick tap's end waits a frame, and text typed after it waits with it.
    input.Push(TouchEvent{Touch::kMouse, Ended});
    Step();
    for (const TouchPhase phase : {Began, Ended}) input.Push(TouchEvent{Touch::kMouse, phase});
    input.Push(TextEvent{"x"});
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(Touch::kMouse, Began)));
    EXPECT_TRUE(input.Keystrokes().empty());
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(Touch::kMouse, Ended)));
    ASSERT_EQ(input.Keystrokes().size(), 1u);
    EXPECT_EQ(input.Keystrokes()[0].text, "x");
}

TEST_F(InputTest, ARunOverSeveralKeysTakesTwoFramesAndHoldsUpNoTap) {
    const Key run[] = {Key::D, Key::F, Key::J, Key::K};
    for (const Key key : run) {
        input.Push(KeyEvent{key, true});
        input.Push(KeyEvent{key, false});
    }
    input.Push(TouchEvent{Touch::kMouse, Began});
    Step();
    // The release of D has to wait, yet the presses queued behind it still come in the first
    // frame. The releases and the tap follow together in the second.
    for (const Key key : run) EXPECT_TRUE(input.KeyDown(key)) << int(key);
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(Touch::kMouse, Began)));
    for (const Key key : run) EXPECT_TRUE(input.KeyUp(key)) << int(key);

    // While text is edited, the keys keep their order: a backspace after "aa" waits for the second "a".
    input.textEntry = Rect{0, 0, 100, 20};
    for (const bool down : {true, false, true, false}) input.Push(KeyEvent{Key::A, down});
    input.Push(KeyEvent{Key::Backspace, true});
    std::vector<Key> strokes;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        for (const Keystroke& stroke : input.Keystrokes()) strokes.push_back(stroke.key);
    }
    EXPECT_THAT(strokes, ElementsAre(Key::A, Key::A, Key::Backspace));
}

}  // namespace
}  // namespace Engine
