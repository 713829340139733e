/*
 * Exercises queued and immediate event delivery, the pool behind event objects, and the
 * string-keyed Messenger. Handlers are methods of Ear objects that append to the fixture's shared
 * heard list, so the order of that list is the order of delivery. Fire leaves an event waiting
 * until Step works through the queue, whereas FireNow delivers before it returns. Pool checks
 * compare counters, because the pool lasts longer than a single test.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/Messenger.h"
#include "tests/support/EventsTest.h"

namespace Modules {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct KnockEventArgs : EventOf<KnockEventArgs> {
    std::string Who;
    int Times = 1;
    FIELDS(Who, Times)
};

struct RingEventArgs : EventOf<RingEventArgs> {};

struct Ear : Object {
    Ear(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}

    void OnKnock(const KnockEventArgs& event) {
        heard.push_back(fmt::format("{} {} {}", name, event.Who, event.Times));
        // Empties then before calling it, so an action runs for one knock and cannot recurse when
        // it fires further events. Later knocks call an empty action, which must stay harmless.
        std::exchange(then, nullptr)();
    }
    void OnAnything() { heard.push_back(name); }

    std::string name;
    std::vector<std::string>& heard;
    Action<> then;
};

class EventDelivery : public Testing::EventsTest {
protected:
    std::vector<std::string> heard;
    // Must follow heard, because each Ear is constructed with a reference to it.
    Ear a{"a", heard}, b{"b", heard}, c{"c", heard};
};

TEST_F(EventDelivery, QueuedEventsComeInOrderInOnePassAndRecycledOnesAreClean) {
    Events().Subscribe(Bind(&a, &Ear::OnKnock));
    // Fired from inside a handler during the pass, "third" must still arrive in the same Step. It
    // gives no count, so it must report the default 1 even if its object once held 5.
    a.then = [] { Events().Fire(nullptr, KnockEventArgs::Create("third")); };
    Events().Fire(nullptr, KnockEventArgs::Create("first", 5));
    // Joining before Step makes the order certain: "second" enters the queue after "first"
    // although another thread fired it.
    std::jthread([] { Events().Fire(nullptr, KnockEventArgs::Create("second", 5)); }).join();
    EXPECT_TRUE(heard.empty());

    Step();
    Events().FireNow(nullptr, KnockEventArgs::Create("now"));
    EXPECT_THAT(heard, ElementsAre("a first 5", "a second 5", "a third 1", "a now 1"));
    EXPECT_EQ(ReferencePool::CountsOf(typeid(KnockEventArgs)).m_UsingReferenceCount, 0);
}

TEST_F(EventDelivery, AReservedPoolServesABurstWithTheObjectsItMadeBefore) {
    const auto made = [] { return ReferencePool::CountsOf(typeid(RingEventArgs)).m_AddReferenceCount; };
    ReferencePool::Reserve<RingEventArgs>(3);
    const int reserved = made();
    // Three are free already, so reserving two must create nothing. The counter is compared with
    // reserved further down.
    ReferencePool::Reserve<RingEventArgs>(2);
    // The pool outlives the world, so an earlier test in this process may have left more than three free.
    const int free = reserved - ReferencePool::CountsOf(typeid(RingEventArgs)).m_UsingReferenceCount;
    EXPECT_GE(free, 3);
    {
        std::vector<Pooled<RingEventArgs>> burst;
        // Uses up exactly the free objects. With three free, three Create calls leave the counter
        // alone and the fourth raises it by one.
        for (int i = 0; i < free; ++i) burst.push_back(RingEventArgs::Create());
        EXPECT_EQ(made(), reserved);
        burst.push_back(RingEventArgs::Create());
        EXPECT_EQ(made(), reserved + 1);
    }
    EXPECT_EQ(ReferencePool::CountsOf(typeid(RingEventArgs)).m_UsingReferenceCount, 0);
}

TEST_F(EventDelivery, AHandlerRemovedOrDestroyedMeanwhileIsSkipped) {
    for (Ear* ear : {&a, &b, &c}) Events().Subscribe(Bind(ear, &Ear::OnKnock));
    // Runs while the first knock is being delivered to a. Unsubscribing b at this point must skip
    // it although its turn was still to come, while c keeps its turn.
    a.then = Unowned([&] {
        Events().Unsubscribe(Bind(&a, &Ear::OnKnock));
        Events().Unsubscribe(Bind(&b, &Ear::OnKnock));
    });
    Events().FireNow(nullptr, KnockEventArgs::Create("x"));
    // Retiring c without unsubscribing leaves nobody to hear "y".
    c.Retire();
    Events().FireNow(nullptr, KnockEventArgs::Create("y"));
    EXPECT_THAT(heard, ElementsAre("a x 1", "c x 1"));
}

TEST_F(EventDelivery, UnsubscribingFromAnotherIdDoesNotDisturbADelivery) {
    Events().Subscribe(Bind(&a, &Ear::OnKnock));
    // OnAnything takes no event, so the event type cannot be deduced and has to be named.
    Events().Subscribe<KnockEventArgs>(Bind(&b, &Ear::OnAnything));
    Events().Subscribe<RingEventArgs>(Bind(&b, &Ear::OnAnything));
    // Removes the same bound method of b under another event type. The knock under way must still
    // reach b.
    a.then = Unowned([&] { Events().Unsubscribe<RingEventArgs>(Bind(&b, &Ear::OnAnything)); });
    Events().FireNow(nullptr, KnockEventArgs::Create("x"));
    EXPECT_THAT(heard, ElementsAre("a x 1", "b"));
}

TEST_F(EventDelivery, AFailingHandlerIsLoggedAndTheQueueGoesOn) {
    Events().Subscribe(Bind(&a, &Ear::OnKnock));
    // Throws on the first knock; then is empty by the second, so "y" passes normally. The failed
    // event must go back to the pool as well.
    a.then = [] { Fail("deaf"); };
    Events().Fire(nullptr, KnockEventArgs::Create("x"));
    Events().Fire(nullptr, KnockEventArgs::Create("y"));
    Step();
    EXPECT_THAT(heard, ElementsAre("a x 1", "a y 1"));
    EXPECT_TRUE(log.TakeError("KnockEventArgs failed: deaf"));
    EXPECT_EQ(ReferencePool::CountsOf(typeid(KnockEventArgs)).m_UsingReferenceCount, 0);
}

TEST_F(EventDelivery, MisuseIsAnError) {
    Events().Subscribe(Bind(&a, &Ear::OnKnock));
    // Naming the type explicitly must lead to the same subscription as deducing it, hence the
    // duplicate.
    EXPECT_THAT([&] { Events().Subscribe<KnockEventArgs>(Bind(&a, &Ear::OnKnock)); },
                ThrowsMessage<Error>(HasSubstr("duplicate")));
    EXPECT_THAT([&] { Events().Unsubscribe(Bind(&b, &Ear::OnKnock)); }, ThrowsMessage<Error>(HasSubstr("not exists")));
    EXPECT_THAT([&] { Events().FireNow(nullptr, nullptr); }, ThrowsMessage<Error>(HasSubstr("Event is invalid.")));
}

TEST_F(EventDelivery, TheMessengerChecksSignaturesWhileANameHasListeners) {
    // No one listens yet, so this passes silently and 1 is not kept for the later listener.
    Messenger<int>::Broadcast("score", 1);
    Messenger<int>::AddListener("score", Bind(&a, [&](int score) { heard.push_back(std::to_string(score)); }));
    Messenger<int>::Broadcast("score", 2);
    EXPECT_THAT(heard, ElementsAre("2"));
    // The int listener is still registered, which fixes the signature of "score" and makes
    // Messenger<> clash with it.
    EXPECT_THAT([] { Messenger<>::AddListener("score", [] {}); }, ThrowsMessage<Error>(HasSubstr("inconsistent")));
    EXPECT_THAT([] { Messenger<>::Broadcast("score"); }, ThrowsMessage<Error>(HasSubstr("different signature")));

    // Ends the listener bound to a, so a broadcast that requires a listener has none left.
    a.Retire();
    EXPECT_THAT([] { Messenger<int>::Broadcast("score", 3, MessengerMode::REQUIRE_LISTENER); },
                ThrowsMessage<Error>(HasSubstr("no listener")));
}

}  // namespace
}  // namespace Modules
