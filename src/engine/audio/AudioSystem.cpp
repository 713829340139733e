/*
 * Owns the mixer and the device that drains it, and updates that device in each `Poll` phase.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {

AudioSystem::AudioSystem() : m_mixer(std::make_shared<Mixer>()), m_device(std::make_unique<SilentDevice>(m_mixer)) {
    World::Current().On(Phase::Poll).Add(Bind(this, &AudioSystem::Poll));
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::UseSoundCard() {
    UseDevice(OpenSoundCard(m_mixer));
}

void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
    // The new device is built before the old one is destroyed. The old one's `Unfollow` leaves
    // alone a clock that the new one has set.
    m_device = std::move(device);
}

double AudioSystem::Clock() const {
    return m_mixer->Clock();
}

void AudioSystem::Poll() {
    if (m_device->Update(Time::RealDelta())) onOutputChanged();
}

}  // namespace Engine
