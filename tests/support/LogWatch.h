/// Fails the running test for every error line that the test did not claim.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace Testing {

class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Claims the error lines so far that contain `text`, and tells whether there were any:
    /// `EXPECT_TRUE(log.TakeError("missing.png"))`.
    bool TakeError(std::string_view text) { return Take(Engine::Log::Level::Error, text); }
    bool TakeWarning(std::string_view text) { return Take(Engine::Log::Level::Warning, text); }
    /// Whether an unclaimed line of any level contains `text`.
    bool Contains(std::string_view text) const;

private:
    struct Line {
        Engine::Log::Level level;
        std::string text;
    };

    bool Take(Engine::Log::Level level, std::string_view text);

    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    Engine::Log::Listener m_listener;
};

}  // namespace Testing
