/*
 * Builds bubble widgets from bare nodes and presses them at chosen moments to check the level that
 * each kind reports. A test makes a widget, starts its judging, which fixes the perfect moment one
 * lead later, moves the world's clock with To, and then presses, drags or lets go through code.
 * The fixture holds the note with its judge windows, the start time that To counts from and the
 * number of reports. That start time must be taken anew whenever a widget starts.
 */
#include "dance/bubble/UI_BubbleNotes.h"

#include <array>

#include "engine/scene/Time.h"
#include "engine/ui/pointer/Listener.h"
#include "tests/support/EventsTest.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using Level = eNoteJudgeLevel;

// Milliseconds from the perfect moment, which lie between the windows Bad, Cool, Great, Perfect,
// Great, Cool and Bad. A press 80 ms early falls between -110 and -60 and is Great.
constexpr std::array<float, 8> kBounds{-220, -160, -110, -60, 60, 110, 160, 220};
constexpr float kLead = 1;
constexpr float kBpm = 120;

/// Bubbles made in code, with the parts that their templates give them, judged on a clock that the test moves.
class BubbleWidgetTest : public Testing::EventsTest, public Object {
protected:
    BubbleWidgetTest() { note.RangeList = MakeJudgeRanges(kBounds); }
    // The calibration is shared by all judge ranges, so a test's value must not reach the next
    // test.
    ~BubbleWidgetTest() override { NoteJudgeRange::AdjustOffset() = 0; }

    UI_DoubleNote& MakeDouble() {
        Node& node = Node::Create("pair");
        UI_DoubleNote& widget = node.AddComponent<UI_DoubleNote>();
        widget.trs_note1 = Node::Create("one", node);
        widget.trs_note2 = Node::Create("two", node);
        widget.lblNoteNumb1 = Node::Create("numb", widget.trs_note1).AddComponent<Label>();
        widget.lblNoteNumb2 = Node::Create("numb", widget.trs_note2).AddComponent<Label>();
        widget.tweenscale_note1_circle = Node::Create("circle", widget.trs_note1).AddComponent<ScaleTween>();
        widget.tweenscale_note2_circle = Node::Create("circle", widget.trs_note2).AddComponent<ScaleTween>();
        widget.sp_BtnBG1 = Node::Create("ball", widget.trs_note1).AddComponent<Sprite>();
        widget.sp_BtnBG2 = Node::Create("ball", widget.trs_note2).AddComponent<Sprite>();
        widget.sp_Quan1 = Node::Create("halo", widget.trs_note1).AddComponent<Sprite>();
        widget.sp_Quan2 = Node::Create("halo", widget.trs_note2).AddComponent<Sprite>();
        // The frame comes after the parts are set, so the widget finds them in place in its first
        // update.
        Step();
        return widget;
    }

    template <class Widget>
    Widget& Make() {
        Node& node = Node::Create("bubble");
        Widget& widget = node.AddComponent<Widget>();
        widget.lblNoteNumb = Node::Create("numb", node).AddComponent<Label>();
        widget.tweenScale_circle = Node::Create("circle", node).AddComponent<ScaleTween>();
        widget.sp_Quan = Node::Create("halo", node).AddComponent<Sprite>();
        if constexpr (std::is_same_v<Widget, UI_SlideNote>) {
            widget.trs_back = Node::Create("back", node);
            widget.trs_arrow = Node::Create("arrow", node);
            // The parent's type depends on Widget here, so the compiler needs the word template to
            // read the angle bracket as the start of a type argument.
            widget.sp_BtnBG = Node::Create("ball", widget.trs_back).template AddComponent<Sprite>();
            widget.sp_Arrow = Node::Create("arrowSprite", widget.trs_arrow).template AddComponent<Sprite>();
        } else {
            widget.sp_BtnBG = Node::Create("ball", node).AddComponent<Sprite>();
        }
        if constexpr (std::is_same_v<Widget, UI_LongNote>) {
            widget.sp_Radius = Node::Create("radius", node).AddComponent<Sprite>();
        }
        Step();
        return widget;
    }

    /// Moves the clock to so many seconds from the perfect moment of a note started now.
    void To(float fromPerfect) {
        // With a lead of 1 s, To(-0.2f) ends 0.8 s after the start. The clock cannot go back: a
        // target already passed leaves it where it is.
        const double target = startedAt + kLead + fromPerfect;
        // The world counts a long step as a stall, so the clock is moved a frame at a time.
        while (Time::Now() + kFrame < target) Step();
        // The remainder is at most a frame, give or take rounding, and brings the clock to the
        // target instead of the nearest frame.
        if (target > Time::Now()) world.Step(target - Time::Now());
    }

    void Start(UI_SingleNote& widget) {
        // Must be the moment of StartJudge, as To measures from it.
        startedAt = Time::Now();
        widget.StartJudge(note, kLead, Bind(this, [this](UI_SingleNote&) { ++reports; }));
    }

