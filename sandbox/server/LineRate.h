/// How often a speaker is heard: every path that carries players' lines, on the game port and on the messaging
/// service alike, lets a line through only when its speaker has not said too many on that channel just before.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>

namespace Sandbox {

/// At most `lines` in any `seconds`.
struct LinePace {
    size_t lines = 1;
    double seconds = 0;
};

/// The channels that the client spaces, the world, the room or scene and the club: a line in 3 seconds on each.
inline constexpr LinePace kSpacedChannel{.lines = 1, .seconds = 3};
/// Private lines and voice messages, which the client does not space: as many as the three spaced channels together
/// let through in their interval, so that a player who answers in a few short lines is never held.
inline constexpr LinePace kUnspacedLines{.lines = 3, .seconds = 3};

class LineRate {
public:
    /// Taken off a pace's seconds for the time that a line spends on its way, which differs from one line to the next.
    static constexpr double kSlack = 0.5;

    /// True, and the line counted, when the speaker may be heard on the channel at `now`, in seconds of the server's
    /// clock. A line refused is not counted: a speaker who floods is heard again once the pace allows.
    bool Take(const std::string& speaker, const std::string& channel, LinePace pace, double now);

    /// The speakers and channels that it remembers lines of, for tests: those of the last few seconds.
    size_t Kept() const { return m_recent.size(); }

private:
    /// Lets go of the channels where nobody has spoken for longer than any pace looks back.
    void ForgetQuiet(double now);

    /// The times of the last lines taken, oldest first, no more than the pace's number.
    std::map<std::pair<std::string, std::string>, std::deque<double>> m_recent;
    /// The longest that a pace has looked back.
    double m_horizon = 0;
    double m_lastForgot = 0;
};

}  // namespace Sandbox
