/// Sums the playing voices into the device's buffers, and counts the frames that it has produced: the sample clock.
/// Between two buffers the clock runs on by the device's own clock, so that it reads the moment and not the last
/// buffer.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class AudioClip;
class AudioStream;

/// `Render` runs on the device's thread; everything else, and every `Voice`, belongs to the frame thread.
class Mixer {
public:
    static constexpr int kSampleRate = 48'000;
    static constexpr int kChannels = 2;
    /// What a device asks for at a time: 5.3 ms, short enough for a struck note to sound at once.
    static constexpr int kBufferFrames = 256;
    static constexpr double kBufferSeconds = static_cast<double>(kBufferFrames) / kSampleRate;

    /// The time of the device that draws from the mixer, in seconds. It is read on the device's thread and the frame
    /// thread alike.
    class DeviceClock {
    public:
        virtual ~DeviceClock() = default;
        virtual double Now() const = 0;
    };

    /// Seconds of sound produced so far, and of the last buffer as much as the device has played of it. Without a
    /// device clock it moves a buffer at a time.
    double Clock() const;

    /// Fills `output` with the next interleaved stereo frames. The next stretches of the streamed clips that play are
    /// decoded first, without the lock that the frame thread takes to read the clock and the voices. Neither allocates
    /// nor frees, but for what the decoder of a streamed clip may take now and then, and a clip that its voice let go
    /// of while its stretches were decoded.
    void Render(std::span<float> output);
    /// The same, for a device that asked for the frames at `deviceTime` of its clock rather than now.
    void Render(std::span<float> output, double deviceTime);

    /// The clock runs on between buffers by `clock` until it is let go or another is followed.
    void Follow(const DeviceClock& clock);
    /// Does nothing when another clock is followed.
    void Unfollow(const DeviceClock& clock);

private:
    friend class Voice;
    friend class AudioStream;

    struct Frame {
        float left = 0;
        float right = 0;
    };

    struct Playback {
        std::shared_ptr<const AudioClip> clip;
        /// In frames of the clip.
        double position = 0;
        /// The mixer's frame at which it becomes audible.
        int64_t startFrame = 0;
        float volume = 1;
        /// Glides to `volume`, because a step in level is heard as a click.
        float gain = 1;
        bool loop = false;
        bool playing = false;
        Frame lastOutput;
    };

    /// A streamed clip's read of the next buffer, which is decoded ahead of the mixing.
    struct ReadAhead {
        std::shared_ptr<const AudioClip> clip;
        /// In frames of the clip.
        int64_t frame = 0;
        int64_t count = 0;
        bool loops = false;
    };
    /// More streamed clips than this at once, which the game never plays, are decoded as they are mixed.
    static constexpr size_t kMostReadsAhead = 8;

    /// Without a time, the device asks for the frames now.
    void Produce(std::span<float> output, std::optional<double> deviceTime);
    /// Notes into `reads` what the streamed clips will read in the next `frames` and says how many it noted. The caller
    /// holds the lock.
    size_t NoteReadsAhead(int64_t frames, std::span<ReadAhead> reads) const;
    void RenderLocked(std::span<float> output, double deviceTime);
    void Mix(Playback& playback, std::span<float> output);
    /// The mixer's frame at this moment, between the last one produced and a buffer after it, or two while the next
    /// buffer is decoded for. The caller holds the lock.
    double FrameNow() const;
    /// Where in its clip, in frames, a playback is at this moment: back at the start once it has run out. The caller
    /// holds the lock.
    double PositionNow(const Playback& playback) const;
    /// Where a playing playback is at this moment, before it wraps or runs out. The caller holds the lock.
    double Unwrapped(const Playback& playback) const;
    /// Whether a playback that has not been stopped has run out by this moment, though its last buffer is still to be
    /// mixed. The caller holds the lock.
    bool HasRunOut(const Playback& playback) const;
    /// Silences a playback, leaving its last frame to die away so that the cut makes no click.
    void Cut(Playback& playback);

    /// Guards the playbacks, the streams and the residue. The frame thread holds it only to copy a few numbers, a
    /// stream only to put in what arrived, and the device's thread only to note what to decode and then to mix.
    mutable std::mutex m_mutex;
    std::vector<Playback*> m_playbacks;
    std::vector<AudioStream*> m_streams;
    Frame m_residue;
    std::atomic<int64_t> m_framesRendered = 0;
    const DeviceClock* m_deviceClock = nullptr;
    /// When the last buffer was asked for, by the device's clock.
    double m_renderedAt = 0;
    /// When the buffer that is being decoded for was asked for; the clock runs on from then meanwhile.
    double m_askedAt = 0;
    bool m_isDecodingAhead = false;
};

}  // namespace Engine
