/// The figures that the game promises, each beside its budget. Each is printed as it is measured, as
/// "name: measured / budget unit", and the run ends with a table of them all. A figure that misses its budget fails
/// its benchmark. With `GLIMMERLY_FIGURES` naming a file, the lines are appended there instead of the table, each
/// benchmark's as it finishes, so that `./test --bench` can gather several runs into one table and keep what was
/// measured before a crash.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>
#include <vector>

namespace Benchmarks {

enum class Aim { AtMost, AtLeast };

/// Says whether the figure kept to its budget.
bool Figure(benchmark::State& state, std::string_view name, double measured, double budget, std::string_view unit,
            Aim aim = Aim::AtMost);
/// Says whether the figure kept between its bounds: a rate that must neither fall short of its aim nor pass it.
bool FigureWithin(benchmark::State& state, std::string_view name, double measured, double low, double high,
                  std::string_view unit);
/// A figure that is not measured in this run, with the reason in place of the number.
void Unmeasured(std::string_view name, double budget, std::string_view unit, std::string_view reason);
/// A figure that has no budget of its own but is shown beside another program's.
void Beside(std::string_view name, double measured, std::string_view other, double othersFigure, std::string_view unit);

/// A size that the kernel tells of this process, such as "VmRSS:" (resident) or "VmHWM:" (its peak), in megabytes.
double StatusMegabytes(std::string_view field);

/// Appends the figures of the benchmarks finished so far to the file that `GLIMMERLY_FIGURES` names.
void KeepFigures();

/// The processor time that the calling thread has taken, in milliseconds: what the frame thread spent itself, however
/// busy the machine is with other work.
double ThreadMilliseconds();

/// Wall-clock time, and the processor time of the thread that runs it, over the parts of a benchmark's loop that it is
/// started and stopped around. What a player waits for is the first; the second is what the frame thread spent of its
/// own, which other programs on the machine do not lengthen.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    void Start() {
        m_started = Clock::now();
        m_threadStarted = Benchmarks::ThreadMilliseconds();
    }
    void Stop() {
        m_total += Clock::now() - m_started;
        m_threadTotal += Benchmarks::ThreadMilliseconds() - m_threadStarted;
    }
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(m_total).count(); }
    double ThreadMilliseconds() const { return m_threadTotal; }
    /// Per iteration of the benchmark's loop.
    double MillisecondsEach(const benchmark::State& state) const { return Each(state, Milliseconds()); }
    double ThreadMillisecondsEach(const benchmark::State& state) const { return Each(state, m_threadTotal); }

private:
    static double Each(const benchmark::State& state, double total) {
        return state.iterations() == 0 ? 0 : total / static_cast<double>(state.iterations());
    }

    Clock::time_point m_started;
    Clock::duration m_total{};
    double m_threadStarted = 0;
    double m_threadTotal = 0;
};

/// What something adds to a frame, from turns of frames with it and without it, taken one after the other so that
/// whatever else the scene does falls on both alike. The figure is the mean of the turns' differences plus twice its
/// standard error, which the true cost stays under nineteen times in twenty: a bare difference of two means of small
/// numbers sits at the clock's resolution and can come out below zero.
class AddedToAFrame {
public:
    /// The mean milliseconds of a frame in each of two turns, with it and without it.
    void Turn(double withMs, double withoutMs) { m_differences.push_back(withMs - withoutMs); }
    double Mean() const;
    double UpperBound() const;

private:
    std::vector<double> m_differences;
};

/// A wait that the player sees, timed by the watch for each iteration: its wall-clock time against the budget, and
/// beside it the frame thread's processor time in it, which tells a slow opening from a busy machine.
bool Waited(benchmark::State& state, std::string_view name, const Stopwatch& watch, double budgetMs);

}  // namespace Benchmarks
