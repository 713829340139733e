/*
 * Plays small layouts through an ActionRunner and checks what they do to one node, "a", as frames
 * are stepped by hand. The fixture writes the layout as JSON, instantiates it and counts the
 * runner's finished events; the tests then run, pause, stop or hide the runner and read the node's
 * position, alpha and angle. Frames last a sixtieth of a second, so 6 of them are 0.1 s. The later
 * tests cover individual tweens and clip actions, faulty layouts and editing the tree of entries.
 */
#include "ui/animation/ActionRunner.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/reflect/ReadJson.h"
#include "engine/ui/Widget.h"
#include "tests/support/WorldTest.h"
#include "ui/animation/ClipActions.h"

namespace UIAnimation::Actions {
namespace {

using Status = ActionRunner::RunnerStatus;
using testing::ElementsAre;

class ActionRunners : public Testing::WorldTest {
protected:
    // `Run` takes a step at once, by the length of the last frame.
    ActionRunners() { Step(); }

    /// A runner with these fields, above a node "a" with a widget and those actions. Every clip that an action names
    /// lasts half a second and moves "a" from x = 0 to 100.
    void Load(std::string_view fields, std::string_view actions) {
        // The text goes through fmt, so doubled braces become single ones in the JSON. `fields`
        // lands inside the runner's component and `actions` beside the Widget on "a", so neither
        // may be empty or end with a comma.
        const std::string json = fmt::format(R"({{"name": "Window", "components": [{{"type": "ActionRunner", {}}}],
            "children": [{{"name": "a", "components": [{{"type": "Widget"}}, {}]}}]}})",
                                             fields, actions);
        const auto findClip = [](std::string_view name, const std::type_info&) {
            auto clip = std::make_shared<Clip>();
            clip->SetName(std::string(name));
            clip->length = 0.5f;
            clip->tracks.push_back({.times = {0, 0.5f}, .values = {Vec4(0), Vec4(100, 0, 0, 0)}});
            return clip;
        };
        runner = Template::FromJson(ParseJson(json), findClip)->Instantiate().GetComponent<ActionRunner>();
        node = runner->GetNode().Find("a");
        // Counts finishes for every test. It is added before any handler that a test adds itself.
        runner->OnFinishedAllActionsEvent.Add(Bind(runner.Get(), [this] { ++finishes; }));
    }

    // Loads a single action as the only step. Its type is read out of its own JSON to form the
    // reference, as in "a:CallbackAction", so the action must have a "type".
    void LoadOne(std::string_view action) {
        const std::string type = ParseJson(action)["type"];
        Load(fmt::format(R"("steps": [{{"play": ["a:{}"]}}])", type), action);
    }

    /// A slide of 0.2 s beside a sequence of two turns of 0.3 s, and then a fade of 0.1 s.
    void LoadShow(std::string_view more = "") {
        // `more` goes in front of "steps" and so must end with its own comma. "#2" picks the
        // second action of that type on the node, here the turn by 30 degrees.
        Load(fmt::format(R"({} "steps": [
                {{"play": ["a:TweenTransformMoveTo"], "sequences": [[{{"play": ["a:TweenTransformRotationBy"]}},
                                                                    {{"play": ["a:TweenTransformRotationBy#2"]}}]]}},
                {{"play": ["a:TweenAlphaTo"]}}])",
                         more),
             R"({"type": "TweenTransformMoveTo", "toPosition": [100, 0, 0], "durationSeconds": 0.2},
                {"type": "TweenTransformRotationBy", "deltaVec3": [0, 0, 10], "durationSeconds": 0.3},
                {"type": "TweenTransformRotationBy", "deltaVec3": [0, 0, 30], "durationSeconds": 0.3},
                {"type": "TweenAlphaTo", "toAlpha": 0, "durationSeconds": 0.1})");
    }

    float X() const { return node->LocalPosition().x; }
    float Alpha() const { return node->GetComponent<Widget>()->Alpha(); }

    Handle<ActionRunner> runner;
    Handle<Node> node;
    // Load does not set this back to 0, so a test that loads several layouts counts the finishes
    // of all of them together.
    int finishes = 0;
};

