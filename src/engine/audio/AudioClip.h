/// A sound, decoded whole. It comes from a ".wav" or ".ogg" file, and never changes.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/SoundDecoders.h"

namespace Engine {

class AudioClip final : public Asset {
public:
    /// Throws when the sound is empty or its format is absurd.
    explicit AudioClip(PcmSound sound);

    int SampleRate() const { return m_sound.sampleRate; }
    /// 1 or 2.
    int Channels() const { return m_sound.channels; }
    int64_t Frames() const { return std::ssize(m_sound.samples) / Channels(); }
    /// In seconds.
    float Length() const { return static_cast<float>(static_cast<double>(Frames()) / SampleRate()); }

    /// From -1 to 1. The position is not checked.
    float Sample(int64_t frame, int channel) const {
        constexpr float kScale = 1.0f / 32768;
        return static_cast<float>(m_sound.samples[frame * Channels() + channel]) * kScale;
    }

private:
    PcmSound m_sound;
};

}  // namespace Engine
