/*
 * Drives the started routines. A run keeps a stack of frames, outermost first, and resumes only
 * the last: awaiting a routine pushes its frame, finishing pops it, and `Advance` loops until the
 * top one suspends in a wait. `Poll` then asks in each pass whether that wait is over. While
 * `m_busy` is set, `Stop` only leaves a mark, because the frames are in use; the call that set it
 * does the clean-up.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Error.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Sums of frame times fall a hair short of round numbers.
constexpr double kTimeSlack = 1e-6;

}  // namespace

RoutineRun::RoutineRun(Lifeline host, Routine routine) : m_host(host), m_routine(std::move(routine)) {
    if (!m_routine.m_frame) return;
    m_owner = m_routine.m_frame.promise().owner;
    Enter(m_routine.m_frame);
}

void RoutineRun::Enter(Routine::Frame inner) {
    inner.promise().run = this;
    m_stack.push_back(inner);
}

void RoutineRun::WaitFor(Wait wait) {
    m_wait = std::move(wait);
    m_waitingSince = Time::Frame();
}

void RoutineRun::Advance() {
    m_busy = true;
    for (DropOrphans(); IsRunning() && !m_stack.empty(); DropOrphans()) {
        const Routine::Frame innermost = m_stack.back();
        innermost.resume();
        if (innermost.done()) {
            m_stack.pop_back();
        } else if (m_stack.back() == innermost) {
            // The same frame is still on top, so it suspended in a wait. Had it awaited a routine,
            // that one would be on top now and run in the next turn.
            break;
        }
    }
    m_busy = false;
    if (IsRunning() && !m_stack.empty()) return;

    // Nobody awaits the outermost routine, so its error surfaces here, before `Stop` destroys the
    // promise that holds it.
    if (m_routine.m_frame && m_routine.m_frame.promise().error) {
        Guarded("Routine", [this] { std::rethrow_exception(m_routine.m_frame.promise().error); });
    }
    Stop();
}

void RoutineRun::Poll(bool endOfFrame) {
    if (m_busy) return;
    if (!IsRunning()) return Stop();

    bool due = DropOrphans();
    // A condition is the routine's own code. With `m_busy` set, a `Stop` from inside it cannot
    // destroy the function while it runs.
    m_busy = true;
    if (!due && !Guarded("Routine", [&] { due = IsWaitOver(endOfFrame); })) m_stopped = true;
    m_busy = false;
    if (due || m_stopped) Advance();
}

void RoutineRun::Stop() {
    m_stopped = true;
    if (m_busy) return;
    // The handles and the condition may refer to the frames, so they go first. Moving the routine
    // out leaves nothing to destroy twice if a local's destructor calls `Stop` again.
    m_stack.clear();
    m_wait = {};
    const Routine ended = std::move(m_routine);
}

bool RoutineRun::IsWaitOver(bool endOfFrame) const {
    if (endOfFrame || m_wait.what == Wait::For::EndOfFrame) return endOfFrame && m_wait.what == Wait::For::EndOfFrame;
    // A wait begun in this frame cannot end in it, even with a deadline that has passed.
    if (Time::Frame() == m_waitingSince) return false;
    switch (m_wait.what) {
        case Wait::For::GameTime: return Time::Now() + kTimeSlack >= m_wait.deadline;
        case Wait::For::Condition: return m_wait.condition();
        default: return true;
    }
}

bool RoutineRun::DropOrphans() {
    const auto orphan =
        std::ranges::find_if(m_stack, [](Routine::Frame frame) { return !frame.promise().owner.IsAlive(); });
    if (orphan == m_stack.end()) return false;
    // Everything above the outermost orphan was called by it and goes too: with A, B, C on the
    // stack and B's owner gone, A resumes. The frames themselves are destroyed by the awaiters
    // that hold them.
    m_stack.erase(orphan, m_stack.end());
    return true;
}

RoutineHandle Scheduler::Start(Lifeline host, Routine routine) {
    const auto run = std::allocate_shared<RoutineRun>(PoolAllocator<RoutineRun>(), host, std::move(routine));
    m_runs.push_back(run);
    run->Advance();
    return RoutineHandle(run);
}

// The loops below go by index: stopping or resuming one routine may start others.

void Scheduler::Stop(Lifeline host) {
    // The count is taken first, so routines started by this stopping are spared. `StopAll` reads
    // the size anew and ends those as well.
    for (size_t i = 0, count = m_runs.size(); i < count; ++i) {
        if (m_runs[i]->Host() == host) m_runs[i]->Stop();
    }
}

void Scheduler::StopAll() {
    for (size_t i = 0; i < m_runs.size(); ++i) m_runs[i]->Stop();
}

void Scheduler::Resume(bool endOfFrame) {
    for (size_t i = 0, count = m_runs.size(); i < count; ++i) m_runs[i]->Poll(endOfFrame);
    if (!endOfFrame) return;

    // Runs whose host or owner has gone still hold their frames. They are destroyed before the
    // erasing, because a destructor that starts a routine would change the list in the middle of
    // it.
    for (size_t i = 0; i < m_runs.size(); ++i) {
        if (!m_runs[i]->IsRunning()) m_runs[i]->Stop();
    }
    std::erase_if(m_runs, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace Engine
