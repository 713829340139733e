// The music clock must stay within a tenth of a millisecond of the song's place, at any frame rate: between the
// device's buffers the sample clock runs on by the device's own time.

#include <benchmark/benchmark.h>

#include <random>

#include "benchmarks/Figures.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "resources/loaders/AudioLoaders.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace Common;
using namespace Engine;

constexpr const char* kSong = "bgm_login";
/// The clock is read as a float, and a clip's place is a whole frame of its own rate.
constexpr double kClockBudgetMs = 0.1;

/// Plays a whole song in frames of uneven length, with a pause and a seek on the way.
void MusicClockError(benchmark::State& state) {
    const Testing::TestEnvironment environment;
    World world;
    AudioManager& audio = AudioManager::Instance();
    audio.PreLoadAudio(AudioAsseBundletHelp::SubFolder_Music, kSong);
    const double frameSeconds = 1.0 / static_cast<double>(state.range(0));
    std::mt19937 random;
    std::uniform_real_distribution<double> frameLength(0.5 * frameSeconds, 1.5 * frameSeconds);

    double worst = 0;
    const auto playUntil = [&](double songTime) {
        while (audio.BgmAudioSource().IsPlaying() && audio.GetBGMAudioTime() < songTime) {
            world.Step(frameLength(random));
            worst = std::max(worst, std::abs(audio.GetBGMAudioTime() - audio.BgmAudioSource().Position()));
        }
    };
    for (auto _ : state) {
        audio.PlayAudio(kSong, AudioChannel::BGM);
        playUntil(20);
        audio.PauseBGM();
        world.Step(3);
        audio.RePlayBGM();
        playUntil(40);
        audio.SetBGMAudioTime(35);
        playUntil(audio.BgmAudioSource().Clip()->Length());
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["buffer_ms"] = Mixer::kBufferSeconds * 1000;
    Benchmarks::Figure(state, fmt::format("The music clock's worst error at {} fps", state.range(0)), worst * 1000,
                       kClockBudgetMs, "ms");
}
BENCHMARK(MusicClockError)
    ->ArgName("fps")
    ->Arg(30)
    ->Arg(60)
    ->Arg(144)
    ->Arg(240)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// The device's thread has 5.3 ms for this; the game never plays more than seven voices.
void MixOneBuffer(benchmark::State& state) {
    constexpr int kVoices = 7;
    const auto mixer = std::make_shared<Mixer>();
    const auto clip = std::make_shared<AudioClip>(PcmSound{44'100, 2, std::vector<int16_t>(88'200, 1000)});
    std::deque<Voice> voices;
    for (int i = 0; i < kVoices; ++i) {
        Voice& voice = voices.emplace_back(mixer);
        voice.SetClip(clip);
        voice.SetLoop(true);
        voice.Play();
    }
    std::array<float, Mixer::kBufferFrames * Mixer::kChannels> buffer;
    Benchmarks::Stopwatch watch;
    watch.Start();
    for (auto _ : state) mixer->Render(buffer);
    watch.Stop();
    // Far inside the device's buffer, which is the deadline.
    Benchmarks::Figure(state, "Mixing a device buffer of seven voices", watch.MillisecondsEach(state), 0.1, "ms");
}
BENCHMARK(MixOneBuffer)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void LoadSong(benchmark::State& state) {
    const Testing::TestEnvironment environment;
    const World world;
    for (auto _ : state) AudioAssetBundleItem(AudioAsseBundletHelp::SubFolder_Music, kSong).Load();
}
BENCHMARK(LoadSong)->Unit(benchmark::kMillisecond);

}  // namespace