TEST_F(ActionRunners, ABlockWaitsForItsSequencesOnEveryRun) {
    LoadShow();
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(runner->Run());
        // At 0.5 s the slide of 0.2 s is over, but the two turns need 0.3 + 0.3 = 0.6 s, so the
        // fade must not have begun. It runs from about 0.6 to 0.7 s and is over by the next check
        // at 0.8 s.
        StepSeconds(0.5);
        EXPECT_EQ(X(), 100);
        EXPECT_EQ(Alpha(), 1) << "the fade began before the second turn had ended";
        StepSeconds(0.3);
        EXPECT_EQ(Alpha(), 0);
        // The turns are relative and add up over the runs: 10 + 30 = 40 degrees after the first,
        // 80 after the second.
        EXPECT_NEAR(node->LocalEuler().z, 40 * run, 0.01);
        EXPECT_EQ(finishes, run);
        EXPECT_EQ(runner->Status(), Status::Stop);
        // The fade left alpha at 0, which would fail the check for 1 in the next run.
        node->GetComponent<Widget>()->SetAlpha(1);
    }
}

TEST_F(ActionRunners, PauseHoldsAbortLeavesAndStopResets) {
    LoadShow();
    runner->Run();
    // Six frames are 0.1 s, half of the slide of 0.2 s, hence x = 50. The 30 frames after the
    // pause must add nothing.
    Step(6);
    runner->Pause();
    Step(30);
    EXPECT_NEAR(X(), 50, 0.01);
    // Run after Pause goes on from where it was: 6 + 3 frames of the slide's 12 give 75, where a
    // fresh start would give 25.
    runner->Run();
    Step(3);
    // Abort keeps the value reached and raises the finished event; the Stop below puts x back to 0
    // without raising it a second time.
    runner->Abort();
    Step(30);
    EXPECT_NEAR(X(), 75, 0.01);
    EXPECT_EQ(finishes, 1);
    runner->Stop();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(ActionRunners, ARunnerThatWasHiddenMidRunPlaysAgain) {
    LoadShow();
    runner->Run();
    Step(3);
    runner->GetNode().SetActive(false);
    // A runner on an inactive node refuses to run and says so by returning false. The interrupted
    // run must not block the next one once the node is active again.
    EXPECT_FALSE(runner->Run());
    runner->GetNode().SetActive(true);
    runner->Run();
    StepSeconds(1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(ActionRunners, FastForwardEndsEvenTheActionsWhoseTurnHasNotCome) {
    LoadShow(R"("fastforwardOnDisable": true,)");
    runner->Run();
    // No frame is stepped after Run, so hiding the node must itself bring all actions to their
    // ends, including the fade, which waits for the block before it.
    runner->GetNode().SetActive(false);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Alpha(), 0);
    // A loose bound: it asks that a turn has been applied, not that both add up to 40.
    EXPECT_GT(node->LocalEuler().z, 9);
    EXPECT_EQ(finishes, 1);
}

TEST_F(ActionRunners, ACallbackInALayoutCanStopItsOwnRunner) {
    // The delay of 0.04 s is 2.4 frames: after 2 frames the runner still plays, after 7 it has
    // been stopped by its own action. The move by 5 in the next step must then leave no trace.
    Load(R"("steps": [{"play": ["a:CallbackAction"]}, {"play": ["a:TweenTransformMoveBy"]}])",
         R"({"type": "CallbackAction", "callback": "Stop", "delaySeconds": 0.04},
            {"type": "TweenTransformMoveBy", "deltaVec3": [5, 0, 0]})");
    runner->Run();
    Step(2);
    EXPECT_EQ(runner->Status(), Status::Play);
    Step(5);
    EXPECT_EQ(runner->Status(), Status::Stop);
    EXPECT_EQ(X(), 0);
}

TEST_F(ActionRunners, TheFinishedEventComesBeforeTheEndValueAndMayRestartOrDestroy) {
    // 0.21 s is 12.6 frames, so the end falls between two frames and alpha is still above 0 when
    // the event comes.
    LoadOne(R"({"type": "TweenWidgetAlphaTo", "toAlpha": 0, "durationSeconds": 0.21})");
    runner->OnFinishedAllActionsEvent.Add(Bind(runner.Get(), [this] {
        EXPECT_GT(Alpha(), 0);
        // Destroying the runner from within its own event must be allowed, and the handle then
        // reads as false.
        if (finishes == 3) return runner->GetNode().Destroy();
        runner->Run();
    }));
    runner->Run();
    // A run takes about 13 frames, so 35 frames hold two ends and not a third. Two routines
    // stepping one tween would reach the ends in about half the time.
    Step(35);
    EXPECT_EQ(finishes, 2) << "a restart must not leave two routines stepping the tween";
    Step(30);
    EXPECT_FALSE(runner);
}

TEST_F(ActionRunners, ALoopingBlockStartsOverAndAStoredTreePlays) {
    // Here the tree is given as stored, with ids linking parent and child, instead of being built
    // from "steps".
    Load(R"("entryContainer": {"entryDict": {"keys": [0, 1], "values": [
            {"id": 0, "entryType": "ParallelBlock", "entryWrapMode": "Loop", "childEntryIds": [1]},
            {"id": 1, "parentId": 0, "primaryAction": "a"}]}})",
         R"({"type": "TweenTransformMoveBy", "deltaVec3": [10, 0, 0], "durationSeconds": 0.11})");
    runner->Run();
    StepSeconds(1);
    // A pass of 0.11 s takes about 7 frames, so one second leaves room for at least 6. Each adds
    // 10 to x, and the tolerance of 10 allows for the pass still under way.
    EXPECT_GE(finishes, 6);
    EXPECT_NEAR(X(), 10 * finishes, 10);
}

