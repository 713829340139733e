/*
 * Drives the widgets of a key-based dance mode by hand and checks how they judge presses, swipes
 * and holds. NoteOn builds a note whose judge ranges lie around one fixed time, Make builds a bare
 * widget with its child sprites, and Init joins the two. From there the tests stand in for the
 * game loop and pass a music time with each press, swipe or update, so the order and times of the
 * calls decide the results.
 */
#include "dance/vos/UI_VOS_Notes.h"

#include <array>

#include "dance/vos/VOSNoteController.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using Level = eNoteJudgeLevel;
using Channel = eVOSChannel;

// Edges of the judge ranges in milliseconds from the perfect time, as NoteOn divides them by 1000.
// With them a press is Perfect at 0, Great at 100, Cool at 120, Bad at -200, and not taken at 220
// on either side.
constexpr std::array<float, 8> kBounds{-220, -160, -110, -60, 60, 110, 160, 220};
/// Seconds of music.
constexpr float kPerfect = 10;

VOSNotePtr NoteOn(Channel channel, eVOSNoteType type = eVOSNoteType::单键) {
    auto note = std::make_shared<VOSNote>(VOSNote{.Beat = 5, .Channel = channel, .Type = type});
    note->PrefectTime = kPerfect;
    note->RangeList = MakeJudgeRanges(kBounds);
    // MakeJudgeRanges gets only offsets, so the times are filled in here: the edges -60 and 60
    // become 9.94 and 10.06 seconds.
    for (NoteJudgeRange& range : note->RangeList) {
        range.StartTime = kPerfect + range.StartBeat / 1000;
        range.EndTime = kPerfect + range.EndBeat / 1000;
    }
    return note;
}

/// Key-channel widgets made in code, with the parts that their templates give them.
class VosWidgetTest : public Testing::WorldTest {
protected:
    // The optional parts sit in `if constexpr` because only some widget types have those members.
    // A branch not taken is not instantiated, so UI_VOS_Single builds here without an spDNote.
    template <class Widget>
    Widget& Make() {
        Node& node = Node::Create("note");
        Widget& widget = node.AddComponent<Widget>();
        widget.spNote = Node::Create("face", node).AddComponent<Sprite>();
        if constexpr (std::is_same_v<Widget, UI_VOS_Double>) {
            widget.spDNote = Node::Create("face2", node).AddComponent<Sprite>();
        }
        if constexpr (std::is_same_v<Widget, UI_VOS_Slider>) {
            widget.sliderLeft = Node::Create("left", node).AddComponent<Sprite>();
            widget.sliderRight = Node::Create("right", node).AddComponent<Sprite>();
        }
        if constexpr (std::is_same_v<Widget, UI_VOS_Long> || std::is_same_v<Widget, UI_VOS_Note>) {
            widget.linePath = Node::Create("line", node);
        }
        if constexpr (std::is_same_v<Widget, UI_VOS_Note>) {
            widget.spLeftLine = Node::Create("leftLine", node).AddComponent<Sprite>();
            widget.spRightLine = Node::Create("rightLine", node).AddComponent<Sprite>();
        }
        return widget;
    }
};

TEST_F(VosWidgetTest, ATapIsJudgedInsideItsSpanOnlyAndOnItsOwnKey) {
    // The first row spells out std::tuple to fix the element type for the brace lists after it.
    // The rows at 0.22 lie right on the outer edges, which are thus outside the span; the last row
    // fails by its channel alone.
    for (const auto& [time, channel, judged, level] : {std::tuple(kPerfect, Channel::A, true, Level::Perfect),
                                                       {kPerfect + 0.1f, Channel::A, true, Level::Great},
                                                       {kPerfect - 0.2f, Channel::A, true, Level::Bad},
                                                       {kPerfect - 0.22f, Channel::A, false, Level::Miss},
                                                       {kPerfect + 0.22f, Channel::A, false, Level::Miss},
                                                       {kPerfect, Channel::B, false, Level::Miss}}) {
        UI_VOS_Single& widget = Make<UI_VOS_Single>();
        widget.Init(NoteOn(Channel::A), 10);
        EXPECT_FALSE(widget.CheckPressRange(false, channel, time)) << "a release is never taken";
        EXPECT_EQ(widget.CheckPressRange(true, channel, time), judged) << time;
        EXPECT_EQ(widget.judgeLevel, level) << time;
        EXPECT_EQ(widget.IsCheck, judged);
    }
}

