/*
 * Turns 20 ms frames of speech into Opus packets and back, measures loudness, and keeps runs of
 * packets as voice message files. Encoder and decoder each own an Opus state that carries over
 * from call to call, so a stream needs its own object and its packets in order. Files are read
 * through Unpack, which checks the record lengths before a packet is decoded or measured.
 */
#include "platform/voice/VoiceCodec.h"

#include <opus/opus.h>

#include <cmath>
#include <string_view>

#include "engine/base/Error.h"

namespace Platform {
namespace {

constexpr std::string_view kFileMagic = "GVM1";
/// Opus packets of a 20 ms speech frame are far smaller; this is the codec's own ceiling.
constexpr int kMaxPacketBytes = 1275;

}  // namespace

// At 12,000 bits a second a 20 ms packet averages 240 bits, or 30 bytes. The bitrate is variable,
// so whoever stores packets has to keep each one's length.
VoiceEncoder::VoiceEncoder(int32_t bitrate) {
    int error = OPUS_OK;
    m_encoder = opus_encoder_create(kVoiceSampleRate, 1, OPUS_APPLICATION_VOIP, &error);
    if (error != OPUS_OK) Engine::Fail("the voice encoder cannot start: {}", opus_strerror(error));
    opus_encoder_ctl(m_encoder, OPUS_SET_BITRATE(bitrate));
    opus_encoder_ctl(m_encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(m_encoder, OPUS_SET_VBR(1));
}

VoiceEncoder::~VoiceEncoder() {
    opus_encoder_destroy(m_encoder);
}

Bytes VoiceEncoder::Encode(std::span<const int16_t> frame) {
    // The encoder is told to read `kVoiceFrameSamples` whatever the span holds, so a shorter one
    // would be read past its end.
    if (frame.size() != kVoiceFrameSamples) Engine::Fail("a voice frame of {} samples", frame.size());
    Bytes packet(kMaxPacketBytes);
    const opus_int32 size =
        opus_encode(m_encoder, frame.data(), kVoiceFrameSamples, packet.data(), static_cast<opus_int32>(packet.size()));
    if (size < 0) Engine::Fail("the voice encoder failed: {}", opus_strerror(size));
    packet.resize(static_cast<size_t>(size));
    return packet;
}

VoiceDecoder::VoiceDecoder() {
    int error = OPUS_OK;
    m_decoder = opus_decoder_create(kVoiceSampleRate, 1, &error);
    if (error != OPUS_OK) Engine::Fail("the voice decoder cannot start: {}", opus_strerror(error));
}

VoiceDecoder::~VoiceDecoder() {
    opus_decoder_destroy(m_decoder);
}

std::vector<int16_t> VoiceDecoder::Decode(ByteView packet) {
    // Opus takes an empty packet for a lost one and makes up sound in its place, so it is refused
    // here.
    if (packet.empty() || packet.size() > kMaxPacketBytes) Engine::Fail("a voice packet of {} bytes", packet.size());
    std::vector<int16_t> samples(kVoiceFrameSamples);
    const int decoded = opus_decode(m_decoder, packet.data(), static_cast<opus_int32>(packet.size()), samples.data(),
                                    kVoiceFrameSamples, 0);
    if (decoded < 0) Engine::Fail("a voice packet that does not decode: {}", opus_strerror(decoded));
    samples.resize(static_cast<size_t>(decoded));
    return samples;
}

// Maps the frame's RMS in decibels linearly onto 0 to `scale`. Samples steady at 3277 have an RMS
// of 0.1, or -20 dB, which is 30 of the 40 dB above the floor: 75 for a scale of 100.
int32_t VoiceLevel(std::span<const int16_t> frame, int32_t scale) {
    if (frame.empty()) return 0;
    double sum = 0;
    for (const int16_t sample : frame) sum += static_cast<double>(sample) * sample;
    const double rms = std::sqrt(sum / static_cast<double>(frame.size())) / 32768.0;
    // Speech sits between -50 dB (a whisper) and -10 dB (close and loud); below that is the room.
    constexpr double kFloorDb = -50;
    constexpr double kTopDb = -10;
    // Digital silence has no logarithm and takes the floor, which gives level 0.
    const double db = rms > 0 ? 20 * std::log10(rms) : kFloorDb;
    const double share = std::clamp((db - kFloorDb) / (kTopDb - kFloorDb), 0.0, 1.0);
    return static_cast<int32_t>(std::lround(share * scale));
}

namespace VoiceFile {

Bytes Pack(const std::vector<Bytes>& packets) {
    Bytes file(kFileMagic.begin(), kFileMagic.end());
    for (const Bytes& packet : packets) {
        // A length of 300 is stored as 44, 1, since 300 = 1 * 256 + 44.
        file.push_back(static_cast<uint8_t>(packet.size()));
        file.push_back(static_cast<uint8_t>(packet.size() >> 8));
        file.insert(file.end(), packet.begin(), packet.end());
    }
    return file;
}

std::vector<Bytes> Unpack(ByteView file) {
    if (AsText(file.first(std::min(file.size(), kFileMagic.size()))) != kFileMagic) {
        Engine::Fail("not a voice message");
    }
    std::vector<Bytes> packets;
    size_t at = kFileMagic.size();
    while (at < file.size()) {
        // `at` never passes the end, so these subtractions cannot wrap. A file of the magic alone
        // gives no packets.
        if (file.size() - at < 2) Engine::Fail("a voice message cut short");
        const size_t size = file[at] | (size_t(file[at + 1]) << 8);
        at += 2;
        if (size == 0 || size > kMaxPacketBytes || file.size() - at < size) Engine::Fail("a damaged voice message");
        packets.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(at),
                             file.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    }
    return packets;
}

std::vector<int16_t> Decode(ByteView file) {
    VoiceDecoder decoder;
    std::vector<int16_t> samples;
    for (const Bytes& packet : Unpack(file)) {
        const std::vector<int16_t> frame = decoder.Decode(packet);
        samples.insert(samples.end(), frame.begin(), frame.end());
    }
    return samples;
}

// 50 packets give 1 second, 51 give 2 and none gives 0. The small subtraction keeps a rounding
// error in the product from adding a second.
uint32_t Seconds(size_t packetCount) {
    const double seconds = static_cast<double>(packetCount) * kVoiceFrameSeconds;
    return static_cast<uint32_t>(std::ceil(seconds - 1e-9));
}

size_t SampleCount(ByteView file) {
    size_t samples = 0;
    for (const Bytes& packet : Unpack(file)) {
        // The first byte names the frames' length and how many there are, up to 120 ms a packet.
        const int count =
            opus_packet_get_nb_samples(packet.data(), static_cast<opus_int32>(packet.size()), kVoiceSampleRate);
        // Opus reports errors as negative numbers, which would become huge once cast to `size_t`.
        if (count <= 0) Engine::Fail("a voice packet that tells no length");
        samples += static_cast<size_t>(count);
    }
    return samples;
}

}  // namespace VoiceFile

}  // namespace Platform
