/*
 * Drives timers, keyed timers, time texts and a cell pool, and checks what ran and in which order.
 * The fixture hooks the timer update into the world's Input phase, so stepping the world moves the
 * timers. The timer tests add their timers, step some frames, then compare the letters or frame
 * numbers that the callbacks left behind.
 */
#include <gmock/gmock.h>

#include "core/pool/MonoPool.h"
#include "core/timer/CustomTime.h"
#include "core/timer/TimerHelper.h"
#include "core/timer/TimerManager.h"
#include "engine/scene/Time.h"
#include "tests/support/WorldTest.h"

namespace Common {
namespace {

using testing::ElementsAre;
using TimerType = TimerHelper::TimerType;

class Timers : public Testing::WorldTest {
protected:
    Timers() { world.On(Phase::Input).Add(&TimerManager::Update); }

    TimerHelper::KeyAction NoteFrame() {
        return Unowned([this](const std::string&) { frames.push_back(Time::Frame()); });
    }

    TimerHelper& helper = *TimerHelper::Instance();
    std::vector<uint64_t> frames;
};

TEST_F(Timers, AnActionMayRemoveAndAddTimersWithoutDisturbingThePass) {
    std::string ran;
    // Captured by reference: the first action reads this handle during Step, when the second timer
    // has already filled it.
    Handle<Timer> removed;
    TimerManager::AddTimer(0, Unowned([&] {
                               ran += 'a';
                               TimerManager::Remove(removed);
                               TimerManager::AddTimer(0, Unowned([&] { ran += 'd'; }));
                           }));
    removed = TimerManager::AddTimerReturn(0, Unowned([&] { ran += 'b'; }));
    TimerManager::AddTimer(0, Unowned([&] { ran += 'c'; }), 2);
    Step(3);
    EXPECT_EQ(ran, "acdc");
}

TEST_F(Timers, KeyedTimersCountFramesWhileGameTimeStands) {
    // Game time stands, so the timer in seconds adds no entry. FrameUpdate with 2 runs in frames 2
    // and 4, and FrameOnce, which waits one frame more than its number, in frame 3.
    Time::SetScale(0);
    helper.AddTimer(TimerType::FrameOnce, 2, NoteFrame());
    helper.AddTimer(TimerType::FrameUpdate, 2, NoteFrame());
    helper.AddTimer(TimerType::SecondOnce, 0.01f, NoteFrame());
    Step(4);
    EXPECT_THAT(frames, ElementsAre(2, 3, 4));
}

TEST_F(Timers, AKeyIsFreeOnceItsTimerIsDeletedOrHasRunOut) {
    helper.AddTimer("key", TimerType::FrameOnce, 0, NoteFrame());
    helper.DelTimer("key");
    // The key must be free before this callback runs, as the callback takes it again. Added with 1
    // before the first frame, it runs in frame 2; the one added there with 2 runs in frame 5.
    helper.AddTimer("key", TimerType::FrameOnce, 1, Unowned([&](const std::string& key) {
                        frames.push_back(Time::Frame());
                        helper.AddTimer(key, TimerType::FrameOnce, 2, NoteFrame());
                    }));
    Step(8);
    EXPECT_THAT(frames, ElementsAre(2, 5));
}

// The callbacks are called from a list that is kept between calls, and must still be the list as the call began.
TEST_F(Timers, AKeysCallbacksMayChangeItsListWhileTheyAreCalled) {
    std::string ran;
    const TimerHelper::KeyAction b = Unowned([&](const std::string&) { ran += 'b'; });
    const TimerHelper::KeyAction c = Unowned([&](const std::string&) { ran += 'c'; });
    helper.AddTimer("key", TimerType::FrameUpdate, 1, Unowned([&](const std::string& key) {
                        ran += 'a';
                        // Only the first call changes the list. Its pass still calls the removed b
                        // and not the new c.
                        if (ran.size() > 1) return;
                        helper.DelTimerDelegate(key, b);
                        helper.AddTimerDelegate(key, c);
                    }));
    helper.AddTimerDelegate("key", b);
    helper.AddTimer("other", TimerType::FrameUpdate, 1, Unowned([&](const std::string&) { ran += '-'; }));
    Step(2);
    EXPECT_EQ(ran, "ab-ac-");
}

TEST_F(Timers, CountDownTextsDropTheirLeadingZeroParts) {
    // 90061 is 86400 + 3600 + 60 + 1. The seconds stay even at zero.
    const std::pair<int, const char*> cases[] = {
        {90061, "1天01:01:01"}, {3600, "01:00:00"}, {61, "01:01"}, {59, "59"}, {0, "00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CustomTime::GetTimeFormat(seconds), text);
    EXPECT_EQ(CustomTime(0).GetTimeFormat(), "");
}

using Pools = Testing::WorldTest;

TEST_F(Pools, CellsComeBackInOrderAndForeignOnesAreRefused) {
    Component& original = Node::Create("cell").AddComponent<Component>();
    MonoPool<Component> pool(original, Node::Create("list"));
    Component& first = pool.GetOne();
    Component& second = pool.GetOne();
    // The original is only the pattern for the cells and was not handed out by the pool.
    pool.FreeOne(original);
    EXPECT_TRUE(log.TakeError("obj not belong this MonoPool?? cell"));

    pool.FreeAll();
    EXPECT_FALSE(second.GetNode().IsActiveSelf());
    EXPECT_EQ(&pool.GetOne(), &first);
    // With true the cells are destroyed, the free one as well as the one in use.
    pool.FreeAll(true);
    EXPECT_FALSE(first.IsAlive() || second.IsAlive());
}

}  // namespace
}  // namespace Common
