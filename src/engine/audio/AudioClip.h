/// A sound from a ".wav" or ".ogg" file, which never changes. A long Ogg sound, such as a song, is decoded a stretch
/// at a time as it is read; anything else is decoded whole.
#pragma once

#include <memory>
#include <mutex>

#include "engine/assets/Asset.h"
#include "engine/audio/SoundDecoders.h"

namespace Engine {

class AudioClip final : public Asset {
public:
    /// Ogg sounds longer than this are decoded as they are read. A stream holds its file, its decoder and its
    /// stretches, some 250 KB, which a sound of stereo at 48 kHz takes decoded in little more than a second: beyond
    /// this, as a round's calls and fanfares are, a sound held whole takes the more memory.
    static constexpr double kLongestWholeSeconds = 2;

    /// Throws when the sound is empty or its format is absurd.
    explicit AudioClip(PcmSound sound);
    explicit AudioClip(std::unique_ptr<OggStream> stream);
    ~AudioClip() override;

    int SampleRate() const { return m_sampleRate; }
    /// 1 or 2.
    int Channels() const { return m_channels; }
    int64_t Frames() const { return m_frames; }
    /// In seconds.
    float Length() const { return static_cast<float>(static_cast<double>(Frames()) / SampleRate()); }
    /// Whether it is decoded as it is read.
    bool IsStreamed() const { return m_stream != nullptr; }

    /// Decodes ahead of their reading the stretches of a streamed clip that hold `count` frames from `frame`, and the
    /// stretch after them, while its readers read on. Does nothing for a clip decoded whole.
    void DecodeAhead(int64_t frame, int64_t count, bool loops) const {
        if (m_stream) m_stream->DecodeAhead(frame, count, loops);
    }

    /// From -1 to 1. The position is not checked. Any thread may read; many samples are read faster by a `Reading`.
    float Sample(int64_t frame, int channel) const { return Reading(*this).Sample(frame, channel); }

    /// Reads samples of a clip, holding a streamed one for a while so that no other thread decodes meanwhile.
    class Reading {
    public:
        explicit Reading(const AudioClip& clip)
            : m_clip(clip),
              m_lock(clip.m_stream ? std::unique_lock(clip.m_stream->Lock())
                                   : std::unique_lock<std::recursive_mutex>()) {}

        /// As `AudioClip::Sample`.
        float Sample(int64_t frame, int channel) const {
            constexpr float kScale = 1.0f / 32768;
            const int16_t sample = m_clip.m_stream ? m_clip.m_stream->At(frame, channel)
                                                   : m_clip.m_whole.samples[frame * m_clip.m_channels + channel];
            return static_cast<float>(sample) * kScale;
        }

    private:
        const AudioClip& m_clip;
        std::unique_lock<std::recursive_mutex> m_lock;
    };

private:
    void CheckFormat() const;

    PcmSound m_whole;
    std::unique_ptr<OggStream> m_stream;
    int m_sampleRate = 0;
    int m_channels = 0;
    int64_t m_frames = 0;
};

}  // namespace Engine
