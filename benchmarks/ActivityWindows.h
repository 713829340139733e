/// What the benchmarks of the activities' windows share: rows read in place of a table's sample rows, the day's list of
/// activities handed to the client again, and a window timed as it opens on those rows.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace Modules::UI {
enum class UIFlag : int32_t;
}
namespace Testing {
class Player;
}

namespace Benchmarks {

/// The sample content's rows of these tables are scaled by this.
constexpr int kActivityScale = 10;

/// Replaces the rows of a table: `header` names the fields, and each row gives them apart by ';'.
void ReadRows(const std::type_info& table, const std::string& header, const std::vector<std::string>& rows);
template <class Table>
void ReadRows(const std::string& header, const std::vector<std::string>& rows) {
    ReadRows(typeid(Table), header, rows);
}

/// Hands the client the day's list of activities again, so that its views are built from the rows read since.
void RelistActivities(Testing::Player& player, uint32_t roleId);

/// Every event window opens within this on the scaled rows, unless it is given a stricter budget of its own.
constexpr double kScaledOpeningBudgetMs = 50;

/// Each iteration logs in anew, scales the rows and hands the client the day's list again, so that the views and the
/// sandbox's records are built from the scaled rows; then the window opens for the first time. Reports the mean time
/// that opening took as the window's figure, within `budgetMs`. `counters`, when given, sets the benchmark's counters
/// from the views while the player is still logged in.
void OpenScaled(benchmark::State& state, Modules::UI::UIFlag window, void (*scale)(),
                void (*counters)(benchmark::State&) = nullptr, double budgetMs = kScaledOpeningBudgetMs);

}  // namespace Benchmarks
