/// A value derived from a table's rows, built when it is first asked for and then kept.
#pragma once

#include <atomic>
#include <memory>

namespace Common {

/// Safe from any thread, for message readers look rows up too. No reader sees a partly built value, and a build that
/// throws keeps nothing. Threads that race may each build one; all of them are then given the same.
template <class T>
class Cached {
public:
    Cached() = default;
    Cached(const Cached&) = delete;
    Cached& operator=(const Cached&) = delete;
    ~Cached() { delete m_value.load(); }

    /// The value, which `build(args...)` makes the first time.
    template <class Build, class... Args>
    const T& Get(const Build& build, const Args&... args) const {
        const T* kept = m_value.load(std::memory_order_acquire);
        if (kept) return *kept;
        auto built = std::make_unique<const T>(build(args...));
        return m_value.compare_exchange_strong(kept, built.get()) ? *built.release() : *kept;
    }

private:
    mutable std::atomic<const T*> m_value = nullptr;
};

}  // namespace Common
