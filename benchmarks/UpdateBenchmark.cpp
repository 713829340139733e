/// The updater at scale: comparing large file lists, and a large download beside curl's time for the same files.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "benchmarks/Figures.h"
#include "engine/base/Log.h"
#include "platform/Crypto.h"
#include "resources/update/VersionManager.h"
#include "tests/journeys/harness/UpdateSite.h"
#include "tests/journeys/harness/UpdaterRun.h"
#include "tests/support/Folders.h"
#include "tests/support/TestEnvironment.h"

namespace {

constexpr int kMegabyte = 1 << 20;
constexpr int kUpdateMegabytes = 200;

std::string ListOfEvery(int stride, int32_t version) {
    VersionFileHelper list;
    for (int i = 0; i < 100'000; i += stride) {
        list.AddFile(version, fmt::format("model/set{}/item{}.u", i % 200, i), fmt::format("{:032x}", i + version), i);
    }
    return list.ToText();
}

/// From the texts to the paths to fetch: a base list, a version that changes a tenth of it, and the journal. The aim
/// is 250 ms.
void CompareHundredThousandFiles(benchmark::State& state) {
    constexpr std::chrono::duration<double, std::milli> kBudget(250);
    const std::map<int32_t, std::string> texts = {{10000, ListOfEvery(1, 10000)}, {10001, ListOfEvery(10, 10001)}};
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        VersionManager::FileLists lists;
        for (const auto& [version, text] : texts)
            (lists[version] = std::make_unique<VersionFileHelper>())->LoadFromStr(text);
        VersionFileHelper journal;
        journal.LoadFromStr(texts.at(10000));
        const auto server = VersionManager::Merge(std::move(lists));
        state.counters["changed"] = VersionManager::FilterVersionDifference(*server, journal).size();
    }
    const std::chrono::duration<double, std::milli> comparing = std::chrono::steady_clock::now() - start;
    Benchmarks::Figure(state, "100,000 listed files compared", (comparing / state.iterations()).count(),
                       kBudget.count(), "ms");
}
BENCHMARK(CompareHundredThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

/// A sandbox that offers the update in `fileCount` files.
struct LargeUpdate {
    explicit LargeUpdate(int fileCount) {
        Engine::Log::SetPrintLevel(Engine::Log::Level::Error);
        const int size = kUpdateMegabytes * kMegabyte / fileCount;
        std::string list = "v>1_0_1\n";
        for (int i = 0; i < fileCount; ++i) {
            names.push_back(fmt::format("{}.u", i));
            // Zeros after a line of its own, so that every file has a digest and a temporary file of its own, as the
            // files of a real update do: the updater fetches files that share their bytes one after the other.
            const Platform::Path file = site.ContentFile("1_0_1/" + names.back());
            Platform::WriteAtomically(file, fmt::format("file {}\n", i));
            std::filesystem::resize_file(file, size);
            list += fmt::format("{},{},{},\n", names.back(), Platform::ToHex(*Platform::Md5OfFile(file)), size);
        }
        site.PublishList("1_0_1", list);
    }

    Testing::UpdateSite site;
    Testing::TestEnvironment environment{site.Folder() / "package"};
    Testing::SandboxLink sandbox{site.Folder()};
    std::vector<std::string> names;
};

/// What the process's heap holds: its blocks in use and the large ones mapped on their own. The process's resident size
/// would count the free room that the benchmarks before this one left in the heap, which the update then fills without
/// growing, so that it would read differently in a whole run and alone.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

/// How often the heap is read while the update runs. A read walks the heap's free blocks while it holds the heap's
/// lock, which every thread of the update needs to allocate. After the benchmarks before this one have left the heap
/// in many pieces a read takes tens of microseconds, so that reading it at the end of each unpaced frame, a few
/// microseconds long, held the downloads up most of the time and made the update several times slower than run alone.
/// The buffers whose growth is measured live as long as a file's transfer, many such spells.
constexpr std::chrono::milliseconds kHeapReadEvery(5);

/// At the given frames a second, or unpaced for 0. The growth of memory, the most that the heap held at the end of a
/// frame, read at most once in `kHeapReadEvery`, beyond what it held before, must not depend on the size of the files:
/// it stays below the size of one of the four.
void Update200Megabytes(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr double kMemoryBudgetMegabytes = 20;
    LargeUpdate update(static_cast<int>(state.range(0)));
    const std::chrono::duration<double> frame(state.range(1) > 0 ? 1.0 / state.range(1) : 0);
    Testing::UpdaterRun run(update.sandbox);
    run.Proceed();
    const double before = HeapMegabytes();
    double peak = before;
    for (auto _ : state) {
        run.Press("btnOK");
        auto nextRead = Clock::now();
        while (!run.IsComplete()) {
            const auto frameEnd = Clock::now() + frame;
            run.Step();
            if (const auto now = Clock::now(); now >= nextRead) {
                peak = std::max(peak, HeapMegabytes());
                nextRead = now + kHeapReadEvery;
            }
            std::this_thread::sleep_until(frameEnd);
        }
    }
    const double growth = peak - before;
    state.counters["peak_growth_MB"] = growth;
    const std::string name =
        fmt::format("A 200 MB update in {} files, {}", state.range(0),
                    state.range(1) > 0 ? fmt::format("at {} fps", state.range(1)) : std::string("unpaced"));
    Benchmarks::Figure(state, name + ", memory's growth", growth, kMemoryBudgetMegabytes, "MB");
}
BENCHMARK(Update200Megabytes)
    ->ArgNames({"files", "fps"})
    ->ArgsProduct({{4, 40}, {0, 60}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

bool RunProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// The update of the files, unpaced, into a data folder of its own: from the press that accepts it to its end.
double UnpacedUpdateMilliseconds(LargeUpdate& update) {
    const Testing::TestEnvironment environment{update.site.Folder() / "package"};
    Testing::UpdaterRun run(update.sandbox);
    run.Proceed();
    const auto start = std::chrono::steady_clock::now();
    run.Press("btnOK");
    while (!run.IsComplete()) run.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The same files fetched by curl into a folder of its own, three at a time as the updater fetches them.
double CurlMilliseconds(LargeUpdate& update, benchmark::State& state) {
    const Testing::TemporaryFolder output;
    std::vector<std::string> command = {
        "curl",         "--no-progress-meter",  "--fail",         "--noproxy", "*",
        "--parallel",   "--parallel-immediate", "--parallel-max", "3",         "--remote-name-all",
        "--output-dir", output.Path()};
    for (const std::string& name : update.names) {
        command.push_back(
            fmt::format("http://127.0.0.1:{}/content/android/1_0_1/{}", update.sandbox.Web().Port(), name));
    }
    const auto start = std::chrono::steady_clock::now();
    if (!RunProgram(command)) state.SkipWithError("curl failed");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// How many times the update and curl each fetch the files, in turns. One run of either varies by a fifth and more
/// from the next on a machine whose disk and processors others share, so that a comparison of one run with one was
/// decided by whichever happened to be slow; the medians of several are compared.
constexpr int kRunsBesideCurl = 5;

/// The update, unpaced, and curl for the same files, which the updater keeps within 1.2 times of. Which of the two goes
/// first changes from turn to turn, so that neither always follows the other.
void Update200MegabytesBesideCurl(benchmark::State& state) {
    constexpr double kMostBesideCurl = 1.2;
    LargeUpdate update(static_cast<int>(state.range(0)));
    std::vector<double> ours;
    std::vector<double> curl;
    for (auto _ : state) {
        for (int turn = 0; turn < kRunsBesideCurl; ++turn) {
            if (turn % 2 == 0) ours.push_back(UnpacedUpdateMilliseconds(update));
            curl.push_back(CurlMilliseconds(update, state));
            if (turn % 2 == 1) ours.push_back(UnpacedUpdateMilliseconds(update));
        }
    }
    state.counters["ours_min"] = std::ranges::min(ours);
    state.counters["ours_max"] = std::ranges::max(ours);
    state.counters["curl_min"] = std::ranges::min(curl);
    state.counters["curl_max"] = std::ranges::max(curl);
    const std::string name = fmt::format("A 200 MB update in {} files, unpaced", state.range(0));
    Benchmarks::Beside(name, Median(ours), "curl", Median(curl), "ms");
    // Curl only writes the files; the updater also checks each file's digest and puts it on the disk.
    Benchmarks::Figure(state, name + ", beside curl's time", Median(ours) / Median(curl), kMostBesideCurl, "times");
}
BENCHMARK(Update200MegabytesBesideCurl)
    ->ArgName("files")
    ->Arg(4)
    ->Arg(40)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
