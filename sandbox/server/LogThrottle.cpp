/*
 * Writes the first fault at once and counts the later ones, keeping only the last one's text.
 */
#include "sandbox/server/LogThrottle.h"

#include "engine/base/Log.h"

namespace Sandbox {

void LogThrottle::Note(double now, std::string_view line) {
    if (!m_toldAny) {
        m_toldAny = true;
        m_lastLine = now;
        ++m_written;
        return Engine::Log::Error("Sandbox, {}", line);
    }
    ++m_untold;
    m_last = line;
    // Time is looked at only when a fault comes, so a remaining count waits for the next fault or
    // Flush.
    if (now - m_lastLine >= kInterval) {
        m_lastLine = now;
        Flush();
    }
}

void LogThrottle::Flush() {
    if (m_untold == 0) return;
    ++m_written;
    Engine::Log::Error("Sandbox, {} more such from the same client, the last: {}", std::exchange(m_untold, 0), m_last);
}

}  // namespace Sandbox
