/// Numbers for the states of things that are drawn, which no two states share, of one thing or of two: whoever notes
/// the revision of what it drew can tell by the number alone whether the same would be drawn again, even where a new
/// thing has come to lie where one that is gone lay.
#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

/// A number greater than any given before. Pictures are decoded on other threads, so it may be asked for on any.
inline uint64_t NewRevision() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace Engine
