// What voice costs: the time from one client's microphone to the other's speaker through the sandbox's stand-in, and
// the size of a recorded message.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

#include "benchmarks/Figures.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/World.h"
#include "platform/Environment.h"
#include "platform/voice/VoiceChat.h"
#include "platform/voice/VoiceCodec.h"
#include "sandbox/messaging/MessagingPort.h"
#include "tests/sandbox/GrantedMembership.h"
#include "tests/support/ToneCapture.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kLatencyBudgetMs = 100;
constexpr double kMessageBudgetKB = 20;
const Sandbox::MessagingCredentials kCredentials{.appKey = "GLMRYBENCH", .appSecret = "YmVuY2g=", .password = "pw"};
const std::string kChannel = "Party_Dev_1_10001_37";

/// Plays a mixer as a sound card would: a buffer every 5.3 ms, and notes when something is first heard.
class Speaker {
public:
    explicit Speaker(std::shared_ptr<Engine::Mixer> mixer)
        : m_thread([this, mixer = std::move(mixer)](std::stop_token stop) {
              std::vector<float> buffer(Engine::Mixer::kBufferFrames * Engine::Mixer::kChannels);
              auto next = Clock::now();
              while (!stop.stop_requested()) {
                  // The next deadline is counted from the last one and not from the present, so a
                  // late wake-up does not shift all the buffers after it.
                  next += std::chrono::microseconds(static_cast<int64_t>(Engine::Mixer::kBufferSeconds * 1e6));
                  std::this_thread::sleep_until(next);
                  mixer->Render(buffer);
                  // The microphone's tone has an amplitude of 0.5, so a tenth of it counts as
                  // heard, while silence and faint remains do not.
                  const bool loud = std::ranges::any_of(buffer, [](float sample) { return std::abs(sample) > 0.05f; });
                  if (loud && !m_heard) {
                      // The time is stored before the flag is raised, so that a thread which sees
                      // the flag also finds the time that belongs to it.
                      m_heardAt = Clock::now().time_since_epoch().count();
                      m_heard = true;
                  }
              }
          }) {}

    // Lowers the flag alone. The old time stays until the next sound, so HeardAt means something
    // only while Heard is true.
    void Forget() { m_heard = false; }
    bool Heard() const { return m_heard; }
    Clock::time_point HeardAt() const { return Clock::time_point(Clock::duration(m_heardAt.load())); }

private:
    std::atomic<bool> m_heard = false;
    std::atomic<Clock::rep> m_heardAt = 0;
    // Declared last on purpose: the thread starts in the constructor and uses both atomics, which
    // must exist by then. On destruction it goes first, asking the loop to stop and joining it
    // while they are still alive.
    std::jthread m_thread;
};

/// A client of voice chat with the notices it has had.
struct Talker : Engine::Object {
    std::shared_ptr<Platform::IVoiceChat> service;
    std::vector<std::string> notices;
    // Notices are kept for the whole run, so this asks whether one has ever come. The comma in the
    // prefix matters: "2,0" does not match a notice that begins with "29,0".
    bool Has(std::string_view prefix) const {
        return std::ranges::any_of(notices, [&](const std::string& text) { return text.starts_with(prefix); });
    }
};

