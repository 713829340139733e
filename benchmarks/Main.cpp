// The benchmarks' entry point. A benchmark that misses its budget reports an error; the run then fails, so that a
// missed budget cannot pass for a good one. As each benchmark finishes, its figures are kept and, with
// `GLIMMERLY_FINISHED` naming a file, its name is appended there, so that a runner can tell which one a crash stopped.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "benchmarks/Figures.h"

namespace {

/// The console's report, remembering whether any run reported an error.
class FailingReporter final : public benchmark::ConsoleReporter {
public:
    /// In colour only on a terminal.
    FailingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& report) override {
        for (const Run& run : report) failed = failed || run.error_occurred;
        ConsoleReporter::ReportRuns(report);
        std::fflush(stdout);
        Benchmarks::KeepFigures();
        NoteFinished(report);
    }

    bool failed = false;

private:
    static void NoteFinished(const std::vector<Run>& report) {
        const char* file = std::getenv("GLIMMERLY_FINISHED");
        if (!file) return;
        FILE* out = std::fopen(file, "a");
        if (!out) return;
        for (const Run& run : report) fmt::print(out, "{}\n", run.benchmark_name());
        std::fclose(out);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
