// Frames a second and the processor's time a second of the login window and the capital, run in real time as the
// program runs them, under a display that never holds back a swap: at the frame cap, hidden, and with no cap to speak
// of, as the program was before it paced itself.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <cstdlib>

#include "app/GameEnter.h"
#include "benchmarks/Figures.h"
#include "engine/app/Host.h"
#include "tests/journeys/harness/Player.h"

namespace {

using namespace Engine;

constexpr double kSeconds = 3;
constexpr int kCap = 60;
constexpr int kBackgroundRate = 10;
constexpr int kUncapped = 1000;
/// How far a paced rate may fall short of its pace, a frame in twenty, or pass it, which only a late rest can do.
constexpr double kShortfall = 0.95;
constexpr double kExcess = 1.02;
/// Where the processor draws, a window at the cap takes less than a core of it.
constexpr double kCoresAtTheCap = 1;

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Rates {
    double frames = 0;  ///< A second: the frames begun within the time, less one, since n frames hold n - 1 rests.
    double cores = 0;   ///< The process's processor time a second, its threads and the sandbox's together.
};

Rates Measure(Testing::Player& player) {
    player.RunInRealTime(0.5);  // Settles the pace.
    const double cpuStart = ProcessSeconds();
    const auto start = std::chrono::steady_clock::now();
    const int frames = player.RunInRealTime(kSeconds);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {(frames - 1) / elapsed, (ProcessSeconds() - cpuStart) / elapsed};
}

/// A window shown by a display that never throttles its swaps.
struct Unthrottled : Testing::Player {
    Unthrottled() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        display = Display::Window;
        samples.reset();
    }
};

void Report(benchmark::State& state, const std::string& what, Testing::Player& player) {
    Host& host = Host::Current();
    const int cap = std::exchange(host.frameCap, kCap);
    const Rates paced = Measure(player);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_HideWindow(window);
    const Rates hidden = Measure(player);
    SDL_ShowWindow(window);
    host.frameCap = kUncapped;
    const Rates unpaced = Measure(player);
    host.frameCap = cap;

    state.counters["paced_fps"] = paced.frames;
    state.counters["hidden_fps"] = hidden.frames;
    state.counters["unpaced_fps"] = unpaced.frames;
    Benchmarks::FigureWithin(state, what + ", frames a second at the cap of 60", paced.frames, kCap * kShortfall,
                             kCap * kExcess, "");
    Benchmarks::FigureWithin(state, what + ", frames a second while hidden", hidden.frames,
                             kBackgroundRate * kShortfall, kBackgroundRate * kExcess, "");
    Benchmarks::Figure(state, what + ", cores at the cap of 60", paced.cores, kCoresAtTheCap, "cores");
    Benchmarks::Beside(what + ", cores unpaced", unpaced.cores, "frames a second", unpaced.frames, "");
    Benchmarks::Beside(what + ", cores while hidden", hidden.cores, "unpaced", unpaced.cores, "cores");
}

void LoginWindowPaced(benchmark::State& state) {
    Unthrottled player;
    player.Launch();
    player.WaitInRealTime([] { return GameEnter::Instance()->IsRunningModules(); });
    for (auto _ : state) Report(state, "The login window", player);
}
BENCHMARK(LoginWindowPaced)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void CapitalPaced(benchmark::State& state) {
    Unthrottled player;
    player.LogIn();
    for (auto _ : state) Report(state, "The capital", player);
}
BENCHMARK(CapitalPaced)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
