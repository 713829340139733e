/// The figures that the game promises, each beside its budget. Each is printed as it is measured, as
/// "name: measured / budget unit", and the run ends with a table of them all. A figure that misses its budget fails
/// its benchmark. With `GLIMMERLY_FIGURES` naming a file, the lines are appended there instead of the table, each
/// benchmark's as it finishes, so that `./test --bench` can gather several runs into one table and keep what was
/// measured before a crash.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

namespace Benchmarks {

enum class Aim { AtMost, AtLeast };

/// Says whether the figure kept to its budget.
bool Figure(benchmark::State& state, std::string_view name, double measured, double budget, std::string_view unit,
            Aim aim = Aim::AtMost);
/// A figure that is not measured in this run, with the reason in place of the number.
void Unmeasured(std::string_view name, double budget, std::string_view unit, std::string_view reason);
/// A figure that has no budget of its own but is shown beside another program's.
void Beside(std::string_view name, double measured, std::string_view other, double othersFigure, std::string_view unit);

/// A size that the kernel tells of this process, such as "VmRSS:" (resident) or "VmHWM:" (its peak), in megabytes.
double StatusMegabytes(std::string_view field);

/// Appends the figures of the benchmarks finished so far to the file that `GLIMMERLY_FIGURES` names.
void KeepFigures();

/// Wall-clock time over the parts of a benchmark's loop that it is started and stopped around.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    void Start() { m_started = Clock::now(); }
    void Stop() { m_total += Clock::now() - m_started; }
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(m_total).count(); }
    /// Per iteration of the benchmark's loop.
    double MillisecondsEach(const benchmark::State& state) const {
        return state.iterations() == 0 ? 0 : Milliseconds() / static_cast<double>(state.iterations());
    }

private:
    Clock::time_point m_started;
    Clock::duration m_total{};
};

}  // namespace Benchmarks
