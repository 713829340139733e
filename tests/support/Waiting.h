/// Waiting in real time for what other threads do.
#pragma once

#include <chrono>
#include <thread>

namespace Testing {

/// Polls `condition` until it holds; false when it has not within the limit.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

}  // namespace Testing