TEST_F(ActionRunners, TweensReachTheirMiddlesEndsAndBeginnings) {
    // `action` is the text that follows "type": in the JSON, so it begins with the quoted type
    // name and may go on with more fields. `read` gives the value that the tween changes.
    struct Case {
        const char* action;
        std::function<float()> read;
        float middle, end, afterReset;
    };
    const auto x = [this] { return X(); };
    const auto scale = [this] { return node->LocalScale().x; };
    const auto width = [this] { return node->GetComponent<Widget>()->Width(); };
    const auto left = [this] { return node->GetComponent<Widget>()->WorldCorners()[0].x; };
    // Alpha by -2 has its end held at 0, so the middle is 0.5. The size's middle, 35.5, drops its
    // half. The rotation to 350 goes the long way, through 175. With its pivot on the right edge
    // at x = 50, a width of 100 scaled by 2 has its left edge at 50 - 200 = -150. The quadratic
    // curve's middle is 20 / 2 + 8 / 4 = 12; the cubic's is 16 * 3 / 8 + 8 / 8 = 7, its second
    // control point counting as 0. The clip is squeezed into 0.2 s and played backwards.
    const Case cases[] = {
        {R"("TweenAlphaBy", "deltaAlpha": -2)", [this] { return Alpha(); }, 0.5f, 0, 1},
        {R"("TweenSpriteSizeTo", "fromWidthAndHeight": [10, 4], "toWidthAndHeight": [61, 4])", width, 35, 61, 100},
        {R"("TweenTransformMoveBy", "deltaVec3": [8, 0, 0])", x, 4, 8, 8},
        {R"("TweenTransformRotationTo", "toRotation": [0, 0, 350])", [this] { return node->LocalEuler().z; }, 175, 350,
         0},
        {R"("TweenTransformScaleBy", "deltaScaleX": 2)", scale, 2, 3, 3},
        {R"("TweenTransformScaleTo", "toScaleX": 3, "pivot": [1, 0])", left, -150, -250, -50},
        {R"("TweenRealLocalScaleTo", "toScaleX": 3)", scale, 2, 3, 1},
        {R"("TweenQuadraticBezier", "endPosition": [8, 0, 0], "controlPosition": [20, 0, 0])", x, 12, 8, 0},
        {R"("TweenCubicBezier", "endPosition": [8, 0, 0], "controlPosition1": [16, 0, 0])", x, 7, 8, 0},
        {R"("TweenLegacyAnimation", "clip": "slide", "speed": -1)", x, 50, 0, 100},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.action);
        LoadOne(fmt::format(R"({{"type": {}, "durationSeconds": 0.2}})", each.action));
        runner->Run();
        // Six of the 12 frames reach the middle; eight more go past the end, where the value must
        // hold. Stop then undoes some tweens, while the transform's relative moves and scales
        // stay.
        Step(6);
        EXPECT_NEAR(each.read(), each.middle, 0.01);
        Step(8);
        EXPECT_NEAR(each.read(), each.end, 0.01);
        runner->Stop();
        EXPECT_NEAR(each.read(), each.afterReset, 0.01);
    }
}

