/// Waiting in real time for what other threads do, with a patience that follows the build's pace.
#pragma once

#include <chrono>
#include <thread>

namespace Testing {

/// How many times longer this build takes than a plain one for the same work, at least: under the sanitizers every
/// memory access is checked, and ThreadSanitizer also records each one for its threads.
inline constexpr int kBuildSlowness =
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
    5
#elif __has_feature(address_sanitizer)
    3
#else
    1
#endif
#else
    1
#endif
    ;

/// A patience on the wall's clock that holds for a plain build, stretched to this one's pace. What it waits for must
/// still come; only how long that may take follows the build.
template <class Rep, class Period>
constexpr auto Patience(std::chrono::duration<Rep, Period> plain) {
    return plain * kBuildSlowness;
}

/// Polls `condition` until it holds; false when it has not within the limit, as a plain build counts it.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + Patience(limit);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

}  // namespace Testing
