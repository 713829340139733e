/*
 * Gathers log lines from the listener into one list under a mutex, lets a claim remove those it
 * matches, and turns the error lines still left at destruction into failures of the running test.
 */
#include "tests/support/LogWatch.h"

#include <gtest/gtest.h>

namespace Testing {

using Engine::Log::Level;

// The listener is the last member, so the list and its mutex exist before a line can arrive and
// outlast it.
LogWatch::LogWatch()
    : m_listener([this](Level level, std::string_view text) {
          std::scoped_lock lock(m_mutex);
          m_lines.push_back({level, std::string(text)});
      }) {}

LogWatch::~LogWatch() {
    std::scoped_lock lock(m_mutex);
    for (const Line& line : m_lines) {
        if (line.level == Level::Error) ADD_FAILURE() << "Unexpected error in the log: " << line.text;
    }
}

bool LogWatch::Contains(std::string_view text) const {
    std::scoped_lock lock(m_mutex);
    return std::ranges::any_of(m_lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

bool LogWatch::Take(Level level, std::string_view text) {
    std::scoped_lock lock(m_mutex);
    const auto matches = [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    };
    return std::erase_if(m_lines, matches) > 0;
}

}  // namespace Testing
