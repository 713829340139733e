/// Reads sound files. A damaged or unsupported file throws an `Error` that says what is wrong with it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Mono, or interleaved stereo.
struct PcmSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
};

PcmSound DecodeWav(std::string_view bytes);
PcmSound DecodeOgg(std::string_view bytes);
/// How long an Ogg Vorbis sound claims to be, in seconds, read without decoding it.
double OggSeconds(std::string_view bytes);

/// An Ogg Vorbis sound that is decoded a stretch at a time as it is read, keeping the file and the last few stretches
/// rather than the whole sound: a song is a megabyte as a file and fourteen decoded.
class OggStream {
public:
    /// Frames in a stretch.
    static constexpr int64_t kStretchFrames = 2048;

    /// Decodes the whole file once, to refuse a damaged one as `DecodeOgg` does, and keeps none of it.
    explicit OggStream(std::string bytes);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    int64_t Frames() const { return m_frames; }

    /// Held by whoever reads samples, since reading may decode. Any thread may read.
    std::recursive_mutex& Lock() const { return m_mutex; }
    /// The caller holds `Lock()`. The frame is within the sound.
    int16_t At(int64_t frame, int channel) const {
        const int64_t stretch = frame / kStretchFrames;
        Stretch& held = HeldIn(stretch);
        if (held.number != stretch) Decode(held, stretch);
        return held.samples[static_cast<size_t>((frame - stretch * kStretchFrames) * m_channels + channel)];
    }

    /// Decodes the stretches that hold `count` frames from `frame`, and the one after them, for readers that come
    /// soon, such as the mixer's next buffer and a spectrum, which looks ahead of what is heard. A looping sound wraps
    /// round to its start. The decoding holds only the decoder, not `Lock()`: the readers meanwhile wait at most for a
    /// decoded stretch to be copied in. No more stretches are decoded than are kept.
    void DecodeAhead(int64_t frame, int64_t count, bool loops) const;

private:
    /// Enough for the mixer's buffer and a spectrum's window on either side of the position, with room to spare.
    static constexpr size_t kStretches = 16;
    static constexpr int kMostChannels = 2;

    using Samples = std::array<int16_t, kStretchFrames * kMostChannels>;
    struct Stretch {
        int64_t number = -1;
        Samples samples{};
    };
    struct File;

    /// Where the stretch is kept when it is. The first has a place of its own, so that a loop's end and start never
    /// take each other's.
    Stretch& HeldIn(int64_t stretch) const {
        return m_stretches[stretch == 0 ? 0 : 1 + static_cast<size_t>(stretch - 1) % kStretches];
    }
    /// The caller holds `Lock()`.
    void Decode(Stretch& stretch, int64_t number) const;
    /// Silence where the file cannot be read, which a file that decoded whole when it was opened never is. The caller
    /// holds `m_decoding`.
    void DecodeInto(Samples& samples, int64_t number) const;

    std::unique_ptr<File> m_file;
    int m_sampleRate = 0;
    int m_channels = 0;
    int64_t m_frames = 0;
    /// Guards the stretches.
    mutable std::recursive_mutex m_mutex;
    /// Guards the decoder. Whoever holds both took `m_mutex` first.
    mutable std::mutex m_decoding;
    mutable std::array<Stretch, kStretches + 1> m_stretches;
    /// The frame at which the decoder stands, or -1 when it must seek first.
    mutable int64_t m_decodedTo = 0;
};

}  // namespace Engine
