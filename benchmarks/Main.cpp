// The benchmarks' entry point. A benchmark that misses its budget reports an error; the run then fails, so that a
// missed budget cannot pass for a good one.
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

/// The console's report, remembering whether any run reported an error.
class FailingReporter final : public benchmark::ConsoleReporter {
public:
    /// In colour only on a terminal.
    FailingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& report) override {
        for (const Run& run : report) failed = failed || run.error_occurred;
        ConsoleReporter::ReportRuns(report);
    }

    bool failed = false;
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
