/*
 * Turns "|" lists from table cells into combo steps, kept in the order of the list.
 */
#include "data/ComboRatio.h"

#include "data/Cells.h"

namespace Common {

std::vector<ComboRatio> ParseComboSteps(std::string_view thresholds, std::string_view ratios) {
    const auto comboEntries = SplitNonEmpty(thresholds, '|');
    auto ratioEntries = SplitNonEmpty(ratios, '|');
    // Missing ratios become empty entries, which fail to parse and drop their step; surplus ratios
    // are cut off without a log line.
    ratioEntries.resize(comboEntries.size());

    std::vector<ComboRatio> steps;
    for (size_t i = 0; i < comboEntries.size(); ++i) {
        const auto combo = Cells::Number<uint32_t>(comboEntries[i], "A list of combo thresholds");
        const auto ratio = Cells::Number<uint32_t>(ratioEntries[i], "A list of combo ratios");
        if (combo && ratio) steps.push_back({*combo, *ratio});
    }
    return steps;
}

std::vector<ComboRatio> ParseStreakSteps(std::string_view ratios) {
    std::vector<ComboRatio> steps;
    uint32_t streak = 0;
    for (const std::string_view entry : SplitNonEmpty(ratios, '|')) {
        // Counted before parsing, so a malformed entry still uses up its place: "110|x|130" gives
        // {1, 110} and {3, 130}.
        ++streak;
        if (const auto ratio = Cells::Number<uint32_t>(entry, "A list of combo ratios"))
            steps.push_back({streak, *ratio});
    }
    return steps;
}

}  // namespace Common
