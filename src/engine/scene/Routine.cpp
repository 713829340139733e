/*
 * Turns each `co_await` into a call on the run that drives the coroutine, and starts and stops
 * routines through the current world's scheduler. A wait is handed to the run with `WaitFor`, an
 * awaited routine is pushed on its stack with `Enter`, and control then returns to the run. Both
 * need the promise's `run`, which `Enter` sets before the frame is first resumed.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Error.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

Routine Delayed(double seconds, Action<> action) {
    co_await Seconds(seconds);
    action();
}

Routine Repeating(double firstAfter, double interval, Action<> action) {
    // Counted from the due time, so the rhythm does not drift; calls missed in a stall are not made up for.
    for (double due = Time::Now() + firstAfter;; due = std::max(due + interval, Time::Now())) {
        // With an interval of 1, a call due at 5 that comes at 8.3 makes the next one due at
        // max(6, 8.3) = 8.3, so it follows in the next frame.
        co_await Seconds(due - Time::Now());
        Guarded("CallRepeating", action);
    }
}

}  // namespace

Wait NextFrame() {
    return {Wait::For::NextFrame};
}

Wait EndOfFrame() {
    return {Wait::For::EndOfFrame};
}

Wait Seconds(double seconds) {
    return {Wait::For::GameTime, Time::Now() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::For::Condition, 0, std::move(condition)};
}

Routine Routine::OwnedBy(Lifeline owner) && {
    // Has to happen before the start, as the run copies the outermost owner when it is built.
    if (m_frame) m_frame.promise().owner = owner;
    return std::move(*this);
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto run = m_run.lock()) run->Stop();
}

RoutineHandle StartRoutine(const Object& host, Routine routine) {
    return World::Current().Routines().Start(host.GetLifeline(), std::move(routine));
}

void StopRoutines(const Object& host) {
    World::Current().Routines().Stop(host.GetLifeline());
}

RoutineHandle CallAfter(double seconds, Action<> action) {
    return World::Current().Routines().Start(Lifeline::Forever(), Delayed(seconds, action).OwnedBy(action.Owner()));
}

RoutineHandle CallRepeating(double firstAfter, double interval, Action<> action) {
    Routine routine = Repeating(firstAfter, interval, action).OwnedBy(action.Owner());
    return World::Current().Routines().Start(Lifeline::Forever(), std::move(routine));
}

auto Routine::promise_type::await_transform(Wait wait) -> WaitAwaiter {
    // A condition that already holds costs no suspension. It is not called once the run has
    // stopped or the owner has gone, since it may use the object; the routine then suspends, and
    // the run ends or drops it.
    if (wait.what == Wait::For::Condition && run->IsRunning() && owner.IsAlive() && wait.condition()) return {true};
    run->WaitFor(std::move(wait));
    return {false};
}

auto Routine::promise_type::await_transform(RoutineHandle other) -> WaitAwaiter {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

void Routine::promise_type::RoutineAwaiter::await_suspend(Frame outer) const {
    outer.promise().run->Enter(inner.m_frame);
}

void Routine::promise_type::RoutineAwaiter::await_resume() const {
    // An inner routine dropped because its owner went has no error, so its caller simply goes on.
    if (inner.m_frame && inner.m_frame.promise().error) std::rethrow_exception(inner.m_frame.promise().error);
}

}  // namespace Engine
