#include "benchmarks/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <span>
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

/// Prints the table when the run ends. With `GLIMMERLY_FIGURES` naming a file, each finished benchmark's lines are
/// appended there instead, so that a crash in a later benchmark keeps the figures measured before it.
class Table {
public:
    ~Table() {
        if (std::getenv("GLIMMERLY_FIGURES")) {
            Keep();
            return;
        }
        if (m_lines.empty()) return;
        size_t width = 0;
        for (const Line& line : m_lines) width = std::max(width, line.name.size());
        fmt::print("\n");
        for (const Line& line : m_lines) {
            fmt::print("{:<{}}  {} / {}  {}\n", line.name, width, line.measured, line.budget, line.verdict);
        }
        std::fflush(stdout);
    }

    /// Appends the lines not yet kept to the file, if there is one.
    void Keep() {
        const char* file = std::getenv("GLIMMERLY_FIGURES");
        if (!file || m_kept == m_lines.size()) return;
        FILE* out = std::fopen(file, "a");
        if (!out) {
            fmt::print(stderr, "Cannot append the figures to {}: {}\n", file, std::strerror(errno));
            return;
        }
        for (const Line& line : std::span(m_lines).subspan(m_kept)) {
            fmt::print(out, "{}\t{}\t{}\t{}\n", line.name, line.measured, line.budget, line.verdict);
        }
        std::fclose(out);
        m_kept = m_lines.size();
    }

    /// A benchmark that runs again replaces its figures. One kept already is given again, and the later line wins.
    void Add(Line line) {
        fmt::print(stderr, "{}: {} / {}  {}\n", line.name, line.measured, line.budget, line.verdict);
        const auto unkept = std::span(m_lines).subspan(m_kept);
        const auto same = std::ranges::find(unkept, line.name, &Line::name);
        if (same != unkept.end()) {
            *same = std::move(line);
        } else {
            m_lines.push_back(std::move(line));
        }
    }

private:
    std::vector<Line> m_lines;
    /// How many of the first lines are in the file already. A benchmark's figures are kept once it has finished, and
    /// it does not run again after that.
    size_t m_kept = 0;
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

void KeepFigures() {
    TheTable().Keep();
}

void Unmeasured(std::string_view name, double budget, std::string_view unit, std::string_view reason) {
    TheTable().Add({std::string(name), std::string(reason), WithUnit(budget, unit), "-"});
}

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace Benchmarks
