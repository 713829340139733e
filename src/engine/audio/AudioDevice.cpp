/*
 * Draws sound out of the mixer, from SDL's callback while a card is open and from the frame loop
 * otherwise. The sound card looks each frame for a lost device or a changed number of outputs, and
 * reopens on either. Whichever device draws makes itself the mixer's clock with `Follow`, and
 * withdraws with `Unfollow` before it dies, as the mixer keeps only its address.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <array>
#include <chrono>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

/// Its clock is the machine's, as the device's thread asks for buffers in real time.
class SoundCard : public AudioDevice, public Mixer::DeviceClock {
public:
    explicit SoundCard(std::shared_ptr<Mixer> mixer)
        : m_mixer(std::move(mixer)), m_standIn(m_mixer), m_hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Open();
    }

    ~SoundCard() override {
        // Closing ends the callbacks first, so that none is running when the clock is withdrawn
        // and the mixer let go.
        Close();
        m_mixer->Unfollow(*this);
        if (m_hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    bool Update(double realSeconds) override {
        if (m_device == 0) m_standIn.Update(realSeconds);
        if (!OutputChanged()) return false;
        Close();
        Open();
        return true;
    }

private:
    static void Fill(void* mixer, Uint8* buffer, int bytes) {
        // SDL counts in bytes: 4096 of them are 1024 floats, or 512 stereo frames.
        static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    }

    int CountOutputs() const { return m_hasDriver ? SDL_GetNumAudioDevices(SDL_FALSE) : 0; }

    bool OutputChanged() const {
        const bool lost = m_device != 0 && SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED;
        return lost || CountOutputs() != m_outputCount;
    }

    void Open() {
        // Noted even if opening then fails, so that `Update` tries again when the count changes
        // and not on every frame.
        m_outputCount = CountOutputs();
        SDL_AudioSpec format{};
        format.freq = Mixer::kSampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = Mixer::kChannels;
        format.samples = Mixer::kBufferFrames;
        format.callback = Fill;
        format.userdata = m_mixer.get();
        // No change of format is allowed: SDL converts where the hardware differs.
        if (m_hasDriver) m_device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
        if (m_device == 0) {
            Log::Warning("No sound output, so the game is silent: {}", SDL_GetError());
            return;
        }
        // SDL opens a device paused, so the mixer has its new clock before the first callback asks
        // for a buffer.
        m_mixer->Follow(*this);
        SDL_PauseAudioDevice(m_device, SDL_FALSE);
    }

    void Close() {
        if (m_device != 0) SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }

    std::shared_ptr<Mixer> m_mixer;
    SilentDevice m_standIn;
    bool m_hasDriver;
    SDL_AudioDeviceID m_device = 0;
    int m_outputCount = 0;
};

}  // namespace

SilentDevice::~SilentDevice() {
    m_mixer->Unfollow(*this);
}

bool SilentDevice::Update(double realSeconds) {
    std::array<float, Mixer::kBufferFrames * Mixer::kChannels> buffer;
    // Takes the clock back if a card held it, and does nothing if it is followed already. It comes
    // before the time is added, so that the mixer starts from the old reading.
    m_mixer->Follow(*this);
    m_seconds += realSeconds;
    m_secondsOwed += realSeconds;
    // Each buffer is drawn at the moment it fell due, so that the clock reads the time owed beyond it.
    while (m_secondsOwed >= Mixer::kBufferSeconds) {
        // If a buffer lasted 10 ms, a first frame of 25 ms would draw two, as of 10 and 20 ms, and
        // leave 5 ms owed to the next call.
        m_secondsOwed -= Mixer::kBufferSeconds;
        m_mixer->Render(buffer, m_seconds - m_secondsOwed);
    }
    return false;
}

std::unique_ptr<AudioDevice> OpenSoundCard(std::shared_ptr<Mixer> mixer) {
    return std::make_unique<SoundCard>(std::move(mixer));
}

}  // namespace Engine