TEST_F(ActionRunners, WrappingTweensNeverFinish) {
    // 75 frames are 1.25 s of a tween of 1 s. A quarter into its second pass, PingPong is on its
    // way back at 75 and Loop is at 25 again. Even FastForward raises no finished event for them.
    for (const auto& [mode, expected] : {std::pair{"PingPong", 75}, {"Loop", 25}}) {
        LoadOne(fmt::format(R"({{"type": "TweenTransformMoveTo", "toPosition": [100, 0, 0], "durationSeconds": 1,
                                 "wrapMode": "{}"}})",
                            mode));
        runner->Run();
        Step(75);
        EXPECT_NEAR(X(), expected, 0.01);
        runner->FastForward();
        EXPECT_EQ(finishes, 0);
    }
}

TEST_F(ActionRunners, ClipActionsFinishOnTimeOnEveryRun) {
    // The seconds are when the action ends. A delay of 0.8 s outlasts the clip's 0.5 s and is not
    // added to it; in the sequence, the first member's 0.2 s and a clip's 0.5 s make 0.7 s.
    const std::pair<const char*, double> cases[] = {
        {R"({"type": "LegacyAnimationAction", "clip": "slide"})", 0.5},
        {R"({"type": "LegacyAnimationAction", "clip": "slide", "delaySeconds": 0.8})", 0.8},
        {R"({"type": "LegacyAnimationSequenceAction", "members": [["one", 0.2], ["two", 0.1]]})", 0.7},
    };
    for (const auto& [action, seconds] : cases) {
        SCOPED_TRACE(action);
        LoadOne(action);
        for (int run = 0; run < 2; ++run) {
            runner->Run();
            // Checks 0.1 s before and 0.1 s after the expected end, which leaves room for rounding
            // to frames.
            StepSeconds(seconds - 0.1);
            EXPECT_EQ(runner->Status(), Status::Play);
            StepSeconds(0.2);
            EXPECT_EQ(runner->Status(), Status::Stop);
            EXPECT_EQ(X(), 100);
        }
    }
}

TEST_F(ActionRunners, MistakesInALayoutAreNamedAndLeaveTheRunnerStopped) {
    // A missing clip or uneven lists are logged while loading, an empty sequence throws only from
    // Run, and a reference to a second action that isn't there throws from Load.
    LoadOne(R"({"type": "LegacyAnimationAction"})");
    EXPECT_TRUE(log.TakeError("No LegacyAnimation is assigned for LegacyAnimationAction"));

    LoadOne(R"({"type": "LegacyAnimationSequenceAction"})");
    EXPECT_THROW(runner->Run(), Error);
    EXPECT_EQ(runner->Status(), Status::Stop);

    Load(R"("entryContainer": {"entryDict": {"keys": [0]}})", R"({"type": "CallbackAction"})");
    EXPECT_TRUE(log.TakeError("The count of keys doesn't match that of values"));
    EXPECT_FALSE(runner->Run());

    EXPECT_THROW(Load(R"("steps": [{"play": ["a:CallbackAction#2"]}])", R"({"type": "CallbackAction"})"), Error);
}

TEST_F(ActionRunners, RemovingAnEntryClosesTheGap) {
    LoadShow();  // the block 0 holds 1 and the sequence 2, 3, and is followed by 4
    ActionEntryContainer& tree = runner->entryContainer;
    const auto visit = [&] {
        std::vector<int> ids;
        runner->TraverseFromEntry(*tree.RootEntry(), [&](const ActionEntry& entry) { ids.push_back(entry.id); });
        return ids;
    };
    EXPECT_THAT(visit(), ElementsAre(0, 1, 3, 2, 4));
    tree.RemoveEntry(*tree.GetEntry(2));
    EXPECT_THAT(visit(), ElementsAre(0, 1, 3, 4));
    // Removing the root takes its remaining children 1 and 3 along, and 4, which followed it,
    // becomes the root. The last check shows that 4 accepts no children.
    tree.RemoveEntry(*tree.RootEntry());
    EXPECT_THAT(visit(), ElementsAre(4));
    EXPECT_EQ(tree.EntryDict().Count(), 1);
    EXPECT_THROW(tree.InsertChildEntryTo({}, *tree.RootEntry()), Error);
}

}  // namespace
}  // namespace UIAnimation::Actions
