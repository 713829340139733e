/*
 * Pins down when objects, callbacks, routines and services begin and end, and in what order. Many
 * tests put a Tracer on a node, whose lifecycle methods write into one trace that the test
 * compares entry by entry; others work directly on block pools, lifespans, services, timers and
 * callback lists. Destroying an owner takes effect at once for its handles, callbacks and
 * routines, while the code that is running in it can still read it.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/base/BlockPool.h"
#include "engine/base/Service.h"
#include "engine/scene/Metronome.h"
#include "engine/scene/Time.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Tracer : public Component {
public:
    // Only a reference is kept, so the trace must outlive the tracer, down to its last note in
    // OnDestroy.
    explicit Tracer(Trace& trace) : m_trace(trace) {}

    // Reads the name from the node, so a note made after Destroy also shows that the node can
    // still be reached.
    void Note(const std::string& step) { m_trace.push_back(GetNode().Name() + " " + step); }

    void DestroyOwnNode() {
        GetNode().Destroy();
        Note("still readable");
    }

    // The owner goes between the two waits; a "resumed" in the trace would mean that the routine
    // outlived it.
    Routine DestroyInside() {
        co_await NextFrame();
        DestroyOwnNode();
        co_await NextFrame();
        Note("resumed");
    }

    Routine NoteAfter(double seconds) {
        co_await Seconds(seconds);
        Note("waited");
    }

    Action<> onUpdate;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { onUpdate(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace& m_trace;
};

class Lifetime : public Testing::WorldTest {
protected:
    // The scene is cleared while the trace still exists. Left to the base's destructor, the
    // tracers' last notes would go into a member that is already gone.
    ~Lifetime() override { world.ClearScene(); }

    // The step lets the create, enable and first-frame notes happen, and clearing drops them
    // together with those of earlier tracers, so a test sees only what follows.
    Tracer& Started(const std::string& name) {
        Tracer& tracer = Node::Create(name).AddComponent<Tracer>(trace);
        Step();
        trace.clear();
        return tracer;
    }

    Trace trace;
};

TEST_F(Lifetime, ATreeCreatesChildrenFirstAndEnablesParentsFirst) {
    Node& parent = Node::Create("p");
    // While the parent is inactive, adding components calls nothing, so one SetActive brings up
    // the whole tree and shows its order.
    parent.SetActive(false);
    parent.AddComponent<Tracer>(trace);
    Node::Create("c", parent).AddComponent<Tracer>(trace);
    EXPECT_TRUE(trace.empty());

    parent.SetActive(true);
    Step();
    parent.Destroy();
    EXPECT_THAT(trace, ElementsAre("c create", "p create", "p enable", "c enable", "p first", "c first", "p disable",
                                   "p destroy", "c disable", "c destroy"));
}

// A move reaches every descendant, also where some of them had their places read since an earlier move and some not.
TEST_F(Lifetime, AMoveCarriesTheWholeTreeWhicheverPlacesWereReadSinceTheLastOne) {
    Node& root = Node::Create("root");
    std::map<std::string, Node*> nodes{{"root", &root}};
    // Parents stand before their children, as nodes.at throws for a name that has not been added
    // yet.
    for (const auto& [name, parent] : std::initializer_list<std::pair<std::string, std::string>>{
             {"a", "root"}, {"a1", "a"}, {"a2", "a1"}, {"b", "root"}, {"b1", "b"}, {"b2", "b"}, {"b21", "b2"}}) {
        nodes[name] = &Node::Create(name, *nodes.at(parent));
    }
    // The sum of the local places up the tree, which the world's places must agree with.
    const auto expected = [](const Node& node) {
        Vec3 sum = node.LocalPosition();
        // A plain sum is enough because no node here is turned or scaled.
        for (Handle<Node> up = node.Parent(); up; up = up->Parent()) sum += up->LocalPosition();
        return sum;
    };
    const auto nudge = [&](const std::string& name) {
        Node& node = *nodes.at(name);
        node.SetLocalPosition(node.LocalPosition() + Vec3(1, 2, 0));
    };
    const struct {
        std::string firstMoved;
        std::vector<std::string> read;
        std::string moved;
    } kCases[] = {
        {"root", {}, "root"}, {"a", {"a2"}, "root"}, {"b", {"b1"}, "root"},           {"root", {"a1", "b21"}, "a"},
        {"b2", {"b21"}, "b"}, {"a1", {"a"}, "root"}, {"root", {"b1", "b21"}, "root"}, {"a2", {"a2", "b2"}, "a1"},
    };
    // Nudges add up from case to case. In the second case a moves, a2 is read and then root moves,
    // so a2 must show both moves though it was read between them.
    for (const auto& [firstMoved, read, moved] : kCases) {
        nudge(firstMoved);
        // Read for the effect alone: the cases differ in which places were asked for between the
        // two moves.
        for (const std::string& name : read) nodes.at(name)->Position();
        nudge(moved);
        for (const auto& [name, node] : nodes) {
            EXPECT_EQ(node->Position(), expected(*node)) << name << ", after " << firstMoved << " and " << moved;
        }
    }
}

// Routines' frames come from it, so that starting one in mid-game allocates nothing once it is warm.
TEST(BlockPool, HandsBackABlockOfTheSameSizeAndLeavesLargeOnesToTheHeap) {
    void* first = TakeBlock(100);
    GiveBackBlock(first, 100);
    EXPECT_EQ(TakeBlock(120), first) << "within one size class";
    void* other = TakeBlock(100);
    EXPECT_NE(other, first);
    GiveBackBlock(other, 100);
    // Given back with 120, the size it was last taken with, not the 100 of its first use.
    GiveBackBlock(first, 120);

    void* large = TakeBlock(1 << 20);
    // Writing the last byte shows that the block has its full length.
    static_cast<char*>(large)[(1 << 20) - 1] = 1;
    GiveBackBlock(large, 1 << 20);
}

/// Switches another node on as it is enabled.
class Switcher : public Component {
public:
    Handle<Node> target;

private:
    void OnEnable() override { target->SetActive(true); }
};

TEST_F(Lifetime, AComponentMaySwitchOtherNodesOnWhileItIsEnabled) {
    Node& other = Node::Create("o");
    other.SetActive(false);
    other.AddComponent<Tracer>(trace);
    Node::Create("oc", other).AddComponent<Tracer>(trace);
    Node& parent = Node::Create("p");
    parent.SetActive(false);
    // The Switcher is added before the Tracer and so is enabled first: everything that happens to
    // "o" and "oc" falls between "p create" and "p enable".
    parent.AddComponent<Switcher>().target = other;
    parent.AddComponent<Tracer>(trace);
    Node::Create("c", parent).AddComponent<Tracer>(trace);

    parent.SetActive(true);
    EXPECT_THAT(trace, ElementsAre("c create", "p create", "oc create", "o create", "o enable", "oc enable", "p enable",
                                   "c enable"));
    // The lists of that change are empty again for the next.
    trace.clear();
    parent.SetActive(false);
    EXPECT_THAT(trace, ElementsAre("p disable", "c disable"));
}

TEST_F(Lifetime, AnOwnerMayDestroyItselfInsideItsOwnHandler) {
    Tracer& tracer = Started("t");
    const Handle<Tracer> handle = tracer;
    CallbackList<> handlers;
    handlers.Add(Bind(&tracer, &Tracer::DestroyOwnNode));
    // Bound to the same owner, so it is skipped once the first handler has destroyed that owner,
    // though the delivery is already under way.
    handlers.Add(Bind(&tracer, [&] { tracer.Note("second handler"); }));
    handlers();

    EXPECT_THAT(trace, ElementsAre("t disable", "t destroy", "t still readable"));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Note("dead"), Error);
}

TEST_F(Lifetime, AnOwnerMayDestroyItselfInsideItsOwnRoutine) {
    Tracer& tracer = Started("t");
    const RoutineHandle routine = tracer.StartRoutine(tracer.DestroyInside());
    // Three frames are enough to pass both waits, so a missing "resumed" means that the routine
    // was ended, not that it is late.
    Step(3);
    EXPECT_THAT(trace, ElementsAre("t disable", "t destroy", "t still readable"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Lifetime, ACompletionMayDestroyItsOwnerAndTheCallbackItself) {
    struct Load : Object {
        Action<> completion;
    };
    Owned<Load> load = MakeOwned<Load>();
    // The text is too long for a string's usual inline buffer. Pushing it after the owner is reset
    // and the callback is set to null shows that the running callable and its captures are kept
    // until it returns.
    load->completion = Bind(load.get(), [&, self = load.get(), text = std::string(64, 'x')] {
        load.reset();
        self->completion = nullptr;
        trace.push_back(text);
    });
    load->completion();
    Step();
    EXPECT_THAT(trace, ElementsAre(std::string(64, 'x')));
}

// A coroutine moves its by-value parameters into its own frame, so inner is still there when the
// body runs after the caller's temporary has gone.
Routine AwaitThenNote(Routine inner, Trace* trace) {
    co_await std::move(inner);
    trace->push_back("outer goes on");
}

TEST_F(Lifetime, ARoutineOnAnotherHostEndsWithItsObjectAndItsCallerGoesOn) {
    Tracer& host = Started("host");
    Tracer& tracer = Started("t");
    host.StartRoutine(AwaitThenNote(tracer.NoteAfter(1), &trace));
    // Ends the inner routine in the middle of its wait: "t waited" never comes, but the outer
    // routine on the other host is let go on.
    tracer.Destroy();
    trace.clear();
    StepSeconds(2);
    EXPECT_THAT(trace, ElementsAre("outer goes on"));
}

TEST_F(Lifetime, DeactivationStopsRoutinesButNotDelayedCalls) {
    Tracer& tracer = Started("t");
    tracer.StartRoutine(tracer.NoteAfter(1));
    CallAfter(1, Bind(&tracer, [&] { tracer.Note("called"); }));
    tracer.GetNode().SetActive(false);
    StepSeconds(1);
    // Both were due after one second. The routine needed its node to stay active, the delayed call
    // only needed its object to live.
    EXPECT_THAT(trace, ElementsAre("t disable", "t called"));
}

TEST_F(Lifetime, GameTimeIsScaledAndRepeatingCallsKeepTheirRhythm) {
    int calls = 0;
    Time::SetScale(0.5f);
    // At half speed 22 seconds are 11 of game time, and 11 / 0.11 = 100 calls. Counting each
    // interval from the frame that made the last call could lose part of a frame every time and
    // fall short.
    RoutineHandle repeating = CallRepeating(0.11, 0.11, Unowned([&] { ++calls; }));
    StepSeconds(22);
    EXPECT_EQ(calls, 100);
    repeating.Stop();
    StepSeconds(1);
    EXPECT_EQ(calls, 100);
}

TEST_F(Lifetime, AMetronomePolledByAnUpdateBeatsAtOnceAndKeepsTheRhythmOfARepeatingCall) {
    Metronome clock;
    int beats = 0;
    Tracer& tracer = Started("clock");
    tracer.onUpdate = Bind(&tracer, [&] { beats += clock.Tick(); });
    clock.Start(0, 1);
    // A delay of 0 makes the first beat due at once, and only once. Ticked by hand before the next
    // step, it does not enter the count of beats.
    EXPECT_TRUE(clock.Tick());
    EXPECT_FALSE(clock.Tick());

    Time::SetScale(0.5f);
    clock.Start(0.11, 0.11);
    StepSeconds(22);
    EXPECT_EQ(beats, 100);
    clock.Stop();
    StepSeconds(1);
    EXPECT_EQ(beats, 100);
}

Routine Throwing() {
    co_await NextFrame();
    Fail("inner trouble");
}

TEST_F(Lifetime, WhatAStepOrARoutineThrowsIsLoggedAndTheFrameGoesOn) {
    Tracer& first = Started("first");
    Tracer& second = Started("second");
    // Using an empty handle throws inside the update; the update of second must still run in the
    // same step.
    first.onUpdate = [] { Handle<Node>()->Name(); };
    first.StartRoutine(AwaitThenNote(Throwing(), &trace));
    second.onUpdate = Bind(&second, [&] { second.Note("update"); });
    Step();
    EXPECT_THAT(trace, ElementsAre("second update"));
    EXPECT_TRUE(log.TakeError("empty Handle<Node>"));
    EXPECT_TRUE(log.TakeError("inner trouble"));
}

TEST_F(Lifetime, CallbacksCompareByObjectAndOperation) {
    Tracer& a = Started("a");
    Tracer& b = Started("b");
    const Action<> callback = Bind(&a, &Tracer::DestroyOwnNode);
    // Separate Bind calls give equal callbacks for the same object and method; a change of either
    // makes them differ.
    EXPECT_EQ(callback, Action<>(Bind(&a, &Tracer::DestroyOwnNode)));
    EXPECT_NE(callback, Action<>(Bind(&b, &Tracer::DestroyOwnNode)));
    EXPECT_NE(callback, Action<>(Bind(&a, &Tracer::StopAllRoutines)));
}

TEST_F(Lifetime, AHandleHoldsOnlyItsOwnObjectAndOnlyWhileItLives) {
    Node& a = Node::Create("a");
    Node& b = Node::Create("b");
    const Handle<Node> handle = a;
    EXPECT_TRUE(handle.Holds(&a));
    EXPECT_FALSE(handle.Holds(&b));
    EXPECT_FALSE(handle.Holds(nullptr));
    // An empty handle does not hold null either, so two absent objects never count as a match.
    EXPECT_FALSE(Handle<Node>().Holds(nullptr));
    a.Destroy();
    EXPECT_FALSE(handle.Holds(&a));
}

TEST(Lifespan, EachStretchEndsForGoodAndARenewalRevivesNoEarlierOne) {
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    auto span = std::make_unique<Lifespan>();
    EXPECT_FALSE(span->Current().IsAlive());

    const Action<> first(Binding<decltype(count)>{span->Begin(), count});
    first();
    span->End();
    first();
    // Ending a stretch that has already ended changes nothing.
    span->End();
    // A cell that the first stretch gave back, taken by an object, does not bring the first stretch back.
    const auto object = std::make_unique<Object>();
    const Action<> second(Binding<decltype(count)>{span->Begin(), count});
    const Lifeline renewed = span->Current();
    // Begin without an End closes the running stretch. Both second and renewed belong to that one
    // and go dead, so calls stays at the 1 from the very first call.
    const Lifeline third = span->Begin();
    EXPECT_TRUE(third.IsAlive());
    first();
    second();
    EXPECT_FALSE(renewed.IsAlive());
    EXPECT_EQ(calls, 1);

    const Lifeline last = span->Current();
    span.reset();
    EXPECT_FALSE(last.IsAlive());
    EXPECT_TRUE(object->IsAlive());
}

// A service whose destructor looks itself up, as code that its members run in ending may.
struct SelfSeekingService {
    // Static, since the results are read after the service itself has gone.
    static inline int ends = 0;
    static inline bool foundItself = true;
    ~SelfSeekingService() {
        ++ends;
        foundItself = FindService<SelfSeekingService>() != nullptr;
    }
};

TEST(Services, AServiceIsGoneBeforeItsDestructorRunsAndTheNextUseMakesAFreshOne) {
    SelfSeekingService::ends = 0;
    for (int round = 1; round <= 2; ++round) {
        // Set to true in each round, so that only the destructor's own failed search can make it
        // false.
        SelfSeekingService::foundItself = true;
        Service<SelfSeekingService>();
        ASSERT_NE(FindService<SelfSeekingService>(), nullptr);
        DestroyServices();
        EXPECT_EQ(SelfSeekingService::ends, round);
        EXPECT_FALSE(SelfSeekingService::foundItself);
        EXPECT_EQ(FindService<SelfSeekingService>(), nullptr);
    }
}

TEST_F(Lifetime, AListMayBeChangedOrDestroyedWhileItIsDelivered) {
    auto list = std::make_unique<CallbackList<>>();
    const Action<> removed = Unowned([&] { trace.push_back("removed"); });
    // Changes made during a delivery: "removed" is dropped before its turn, "added" came too late
    // for this round, and "kept" is still called though the list no longer exists.
    list->Add(Unowned([&] {
        list->Remove(removed);
        list->Add(Unowned([&] { trace.push_back("added"); }));
        list.reset();
    }));
    list->Add(removed);
    list->Add(Unowned([&] { trace.push_back("kept"); }));
    (*list)();
    EXPECT_THAT(trace, ElementsAre("kept"));
}

}  // namespace
}  // namespace Engine
