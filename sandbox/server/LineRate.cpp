/*
 * Keeps the times of the last accepted lines for each speaker and channel, and refuses a line
 * while the oldest of them is too recent.
 */
#include "sandbox/server/LineRate.h"

#include <algorithm>

namespace Sandbox {

bool LineRate::Take(const std::string& speaker, const std::string& channel, LinePace pace, double now) {
    ForgetQuiet(now);
    m_horizon = std::max(m_horizon, pace.seconds);
    std::deque<double>& recent = m_recent[{speaker, channel}];
    // For 1 line in 3 seconds, a line taken at 10 refuses others up to and including 12.5.
    if (recent.size() >= pace.lines && now - recent.front() <= pace.seconds - kSlack) return false;
    recent.push_back(now);
    while (recent.size() > pace.lines) recent.pop_front();
    return true;
}

void LineRate::ForgetQuiet(double now) {
    if (now - m_lastForgot < m_horizon) return;
    m_lastForgot = now;
    std::erase_if(m_recent, [&](const auto& entry) { return now - entry.second.back() > m_horizon; });
}

}  // namespace Sandbox
