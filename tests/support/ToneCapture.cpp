/*
 * Generates sine tones as microphone input and measures the pitch of what comes out. Both captures
 * fill their blocks through Fill: one from a routine that steps with the frames, the other from a
 * thread paced by the steady clock. FakeMicrophone puts a factory for either into the platform's
 * environment and restores the former factory at its end.
 */
#include "tests/support/ToneCapture.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "platform/Environment.h"

namespace Testing {
namespace {

constexpr int kRate = Platform::IAudioCapture::kSampleRate;
// A fiftieth of a second, which has to match the 20 ms step of the real-time loop.
constexpr int kBlockSamples = kRate / 50;

void Fill(std::span<int16_t> block, const Tone& tone, double& phase) {
    const double step = 2 * std::numbers::pi * tone.frequency / kRate;
    for (int16_t& sample : block) {
        sample = static_cast<int16_t>(std::lround(32767 * tone.amplitude * std::sin(phase)));
        // The phase carries over to the next block, so the wave has no jump at the seam that would
        // disturb the measured pitch.
        phase = std::fmod(phase + step, 2 * std::numbers::pi);
    }
}

}  // namespace

bool ToneCapture::Start(Sink sink) {
    m_sink = std::move(sink);
    m_owed = 0;
    Engine::StartRoutine(*this, Deliver());
    return true;
}

void ToneCapture::Stop() {
    // The routine ends before its sink is dropped.
    Engine::StopRoutines(*this);
    m_sink = nullptr;
}

Engine::Routine ToneCapture::Deliver() {
    std::vector<int16_t> block;
    while (true) {
        co_await Engine::NextFrame();
        m_owed += Engine::Time::RealDelta() * kRate;
        const auto count = static_cast<size_t>(m_owed);
        // Keeps the fraction of a sample for the next frame. If each frame is worth 266.67
        // samples, three frames deliver 266, 267 and 267, so rounding down loses nothing over
        // time.
        m_owed -= static_cast<double>(count);
        block.resize(count);
        Fill(block, m_tone, m_phase);
        if (m_sink && count > 0) m_sink(block);
    }
}

bool RealTimeToneCapture::Start(Sink sink) {
    // Assigning to m_thread joins the old thread only after the new one has started, so without
    // this both would deliver for a while.
    Stop();
    m_thread = std::jthread([this, sink = std::move(sink)](std::stop_token stop) {
        std::vector<int16_t> block(kBlockSamples);
        double phase = 0;
        auto next = std::chrono::steady_clock::now();
        while (!stop.stop_requested()) {
            // Steps from the previous due time and not from now, so late wake-ups do not add up.
            next += std::chrono::milliseconds(20);
            std::this_thread::sleep_until(next);
            if (m_speaking) {
                Fill(block, m_tone, phase);
            } else {
                std::ranges::fill(block, int16_t{0});
                // The block now delivered was heard from 20 ms ago; the tone's block is the next.
                m_spokeAt = std::chrono::duration_cast<std::chrono::microseconds>(next.time_since_epoch()).count();
            }
            sink(block);
        }
    });
    return true;
}

void RealTimeToneCapture::Stop() {
    if (m_thread.joinable()) {
        m_thread.request_stop();
        // The loop checks for a stop once per block, so this can take about 20 ms; afterwards the
        // sink is not called again.
        m_thread.join();
    }
}

std::chrono::steady_clock::time_point RealTimeToneCapture::Speak() {
    const int64_t lastSilentBlockEnd = m_spokeAt;
    m_speaking = true;
    return std::chrono::steady_clock::time_point(std::chrono::microseconds(lastSilentBlockEnd));
}

FakeMicrophone::FakeMicrophone(Tone tone, Delivery delivery) {
    Platform::Environment environment = Platform::CurrentEnvironment();
    m_previous = environment.microphone;
    environment.microphone = [tone, delivery]() -> std::unique_ptr<Platform::IAudioCapture> {
        if (delivery == Delivery::Stepped) return std::make_unique<ToneCapture>(tone);
        auto capture = std::make_unique<RealTimeToneCapture>(tone);
        // Called before any block exists, so the first one already carries the tone; the returned
        // time has no meaning here.
        capture->Speak();
        return capture;
    };
    Platform::SetEnvironment(std::move(environment));
}

FakeMicrophone::FakeMicrophone(None) {
    struct Deaf final : Platform::IAudioCapture {
        bool Start(Sink) override { return false; }
        void Stop() override {}
    };
    Platform::Environment environment = Platform::CurrentEnvironment();
    m_previous = environment.microphone;
    environment.microphone = [] { return std::unique_ptr<Platform::IAudioCapture>(std::make_unique<Deaf>()); };
    Platform::SetEnvironment(std::move(environment));
}

FakeMicrophone::~FakeMicrophone() {
    // Starts from the current environment, so changes made to its other members meanwhile survive.
    Platform::Environment environment = Platform::CurrentEnvironment();
    environment.microphone = m_previous;
    Platform::SetEnvironment(std::move(environment));
}

double PitchOf(std::span<const int16_t> samples, int sampleRate) {
    // The steady middle: codecs take a few milliseconds to settle at the start.
    const size_t skip = samples.size() / 10;
    std::optional<double> first;
    double last = 0;
    int crossings = 0;
    for (size_t i = skip + 1; i < samples.size() - skip; ++i) {
        if (samples[i - 1] >= 0 || samples[i] < 0) continue;
        // Interpolates between the two samples: -100 at index 9 and 300 at index 10 cross zero at
        // 9.25.
        const double at =
            static_cast<double>(i - 1) + samples[i - 1] / static_cast<double>(samples[i - 1] - samples[i]);
        if (!first) first = at;
        last = at;
        ++crossings;
    }
    if (crossings < 2) return 0;
    // Crossings enclose one period fewer than their number: 45 of them spread over 4800 samples at
    // 48000 Hz give 44 * 48000 / 4800 = 440.
    return (crossings - 1) * sampleRate / (last - *first);
}

}  // namespace Testing