TEST_F(VosWidgetTest, ADoubleNeedsItsTwoKeysWithinAFractionOfASecond) {
    UI_VOS_Double& pair = Make<UI_VOS_Double>();
    VOSNotePtr note = NoteOn(Channel::A);
    note->doubleNoteType = eVOSDoubleType::Head;
    note->doubleOtherChannel = Channel::C;
    pair.Init(note, 10);
    // One key alone, twice, plays nothing; a first press that was cleared counts for nothing either.
    EXPECT_FALSE(pair.CheckPressRange(true, Channel::A, kPerfect - 0.1f));
    EXPECT_FALSE(pair.CheckPressRange(true, Channel::A, kPerfect - 0.05f));
    // C comes 0.149 seconds after A's second press but 0.199 after its first, so a repeated key
    // must restart the wait, whose limit lies between 0.149 and 0.151. Great fits C's own lateness
    // of 0.099; A's press at -0.05 alone would be Perfect.
    EXPECT_TRUE(pair.CheckPressRange(true, Channel::C, kPerfect + 0.099f));
    EXPECT_EQ(pair.judgeLevel, Level::Great);

    pair.Clear();
    pair.Init(note, 10);
    EXPECT_FALSE(pair.CheckPressRange(true, Channel::C, kPerfect));
    EXPECT_FALSE(pair.CheckPressRange(true, Channel::A, kPerfect + 0.151f)) << "too late: a new first press";
    // Pairs with the A press 0.009 seconds earlier, which shows that the late A replaced C as the
    // first press.
    EXPECT_TRUE(pair.CheckPressRange(true, Channel::C, kPerfect + 0.16f));

    pair.Clear();
    pair.Init(note, 10);
    EXPECT_FALSE(pair.CheckPressRange(true, Channel::A, kPerfect)) << "the first press after a clear";
    EXPECT_FALSE(pair.IsCheck);
}

// The press sets the level and the swipe only confirms it: a press 0.12 late gives Cool even when
// the swipe comes at 0.419, long after the span ended at 0.22. The swipe must follow by less than
// 0.3 seconds, so 0.299 counts and 0.3 does not.
TEST_F(VosWidgetTest, ASlideIsJudgedByItsPressWhenTheSwipeFollowsInTime) {
    for (const auto& [delay, direction, judged, level] : {std::tuple(0.299f, eVOSSliderDir::右, true, Level::Cool),
                                                          {0.3f, eVOSSliderDir::右, false, Level::Miss},
                                                          {0.1f, eVOSSliderDir::左, false, Level::Miss}}) {
        UI_VOS_Slider& slide = Make<UI_VOS_Slider>();
        VOSNotePtr note = NoteOn(Channel::B, eVOSNoteType::滑键);
        note->SliderDir = eVOSSliderDir::右;
        slide.Init(note, 10);
        EXPECT_FALSE(slide.CheckSliderOnDrag(Channel::B, kPerfect, direction)) << "no press yet";
        EXPECT_FALSE(slide.CheckPressRange(true, Channel::B, kPerfect + 0.12f)) << "a press alone finishes nothing";
        EXPECT_EQ(slide.CheckSliderOnDrag(Channel::B, kPerfect + 0.12f + delay, direction), judged);
        EXPECT_EQ(slide.judgeLevel, level);
        // A wrong way leaves it live; a late swipe ends it as a miss.
        EXPECT_EQ(slide.IsCheck, direction == eVOSSliderDir::右);
    }
}

