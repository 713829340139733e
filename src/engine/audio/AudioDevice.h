/// What draws sound out of the mixer, and so moves its clock: the sound card, or a silent stand-in.
#pragma once

#include <memory>

#include "engine/audio/Mixer.h"

namespace Engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Called once a frame with the real time that has passed. Returns whether the output has changed since.
    virtual bool Update(double realSeconds) = 0;
};

/// Draws whole buffers as the frames' time passes, and discards them. It keeps the clock running on a machine with no
/// sound card, and lets a test play a song as fast as it can step frames. Its clock is the frames' time.
class SilentDevice : public AudioDevice, public Mixer::DeviceClock {
public:
    explicit SilentDevice(std::shared_ptr<Mixer> mixer) : m_mixer(std::move(mixer)) {}
    ~SilentDevice() override;

    bool Update(double realSeconds) override;
    double Now() const override { return m_seconds; }

private:
    std::shared_ptr<Mixer> m_mixer;
    double m_seconds = 0;
    double m_secondsOwed = 0;
};

/// The system's default output. While there is none it behaves as a `SilentDevice`, and takes the next that appears.
std::unique_ptr<AudioDevice> OpenSoundCard(std::shared_ptr<Mixer> mixer);

}  // namespace Engine
