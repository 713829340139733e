/// Keeps the started routines and resumes those whose wait is over. The world drives it.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

/// One started routine with the routines that it is waiting in.
class RoutineRun {
public:
    RoutineRun(Lifeline host, Routine routine);

    bool IsRunning() const { return !m_stopped && m_host.IsAlive() && m_owner.IsAlive(); }
    Lifeline Host() const { return m_host; }

    /// Runs to the next wait or to the end.
    void Advance();
    /// Advances if the wait is over. End-of-frame waits end only in that pass, and the others only outside it.
    void Poll(bool endOfFrame);
    void Stop();

    void Enter(Routine::Frame inner);
    void WaitFor(Wait wait);

private:
    bool IsWaitOver(bool endOfFrame) const;
    /// Leaves the inner routines whose object has gone, so that the routine that called them goes on.
    bool DropOrphans();

    Lifeline m_host;
    Lifeline m_owner;  // of the outermost routine
    Routine m_routine;
    std::vector<Routine::Frame, PoolAllocator<Routine::Frame>> m_stack;
    Wait m_wait;
    uint64_t m_waitingSince = 0;
    bool m_busy = false;  // the routine's own code is on the call stack
    bool m_stopped = false;
};

class Scheduler {
public:
    RoutineHandle Start(Lifeline host, Routine routine);
    void Stop(Lifeline host);
    void StopAll();
    void Resume(bool endOfFrame);

private:
    std::vector<std::shared_ptr<RoutineRun>> m_runs;
};

}  // namespace Engine
