/// Which guides belong to the main chain and which to a single window.
#pragma once

#include <cstdint>

namespace Common {

/// Ids up to this one form the main chain, which a new role follows; higher ones are free guides, one to a window.
inline constexpr uint32_t kLastMainGuide = 1000;
/// Where a new role begins. The chain's earlier guides are no longer played: whoever stopped at one skips all guides.
inline constexpr uint16_t kFirstStrongStep = 7;

constexpr bool IsWeakGuide(uint32_t id) {
    return id > kLastMainGuide;
}

}  // namespace Common
