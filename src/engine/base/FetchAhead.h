#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

inline constexpr size_t kCacheLine = 64;

enum class FetchFor { Reading, Writing };

/// Asks the processor for the `bytes` from `start` on, a line at a time, so that they are in its caches by the time
/// they are read or written, while it works on something else. It is a hint, which reads nothing: asking past the end
/// of an object, or for a null one, can do no harm, so the bytes are taken by address.
inline void FetchAhead(const void* start, size_t bytes, FetchFor use = FetchFor::Reading) {
    const auto address = reinterpret_cast<uintptr_t>(start);
    for (size_t offset = 0; offset < bytes; offset += kCacheLine) {
        const auto* line = reinterpret_cast<const void*>(address + offset);
        if (use == FetchFor::Writing) {
            __builtin_prefetch(line, 1);
        } else {
            __builtin_prefetch(line);
        }
    }
}

}  // namespace Engine
