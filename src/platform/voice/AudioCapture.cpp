/*
 * Records from the system's default capture device through SDL and hands the samples to a sink on
 * SDL's audio thread. `Start` takes up the audio subsystem, then the device, and lets it run only
 * when the sink is in place. `Stop` gives both back in reverse order and also tidies up after a
 * `Start` that failed halfway. `OpenAudioCapture` prefers the source that the environment names.
 */
#include "platform/voice/AudioCapture.h"

#include <SDL.h>

#include <mutex>

#include "engine/base/Log.h"
#include "platform/Environment.h"

namespace Platform {
namespace {

/// 20 ms, what the codec takes at a time.
constexpr Uint16 kBufferSamples = 320;

class Microphone final : public IAudioCapture {
public:
    ~Microphone() override { Stop(); }

    bool Start(Sink sink) override {
        Stop();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Engine::Log::Warning("Microphone, no audio: {}", SDL_GetError());
            return false;
        }
        m_hasSubsystem = true;
        m_sink = std::move(sink);
        SDL_AudioSpec wanted{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = kBufferSamples;
        wanted.callback = &Microphone::Captured;
        wanted.userdata = this;
        // No changes are allowed, so SDL converts what the device delivers to the wanted 16 kHz
        // mono.
        m_device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
        if (m_device == 0) {
            Engine::Log::Warning("Microphone, none to record from: {}", SDL_GetError());
            Stop();
            return false;
        }
        SDL_PauseAudioDevice(m_device, SDL_FALSE);
        return true;
    }

    void Stop() override {
        // Closing waits for a callback under way, so `m_sink` may be cleared only after it.
        if (m_device != 0) SDL_CloseAudioDevice(m_device);
        m_device = 0;
        if (m_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_hasSubsystem = false;
        m_sink = nullptr;
    }

private:
    static void SDLCALL Captured(void* self, Uint8* bytes, int length) {
        auto& microphone = *static_cast<Microphone*>(self);
        if (microphone.m_sink) {
            // `length` counts bytes: 640 of them are 320 samples.
            microphone.m_sink({reinterpret_cast<const int16_t*>(bytes), static_cast<size_t>(length) / 2});
        }
    }

    SDL_AudioDeviceID m_device = 0;
    bool m_hasSubsystem = false;
    Sink m_sink;
};

}  // namespace

std::unique_ptr<IAudioCapture> OpenAudioCapture() {
    if (const auto& microphone = CurrentEnvironment().microphone) return microphone();
    return std::make_unique<Microphone>();
}

}  // namespace Platform
