/// The world's mixer and the device that plays it, reached as `Service<AudioSystem>()`.
#pragma once

#include <memory>

#include "engine/base/CallbackList.h"

namespace Engine {

class AudioDevice;
class Mixer;

/// It starts on a `SilentDevice`, so that nothing but the real program ever touches the sound card.
class AudioSystem : public Object {
public:
    AudioSystem();
    ~AudioSystem() override;

    void UseSoundCard();
    void UseDevice(std::unique_ptr<AudioDevice> device);

    const std::shared_ptr<Mixer>& GetMixer() const { return m_mixer; }
    /// The sample clock, in seconds.
    double Clock() const;

    /// At the start of the frame after an output was plugged in, pulled out or lost. Sounds play on by themselves.
    CallbackList<> onOutputChanged;

private:
    void Poll();

    std::shared_ptr<Mixer> m_mixer;
    std::unique_ptr<AudioDevice> m_device;
};

}  // namespace Engine