    BubbleNote note{.Channel = eNoteChannel::Single};
    double startedAt = 0;
    int reports = 0;
};

TEST_F(BubbleWidgetTest, ATapTakesTheLevelOfTheWindowThatHoldsIt) {
    const std::vector<std::pair<float, Level>> cases{
        {-0.2f, Level::Bad}, {-0.13f, Level::Cool},   {-0.08f, Level::Great},
        {0, Level::Perfect}, {0.05f, Level::Perfect}, {0.09f, Level::Great},
        {0.19f, Level::Bad}, {0.3f, Level::Miss},     {-0.5f, Level::Miss}};
    for (const auto& [offset, level] : cases) {
        UI_SingleNote& widget = Make<UI_SingleNote>();
        Start(widget);
        To(offset);
        widget.PressByKey(true);
        EXPECT_EQ(widget.ClickRank(), level) << offset;
        // The second press must neither report again nor reopen the note. The nine cases therefore
        // give nine reports, and the two outside the windows count too, as Miss.
        widget.PressByKey(true);
        EXPECT_TRUE(widget.isJudge);
    }
    EXPECT_EQ(reports, 9) << "every first press reports, and a second one does not";
}

TEST_F(BubbleWidgetTest, TheCalibrationMakesEveryWindowLater) {
    // 50 ms later, the Perfect window runs from -10 to 110 ms. A press at 100 ms, otherwise Great,
    // is now Perfect, and one at -40 ms, otherwise Perfect, is now Great.
    NoteJudgeRange::AdjustOffset() = 0.05f;
    UI_SingleNote& late = Make<UI_SingleNote>();
    Start(late);
    To(0.1f);
    late.PressByKey(true);
    EXPECT_EQ(late.ClickRank(), Level::Perfect);

    UI_SingleNote& early = Make<UI_SingleNote>();
    Start(early);
    To(-0.04f);
    early.PressByKey(true);
    EXPECT_EQ(early.ClickRank(), Level::Great);
}

TEST_F(BubbleWidgetTest, ALeadShorterThanTheEarlyWindowsCutsThemAtTheStart) {
    UI_SingleNote& widget = Make<UI_SingleNote>();
    startedAt = Time::Now();
    widget.StartJudge(note, 0.1f, Bind(this, [this](UI_SingleNote&) { ++reports; }));
    // The press comes about 99 ms before the perfect moment. The Bad and Cool windows would lie
    // before the start altogether, and Great, from -110 ms, is cut to begin with the note.
    world.Step(0.001);
    widget.PressByKey(true);
    EXPECT_EQ(widget.ClickRank(), Level::Great);
}

TEST_F(BubbleWidgetTest, ALongNoteIsPerfectWhenHeldPastItsEndAndMissedWhenLetGoEarly) {
    note.Channel = eNoteChannel::Long;
    note.Duration = 4;  // a beat: half a second
    std::vector<Level> presses;
    const auto start = [&](UI_LongNote& widget) {
        startedAt = Time::Now();
        widget.StartJudge(note, kLead, kBpm,
                          Bind(this, [&](UI_LongNote& held) { presses.push_back(held.PressRank()); }),
                          Bind(this, [this](UI_LongNote&) { ++reports; }));
    };

    UI_LongNote& held = Make<UI_LongNote>();
    start(held);
    To(-0.2f);
    held.PressByKey(true);
    // The hold ends 0.5 s after the perfect moment, so this is 0.2 s past it, and the note ends
    // without being let go.
    To(0.7f);
    EXPECT_TRUE(held.IsEnd());
    EXPECT_EQ(held.FinishRank(), Level::Perfect) << "an early press, and then held to the end";

    UI_LongNote& dropped = Make<UI_LongNote>();
    start(dropped);
    To(0);
    dropped.PressByKey(true);
    // Let go 0.4 s before the end: the finish is a Miss, though the press keeps its own level.
    To(0.1f);
    dropped.PressByKey(false);
    EXPECT_EQ(dropped.FinishRank(), Level::Miss);
    EXPECT_EQ(dropped.PressRank(), Level::Perfect);
    EXPECT_EQ(presses, (std::vector{Level::Bad, Level::Perfect}));
    // The press callback has run for both notes by now, the finish callback only once.
    EXPECT_EQ(reports, 1);
}

TEST_F(BubbleWidgetTest, AHoldRingPressedAtItsEndIsFull) {
    note.Channel = eNoteChannel::Long;
    // A hold without length ends at its perfect moment, so there is no part of it left to fill
    // after the press. The ring must show its full width.
    note.Duration = 0;
    UI_LongNote& widget = Make<UI_LongNote>();
    startedAt = Time::Now();
    widget.StartJudge(note, kLead, kBpm, {}, {});
    To(0.05f);
    widget.PressByKey(true);
    // The width is read after a frame, which gives the ring time to follow the press.
    Step();
    EXPECT_EQ(widget.sp_Radius->Width(), UI_LongNote::maxRadiusWidth);
}