void LiveVoiceLatency(benchmark::State& state) {
    Testing::RealTimeToneCapture* microphone = nullptr;
    Platform::Environment environment = Platform::CurrentEnvironment();
    // The capture belongs to whoever asked for it; the pointer kept here only lets the benchmark
    // speak and hush. It stays null until a client opens its microphone, which is waited for
    // below.
    environment.microphone = [&microphone] {
        auto capture =
            std::make_unique<Testing::RealTimeToneCapture>(Testing::Tone{.frequency = 300, .amplitude = 0.5});
        microphone = capture.get();
        return capture;
    };
    Platform::SetEnvironment(environment);

    Engine::World world;
    // As the sandbox's loop serves it: its other ports may keep it waiting up to 10 ms between two polls.
    Testing::GrantedMembership membership;
    const std::pair<std::string, Platform::VoiceChatRole> roles[] = {
        {"Dev_1_10001", Platform::VoiceChatRole::Host}, {"Dev_1_10002", Platform::VoiceChatRole::Listener}};
    for (const auto& [user, role] : roles) {
        // Cuts off "Dev_", so the user "Dev_1_10001" is added as player "1_10001".
        membership.AddPlayer(user.substr(4));
        membership.Grant(user, kChannel, int32_t(role));
    }
    Sandbox::MessagingPort port(kCredentials, membership, [] { return 1.8e9; });
    std::atomic<bool> serving = true;
    std::jthread server([&] {
        // The loop heeds this flag and not the thread's stop token. Each way out of the function
        // must therefore clear it, or the thread's destructor would wait for the loop without end.
        while (serving) {
            port.Poll();
            std::this_thread::sleep_for(10ms);
        }
    });
    // Steps the world until the condition holds or ten seconds have passed, then tests it once
    // more for the result. The world gains a sixtieth of a second for each millisecond slept, so
    // its time runs ahead of real time.
    const auto stepUntil = [&](const auto& condition) {
        const auto deadline = Clock::now() + 10s;
        while (!condition() && Clock::now() < deadline) {
            world.Step(1.0 / 60);
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    };

    const std::string address = "127.0.0.1:" + std::to_string(port.Port());
    // Kept in a variable because the speaker plays it later. Stella's mixer is handed over without
    // one, since nobody here listens to her side.
    auto listenerMixer = std::make_shared<Engine::Mixer>();
    Talker stella;
    Talker orion;
    stella.service = Platform::MakeDesktopVoiceChat(address, std::make_shared<Engine::Mixer>());
    orion.service = Platform::MakeDesktopVoiceChat(address, listenerMixer);
    for (Talker* talker : {&stella, &orion}) {
        // Subscribed before Init, so that the notice which answers it cannot be missed.
        talker->service->onNotify.Add(
            Engine::Bind(talker, [talker](const std::string& text) { talker->notices.push_back(text); }));
        talker->service->Init(kCredentials.appKey, kCredentials.appSecret, "china", "");
    }
    stepUntil([&] { return stella.Has("0,0") && orion.Has("0,0"); });
    const std::pair<Talker*, size_t> joins[] = {{&stella, 0}, {&orion, 1}};
    for (const auto& [talker, index] : joins) {
        const auto& [user, role] = roles[index];
        talker->service->JoinChannelSingleMode(user, kChannel, role, false,
                                               Testing::GrantedMembership::ProofOf(user.substr(4)));
    }
    stepUntil([&] { return stella.Has("2,0") && orion.Has("2,0"); });
    // As the game does once in: the channel is told of the microphone, and the listener hears only whom it names.
    for (Talker* talker : {&stella, &orion}) talker->service->SetAutoSendStatus(true);
    // Stella alone is unmuted, so the tone has one direction to travel: from her microphone to
    // Orion's mixer.
    stella.service->SetMicrophoneMute(false);
    if (!stepUntil([&] { return stella.Has("29,0") && microphone != nullptr; })) {
        state.SkipWithError("the microphone did not open");
        serving = false;
        return;
    }
    Speaker speaker(listenerMixer);

    double worstMs = 0;
    double totalMs = 0;
    int spoken = 0;
    for (auto _ : state) {
        // Silence long enough for the stream to run dry, so that each tone starts from nothing.
        microphone->Hush();
        std::this_thread::sleep_for(400ms);
        // Cleared only after the silence, or the tail of the last tone could raise the flag again
        // and pass for the new one.
        speaker.Forget();
        const Clock::time_point spokeAt = microphone->Speak();
        // No frame is stepped while the tone travels, so the figure holds none of the world's
        // frame time. A tone that has not arrived after two seconds fails the benchmark.
        const auto deadline = Clock::now() + 2s;
        while (!speaker.Heard() && Clock::now() < deadline) std::this_thread::sleep_for(200us);
        if (!speaker.Heard()) {
            state.SkipWithError("the tone never reached the other client");
            break;
        }
        // The arrival was noted on the speaker's thread, so the 200 µs between two looks at the
        // flag do not enter the figure. It is as fine as one buffer, since a tone is noticed once
        // its buffer has been rendered.
        const double ms = std::chrono::duration<double, std::milli>(speaker.HeardAt() - spokeAt).count();
        worstMs = std::max(worstMs, ms);
        totalMs += ms;
        ++spoken;
    }
    serving = false;
    // If the first tone was lost there is no mean to give, and the division below would be by
    // zero.
    if (spoken == 0) return;
    state.counters["mean_ms"] = totalMs / spoken;
    Benchmarks::Figure(state, "Live voice, one client's microphone to the other's speaker (worst)", worstMs,
                       kLatencyBudgetMs, "ms");
}
BENCHMARK(LiveVoiceLatency)->Iterations(8)->Unit(benchmark::kMillisecond);

/// Ten seconds of a sung vowel: a voice's harmonics with a slow vibrato, and a breath of noise.
std::vector<int16_t> Speech(double seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * Platform::kVoiceSampleRate));
    double phase = 0;
    uint32_t noise = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / Platform::kVoiceSampleRate;
        const double pitch = 180 + 20 * std::sin(2 * std::numbers::pi * 5 * t);
        // The phase is summed sample by sample because the pitch keeps changing, between 160 and
        // 200 Hz five times a second. Working it out from the time and the present pitch would
        // make the wave jump.
        phase += 2 * std::numbers::pi * pitch / Platform::kVoiceSampleRate;
        double value = 0;
        for (int harmonic = 1; harmonic <= 8; ++harmonic) value += std::sin(harmonic * phase) / harmonic;
        // The multiplication is meant to wrap around, which unsigned numbers do by rule. With the
        // fixed seed every run encodes the same samples, so sizes can be compared.
        noise = noise * 1664525 + 1013904223;
        // The upper 24 bits divided by 2^24 give 0 up to 1, which becomes noise between -0.05 and
        // 0.05.
        value += (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 0.1;
        // The harmonics add up to less than 2.72 and the noise to 0.05, so a sample stays under
        // 22,200. The clamp would matter for a louder voice, whose value might not fit the 16-bit
        // cast.
        samples[i] = static_cast<int16_t>(std::clamp(value * 8000, -32767.0, 32767.0));
    }
    return samples;
}

void VoiceMessageSize(benchmark::State& state) {
    const std::vector<int16_t> speech = Speech(10);
    size_t bytes = 0;
    for (auto _ : state) {
        // Encoder and framer are made anew for each pass, so that nothing left from the pass
        // before can change the size.
        Platform::VoiceEncoder encoder;
        Platform::VoiceFramer framer;
        std::vector<Platform::Bytes> packets;
        framer.Feed(speech, [&](std::span<const int16_t> frame) { packets.push_back(encoder.Encode(frame)); });
        bytes = Platform::VoiceFile::Pack(packets).size();
    }
    // What is judged is the size of the packed file, not the time taken, and a KB here is 1000
    // bytes: 18,400 bytes would read as 18.4.
    Benchmarks::Figure(state, "A voice message of 10 s", static_cast<double>(bytes) / 1000, kMessageBudgetKB, "KB");
}
BENCHMARK(VoiceMessageSize)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
