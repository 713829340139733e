/*
 * Turns measurements into lines of text with a verdict and gathers them in one table for the whole
 * process. Judged figures go through Judge, which adds the line and marks the benchmark as failed
 * when its budget is missed; comparisons and unmeasured figures go straight to the table with a
 * dash for a verdict. The table comes out when the process exits, or is appended to a file in
 * steps as KeepFigures is called. The rest measures: the thread's processor time, the spread of
 * paired differences and the process's memory.
 */
#include "benchmarks/Figures.h"

#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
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

// Precision follows size: 0.0042 stays "0.0042", 3.14159 becomes "3.14" and 12.6 becomes "13".
// Zero is kept out of the first branch, so it reads "0" and not "0.0000".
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
        // Returning before the file is opened means that a call with nothing new leaves it
        // untouched.
        if (!file || m_kept == m_lines.size()) return;
        FILE* out = std::fopen(file, "a");
        if (!out) {
            fmt::print(stderr, "Cannot append the figures to {}: {}\n", file, std::strerror(errno));
            // m_kept has not moved, so the same lines are tried again at the next call or when the
            // table is destroyed.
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
        // Shown at once on the error stream, as the table itself waits for the end of the run.
        fmt::print(stderr, "{}: {} / {}  {}\n", line.name, line.measured, line.budget, line.verdict);
        // Only lines not yet in the file may be replaced. With three lines and m_kept at 2, just
        // the third is searched; a name found among the first two is appended again.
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

// Built on first use and destroyed at normal process exit, which is when the destructor prints or
// keeps the lines.
Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

namespace {

// The line is added before the benchmark is marked as failed, so a missed figure still appears in
// the table.
bool Judge(benchmark::State& state, std::string_view name, double measured, std::string_view unit, bool kept,
           const std::string& budget) {
    TheTable().Add({std::string(name), WithUnit(measured, unit), budget, kept ? "ok" : "MISSED"});
    if (!kept) {
        state.SkipWithError(
            fmt::format("{}: {}, against a budget of {}", name, WithUnit(measured, unit), budget).c_str());
    }
    return kept;
}

}  // namespace

bool Figure(benchmark::State& state, std::string_view name, double measured, double budget, std::string_view unit,
            Aim aim) {
    // Meeting the budget exactly keeps it, so 0 allocations against a budget of 0 pass. The raw
    // numbers are compared, not the rounded text: 8.004 against at most 8 is missed, though both
    // print as "8". A measurement that is not a number fails either way.
    const bool kept = aim == Aim::AtMost ? measured <= budget : measured >= budget;
    const std::string bound = aim == Aim::AtMost ? "at most" : "at least";
    return Judge(state, name, measured, unit, kept, fmt::format("{} {}", bound, WithUnit(budget, unit)));
}

bool FigureWithin(benchmark::State& state, std::string_view name, double measured, double low, double high,
                  std::string_view unit) {
    return Judge(state, name, measured, unit, measured >= low && measured <= high,
                 fmt::format("{} to {}", Number(low), WithUnit(high, unit)));
}

void Beside(std::string_view name, double measured, std::string_view other, double othersFigure,
            std::string_view unit) {
    TheTable().Add(
        {std::string(name), WithUnit(measured, unit), fmt::format("{}: {}", other, WithUnit(othersFigure, unit)), "-"});
}

// Only the difference between two readings on the same thread means anything. A reading of 2 s and
// 500,000 ns gives 2000.5.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Only the wall clock is judged. The processor time is set beside it, so that a slow wait can be
// told from slow work on the frame thread.
bool Waited(benchmark::State& state, std::string_view name, const Stopwatch& watch, double budgetMs) {
    const bool kept = Figure(state, name, watch.MillisecondsEach(state), budgetMs, "ms");
    Beside(fmt::format("{}, the frame thread's processor time", name), watch.ThreadMillisecondsEach(state),
           "wall clock", watch.MillisecondsEach(state), "ms");
    return kept;
}

double AddedToAFrame::Mean() const {
    if (m_differences.empty()) return 0;
    double sum = 0;
    for (const double difference : m_differences) sum += difference;
    return sum / static_cast<double>(m_differences.size());
}

// The mean plus two standard errors, using the sample variance over n - 1. Differences of 1, 2 and
// 3 have a mean of 2 and squares adding up to 2, so the error is sqrt(2 / 2 / 3) = 0.58 and the
// bound about 3.15. Fewer than two turns have no spread, and n - 1 would be zero, so the mean
// stands alone.
double AddedToAFrame::UpperBound() const {
    const size_t turns = m_differences.size();
    if (turns < 2) return Mean();
    const double mean = Mean();
    double squares = 0;
    for (const double difference : m_differences) squares += (difference - mean) * (difference - mean);
    const double standardError = std::sqrt(squares / static_cast<double>(turns - 1) / static_cast<double>(turns));
    return mean + 2 * standardError;
}

void KeepFigures() {
    TheTable().Keep();
}

// The reason takes the measurement's place, and nothing is judged, so the benchmark doesn't fail.
void Unmeasured(std::string_view name, double budget, std::string_view unit, std::string_view reason) {
    TheTable().Add({std::string(name), std::string(reason), WithUnit(budget, unit), "-"});
}

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field must include its colon, as in "VmRSS:", since the rest of the line is parsed
        // as a number. Leading blanks are skipped and the unit after it is ignored; the kernel
        // gives kB, so 204800 becomes 200. A field that isn't found gives 0.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace Benchmarks
