/// A microphone that hears a steady tone, for tests of recording and live voice, and a way to tell a tone's pitch.
#pragma once

#include <atomic>
#include <span>
#include <thread>

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"
#include "platform/voice/AudioCapture.h"

namespace Testing {

struct Tone {
    double frequency = 440;
    /// From 0 to 1.
    double amplitude = 0.5;
};

/// Delivers the tone as the world's time passes, once a frame on the frame thread, so that a stepped test records as
/// much as its clock says.
class ToneCapture final : public Platform::IAudioCapture, public Engine::Object {
public:
    explicit ToneCapture(Tone tone) : m_tone(tone) {}
    ~ToneCapture() override { Stop(); }

    bool Start(Sink sink) override;
    void Stop() override;

private:
    Engine::Routine Deliver();

    Tone m_tone;
    Sink m_sink;
    double m_phase = 0;
    double m_owed = 0;
};

/// Delivers 20 ms of the tone every 20 ms of real time on a thread of its own, as a microphone does. It is silent
/// until `Speak`, so that a test can time the tone's start.
class RealTimeToneCapture final : public Platform::IAudioCapture {
public:
    explicit RealTimeToneCapture(Tone tone) : m_tone(tone) {}
    ~RealTimeToneCapture() override { Stop(); }

    bool Start(Sink sink) override;
    void Stop() override;

    /// The tone begins with the next block; returns the steady clock's time at which that block starts.
    std::chrono::steady_clock::time_point Speak();
    void Hush() { m_speaking = false; }

private:
    Tone m_tone;
    std::atomic<bool> m_speaking = false;
    std::atomic<int64_t> m_spokeAt = 0;
    std::jthread m_thread;
};

/// How a fake microphone delivers its tone: as the world's time passes, on the frame thread, or in real time on a
/// thread of its own, speaking from the start.
enum class Delivery { Stepped, RealTime };

/// Installs a microphone factory in the environment for as long as it lives.
class FakeMicrophone {
public:
    explicit FakeMicrophone(Tone tone, Delivery delivery = Delivery::Stepped);
    /// A machine with nothing to record from, whatever devices this one has.
    struct None {};
    explicit FakeMicrophone(None);
    ~FakeMicrophone();

private:
    std::function<std::unique_ptr<Platform::IAudioCapture>()> m_previous;
};

/// The pitch of a steady tone, from its rising zero crossings, in Hz; 0 for silence.
double PitchOf(std::span<const int16_t> samples, int sampleRate);

}  // namespace Testing
