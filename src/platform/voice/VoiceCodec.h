/// Speech in small packets, for voice messages and for live voice: 20 ms frames of 16 kHz mono, coded for speech.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Bytes.h"

struct OpusEncoder;
struct OpusDecoder;

namespace Platform {

constexpr int kVoiceSampleRate = 16'000;
constexpr int kVoiceFrameSamples = 320;
constexpr double kVoiceFrameSeconds = static_cast<double>(kVoiceFrameSamples) / kVoiceSampleRate;

class VoiceEncoder {
public:
    /// Bits a second: 12,000 keeps ten seconds of speech to about 15 KB.
    explicit VoiceEncoder(int32_t bitrate = 12'000);
    ~VoiceEncoder();
    VoiceEncoder(const VoiceEncoder&) = delete;
    VoiceEncoder& operator=(const VoiceEncoder&) = delete;

    /// One packet of one frame of `kVoiceFrameSamples`.
    Bytes Encode(std::span<const int16_t> frame);

private:
    OpusEncoder* m_encoder = nullptr;
};

class VoiceDecoder {
public:
    VoiceDecoder();
    ~VoiceDecoder();
    VoiceDecoder(const VoiceDecoder&) = delete;
    VoiceDecoder& operator=(const VoiceDecoder&) = delete;

    /// One frame of samples; throws an `Engine::Error` for a packet that is no voice.
    std::vector<int16_t> Decode(ByteView packet);

private:
    OpusDecoder* m_decoder = nullptr;
};

/// Cuts samples that come in any amounts into whole frames.
class VoiceFramer {
public:
    template <class OnFrame>
    void Feed(std::span<const int16_t> samples, OnFrame&& onFrame) {
        for (const int16_t sample : samples) {
            m_frame[m_filled++] = sample;
            if (m_filled < kVoiceFrameSamples) continue;
            m_filled = 0;
            onFrame(std::span<const int16_t>(m_frame));
        }
    }
    void Reset() { m_filled = 0; }

private:
    int16_t m_frame[kVoiceFrameSamples]{};
    int m_filled = 0;
};

/// How loud a frame is, from 0 (silence) to `scale`.
int32_t VoiceLevel(std::span<const int16_t> frame, int32_t scale);

/// A voice message's file: "GVM1", then each packet as its length in 2 bytes little-endian and its bytes.
namespace VoiceFile {
/// A voice message is a minute at most: recordings stop there, and the service takes no longer ones.
constexpr size_t kLongestFrames = 3000;

Bytes Pack(const std::vector<Bytes>& packets);
/// The packets of a file; throws an `Engine::Error` for one that is damaged.
std::vector<Bytes> Unpack(ByteView file);
/// All of its samples, at `kVoiceSampleRate`.
std::vector<int16_t> Decode(ByteView file);
/// Whole seconds, rounded up from any sound at all.
uint32_t Seconds(size_t packetCount);
/// The samples, at `kVoiceSampleRate`, that the file's packets say they hold, read from the first bytes of each
/// without decoding it; throws an `Engine::Error` for a damaged file or a packet that tells no length.
size_t SampleCount(ByteView file);
}  // namespace VoiceFile

}  // namespace Platform
