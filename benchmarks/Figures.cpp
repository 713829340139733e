#include "benchmarks/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Benchmarks {
namespace {

struct Line {
    std::string name;
    std::string measured;
    std::string budget;
    std::string verdict;
};

std::string Number(double value) {
    if (value != 0 && std::abs(value) < 0.01) return fmt::format("{:.4f}", value);
    if (std::abs(value) < 10) return fmt::format("{:.3g}", value);
    return fmt::format("{:.0f}", value);
}

std::string WithUnit(double value, std::string_view unit) {
    return unit.empty() ? Number(value) : fmt::format("{} {}", Number(value), unit);
}

/// Prints the table when the run ends, or appends its lines to the file that `GLIMMERLY_FIGURES` names.
class Table {
public:
    ~Table() {
        if (m_lines.empty()) return;
        if (const char* file = std::getenv("GLIMMERLY_FIGURES")) {
            if (FILE* out = std::fopen(file, "a")) {
                for (const Line& line : m_lines) {
                    fmt::print(out, "{}\t{}\t{}\t{}\n", line.name, line.measured, line.budget, line.verdict);
                }
                std::fclose(out);
            }
            return;
        }
        size_t width = 0;
        for (const Line& line : m_lines) width = std::max(width, line.name.size());
        fmt::print("\n");
        for (const Line& line : m_lines) {
            fmt::print("{:<{}}  {} / {}  {}\n", line.name, width, line.measured, line.budget, line.verdict);
        }
        std::fflush(stdout);
    }

    /// A benchmark that runs again replaces its figures.
    void Add(Line line) {
        fmt::print(stderr, "{}: {} / {}  {}\n", line.name, line.measured, line.budget, line.verdict);
        const auto same = std::ranges::find(m_lines, line.name, &Line::name);
        if (same != m_lines.end()) {
            *same = std::move(line);
        } else {
            m_lines.push_back(std::move(line));
        }
    }

private:
    std::vector<Line> m_lines;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

bool Figure(benchmark::State& state, std::string_view name, double measured, double budget, std::string_view unit,
            Aim aim) {
    const bool kept = aim == Aim::AtMost ? measured <= budget : measured >= budget;
    const std::string bound = aim == Aim::AtMost ? "at most" : "at least";
    TheTable().Add({std::string(name), WithUnit(measured, unit), fmt::format("{} {}", bound, WithUnit(budget, unit)),
                    kept ? "ok" : "MISSED"});
    if (!kept) {
        state.SkipWithError(fmt::format("{}: {}, against a budget of {} {}", name, WithUnit(measured, unit), bound,
                                        WithUnit(budget, unit))
                                .c_str());
    }
    return kept;
}

void Beside(std::string_view name, double measured, std::string_view other, double othersFigure,
            std::string_view unit) {
    TheTable().Add(
        {std::string(name), WithUnit(measured, unit), fmt::format("{}: {}", other, WithUnit(othersFigure, unit)), "-"});
}

void Unmeasured(std::string_view name, double budget, std::string_view unit, std::string_view reason) {
    TheTable().Add({std::string(name), std::string(reason), WithUnit(budget, unit), "-"});
}

}  // namespace Benchmarks
