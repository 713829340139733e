/// A client's faults in the log: the first as it comes, then how many more there were, at most a line a second, so that
/// a client that floods a port with what it cannot handle does not flood the log with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Sandbox {

class LogThrottle {
public:
    /// `now` on the server's clock, in seconds.
    void Note(double now, std::string_view line);
    /// Tells what has not been told yet, as the client goes.
    void Flush();

    /// Lines written so far.
    uint64_t Written() const { return m_written; }

private:
    static constexpr double kInterval = 1;

    bool m_toldAny = false;
    double m_lastLine = 0;
    uint64_t m_untold = 0;
    std::string m_last;
    uint64_t m_written = 0;
};

}  // namespace Sandbox