TEST_F(BubbleWidgetTest, ASlideKeepsItsLevelOnlyWhenDraggedAlongItsArrow) {
    note.Channel = eNoteChannel::Slide;
    /// `degrees` is the way of the drag, anticlockwise from up.
    const auto play = [&](float offset, float degrees, bool drags, int32_t arrow = 0) {
        // Set before StartJudge, and it stays on the shared note, so each play sets it again, back
        // to 0 by default.
        note.RotateAngle = arrow;
        UI_SlideNote& widget = Make<UI_SlideNote>();
        startedAt = Time::Now();
        widget.StartJudge(note, kLead, Bind(this, [this](UI_SlideNote&) { ++reports; }));
        To(offset);
        widget.PressByKey(true);
        const float radians = glm::radians(degrees);
        // 0 degrees drags 60 units up, and 90 gives (-60, 0), to the left.
        if (drags) widget.DragByKey(Vec2(-std::sin(radians), std::cos(radians)) * 60.f);
        widget.PressByKey(false);
        return widget.FinishRank();
    };
    // 10 degrees off the arrow still counts as along it, 20 does not. A wrong or missing drag
    // lowers Perfect and Great to Cool, while a Bad stays Bad.
    EXPECT_EQ(play(0, 10, true), Level::Perfect);
    EXPECT_EQ(play(0, 20, true), Level::Cool);
    EXPECT_EQ(play(-0.2f, 90, true), Level::Bad);
    EXPECT_EQ(play(-0.08f, 0, false), Level::Cool) << "let go before the drag";
    EXPECT_EQ(play(-0.5f, 0, true), Level::Miss) << "pressed before its first window";
    EXPECT_EQ(play(0, 90, true, 90), Level::Perfect) << "an arrow turned a quarter points left";
    EXPECT_EQ(play(0, 270, true, 90), Level::Cool);
    EXPECT_EQ(reports, 7);
}

/// Presses the two bubbles of a pair, `gap` seconds apart, the first at `offset` from the perfect moment.
struct Pair {
    float offset;
    float gap;
    Level level;
    /// The second press goes to the first bubble again.
    bool isSameBubble = false;
};

TEST_F(BubbleWidgetTest, APairIsJudgedByItsEarlierPressWhenTheOtherFollowsWithinAFifthOfASecond) {
    note = {.Channel = eNoteChannel::Double, .Position = {-100, 0}, .Position_B = {100, 50}};
    // The assignment above replaces the whole note, and with it the ranges that the fixture's
    // constructor had set.
    note.RangeList = MakeJudgeRanges(kBounds);
    std::vector<Vec2> bursts;
    Events().Subscribe<BubbleShowBoomEventArgs>(
        Bind(this, [&](const BubbleShowBoomEventArgs& e) { bursts.emplace_back(e.PosX, e.PosY); }));
    // In the first case the second press alone would be Bad and in the second case Perfect, yet
    // the earlier press decides. In the third both come after the last window, so the pair is
    // judged, as a Miss. A gap of exactly 0.2 s is already too long.
    const std::vector<Pair> cases{{0, 0.19f, Level::Perfect},
                                  {-0.08f, 0.07f, Level::Great},
                                  {0.3f, 0.1f, Level::Miss},
                                  {0, 0.2f, Level::Miss},
                                  {0, 0.05f, Level::Miss, true}};
    for (const Pair& pair : cases) {
        UI_DoubleNote& widget = MakeDouble();
        std::vector<Level> judged;
        startedAt = Time::Now();
        widget.StartJudge(note, kLead, Bind(this, [&](UI_DoubleNote& w) { judged.push_back(w.ClickRank()); }));
        bursts.clear();
        // Calls the bubble's own press handler, so no pointer has to be placed over it.
        const auto press = [&](Sprite& bubble) { Listener::Of(bubble).onPress(bubble.GetNode(), true); };
        To(pair.offset);
        press(*widget.sp_BtnBG1);
        To(pair.offset + pair.gap);
        press(pair.isSameBubble ? *widget.sp_BtnBG1 : *widget.sp_BtnBG2);
        const bool isPaired = pair.gap < 0.2f && !pair.isSameBubble;
        EXPECT_EQ(judged.size(), isPaired ? 1u : 0u) << pair.offset << " " << pair.gap;
        // An unfinished pair also reads Miss, without having reported; only the count above tells
        // the two apart.
        EXPECT_EQ(widget.ClickRank(), pair.level) << pair.offset << " " << pair.gap;
        const std::vector<Vec2> both{{-100, 0}, {100, 50}};
        EXPECT_EQ(bursts, isPaired ? both : std::vector<Vec2>{}) << "both bursts, for a Miss too";
        // Half a second is past the last window at 0.22 s, so pairs that were never completed must
        // have ended as well.
        To(0.5f);
        EXPECT_TRUE(widget.IsEnd());
    }
}

}  // namespace