TEST_F(VosWidgetTest, ALongNoteNeverPressedIsBrokenWhenItsSpanEnds) {
    UI_VOS_Long& start = Make<UI_VOS_Long>();
    VOSNotePtr head = NoteOn(Channel::D, eVOSNoteType::长键);
    head->longNoteType = eVOSLongType::Start;
    start.Init(head, 10);
    const std::map<Channel, VosBtnChannel> keys{{Channel::D, {.channel = Channel::D}}};
    // The span ends at 10.22, so at 10.1 an unpressed key is not yet a miss, while the update at
    // 10.23 is past the end.
    start.LongNoteCheckUpdate(kPerfect + 0.1f, keys);
    EXPECT_FALSE(start.IsCheck);
    start.LongNoteCheckUpdate(kPerfect + 0.23f, keys);
    EXPECT_TRUE(start.IsCheck);
    EXPECT_TRUE(start.IsMiss);
}

/// A point of a long note goes on with what its start last did, even once that start has gone back to the pool and
/// been taken for another note.
TEST_F(VosWidgetTest, ALongPointKeepsItsStartsLastStateAfterTheStartIsReused) {
    UI_VOS_Long& start = Make<UI_VOS_Long>();
    VOSNotePtr head = NoteOn(Channel::A, eVOSNoteType::长键);
    head->longNoteType = eVOSLongType::Start;
    head->startNote = "first";
    start.Init(head, 10);
    UI_VOS_Note& point = Make<UI_VOS_Note>();
    VOSNotePtr drag = NoteOn(Channel::A, eVOSNoteType::长键);
    drag->longNoteType = eVOSLongType::Drag;
    drag->startNote = "first";
    drag->PrefectTime = kPerfect + 1;
    point.Init(drag, 8);
    start.InitLongLine(drag, drag);
    point.InitLongLine(nullptr, nullptr, start);

    start.judgeLevel = Level::Perfect;
    start.IsCheck = true;
    // The start is updated before the point, so that IsHold is already set when the point looks at
    // its start. The point's update at 10.5 is its last one while the start still belongs to this
    // note.
    start.UpdateNote(kPerfect + 0.5f, 1.6f);
    ASSERT_TRUE(start.IsHold);
    point.UpdateNote(kPerfect + 0.5f, 1.6f);

    start.GetNode().SetActive(false);
    start.Clear();
    VOSNotePtr other = NoteOn(Channel::C, eVOSNoteType::长键);
    other->longNoteType = eVOSLongType::Start;
    other->startNote = "second";
    start.Init(other, 6);
    // Marks the reused widget as missed, so that a point reading it live would find a broken note
    // instead of a held one.
    start.IsCheck = start.IsMiss = true;

    // Held when last seen, so the point vanishes as it passes the keys, whatever the reused widget now holds.
    point.UpdateNote(kPerfect + 1.05f, 1.6f);
    EXPECT_FALSE(point.spNote->GetNode().IsActiveSelf());
}

TEST_F(VosWidgetTest, ColumnsAndBirthPointsOutsideTheKeysLieInTheMiddle) {
    EXPECT_FLOAT_EQ(VOSDef::GetTargetX(Channel::A), -1.5f * VOSDef::BtnDistance());
    EXPECT_FLOAT_EQ(VOSDef::GetTargetX(Channel::Type), 0);
    // Without a birth point the whole position is zero, height and depth included, not just the
    // column.
    EXPECT_EQ(VOSDef::GetStartPos(eVOSStartPos::None), Vec3(0));
    EXPECT_EQ(VOSDef::GetStartPos(eVOSStartPos::出生点4),
              Vec3(1.5f * VOSDef::BtnDistance(), VOSDef::NoteHight() + VOSDef::BtnPosY(), VOSDef::NoteMoveZDistance()));
}

}  // namespace
