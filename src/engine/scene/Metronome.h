/// A beat on the game clock that an update polls, for something that repeats while it is on screen and so must not
/// start a routine each time it shows.
///
///     void OnShow() { m_clock.Start(0, 1); }
///     void OnUpdate() { if (m_clock.Tick()) ShowTimeLeft(); }
#pragma once

#include <algorithm>

#include "engine/scene/Time.h"

namespace Engine {

class Metronome {
public:
    void Start(double firstAfter, double interval) {
        m_interval = interval;
        m_due = Time::Now() + firstAfter;
        m_isRunning = true;
    }
    void Stop() { m_isRunning = false; }
    bool IsRunning() const { return m_isRunning; }

    /// True once for each beat that is due. Beats are counted from their due time, so the rhythm does not drift;
    /// beats missed in a stall are not made up for.
    bool Tick() {
        if (!m_isRunning || Time::Now() < m_due) return false;
        m_due = std::max(m_due + m_interval, Time::Now());
        return true;
    }

private:
    double m_interval = 1;
    double m_due = 0;
    bool m_isRunning = false;
};

}  // namespace Engine
