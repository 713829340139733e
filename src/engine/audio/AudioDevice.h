/// What draws sound out of the mixer, and so moves its clock: the sound card, or a silent stand-in.
#pragma once

#include <memory>

namespace Engine {

class Mixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Called once a frame with the real time that has passed. Returns whether the output has changed since.
    virtual bool Update(double realSeconds) = 0;
};

/// Draws whole buffers as the frames' time passes, and discards them. It keeps the clock running on a machine with no
/// sound card, and lets a test play a song as fast as it can step frames.
class SilentDevice : public AudioDevice {
public:
    explicit SilentDevice(std::shared_ptr<Mixer> mixer) : m_mixer(std::move(mixer)) {}

    bool Update(double realSeconds) override;

private:
    std::shared_ptr<Mixer> m_mixer;
    double m_secondsOwed = 0;
};

/// The system's default output. While there is none it behaves as a `SilentDevice`, and takes the next that appears.
std::unique_ptr<AudioDevice> OpenSoundCard(std::shared_ptr<Mixer> mixer);

}  // namespace Engine
