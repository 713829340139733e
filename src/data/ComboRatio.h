/// The steps by which a run of good hits multiplies the score.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Common {

struct ComboRatio {
    /// The count from which the step applies.
    uint32_t combo = 0;
    /// Percent.
    uint32_t ratio = 0;

    bool operator==(const ComboRatio&) const = default;
};

/// Pairs two "|" lists by position. A step that is malformed or has no ratio is logged and left out.
std::vector<ComboRatio> ParseComboSteps(std::string_view thresholds, std::string_view ratios);
/// The same where the thresholds are simply 1, 2, 3 and so on.
std::vector<ComboRatio> ParseStreakSteps(std::string_view ratios);

}  // namespace Common
