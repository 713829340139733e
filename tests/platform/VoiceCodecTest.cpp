/*
 * Encodes generated tones, packs and decodes them, and checks the result's length, size and pitch;
 * it also splits service frames at every byte. Samples go through a framer, which cuts them into
 * frames for the encoder, and the packets are then packed into one file. Damaged files and
 * impossible frames must raise an Engine::Error.
 */
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "platform/messaging/ServiceLink.h"
#include "platform/voice/VoiceCodec.h"
#include "tests/support/ToneCapture.h"

namespace Platform {
namespace {

std::vector<int16_t> ToneSamples(double frequency, double seconds) {
    // The count is rounded down: 0.2 seconds at 16,000 samples a second give 3,200.
    std::vector<int16_t> samples(static_cast<size_t>(seconds * kVoiceSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        // The peak of 12000 is well inside the 16-bit range, so the tone is not clipped.
        samples[i] =
            static_cast<int16_t>(12000 * std::sin(2 * M_PI * frequency * static_cast<double>(i) / kVoiceSampleRate));
    }
    return samples;
}

std::vector<Bytes> Encode(const std::vector<int16_t>& samples) {
    VoiceEncoder encoder;
    VoiceFramer framer;
    std::vector<Bytes> packets;
    // Feed calls back for each frame it completes, so the packets come in the order of the
    // samples.
    framer.Feed(samples, [&](std::span<const int16_t> frame) { packets.push_back(encoder.Encode(frame)); });
    return packets;
}

TEST(VoiceCodec, AToneComesBackAtItsPitchAndTenSecondsStayUnderTwentyKilobytes) {
    for (const double frequency : {200.0, 440.0, 1000.0}) {
        const std::vector<Bytes> packets = Encode(ToneSamples(frequency, 10));
        // 160,000 samples in 500 packets make 320 samples, or 20 ms, each.
        ASSERT_EQ(packets.size(), 500u);
        const Bytes file = VoiceFile::Pack(packets);
        EXPECT_LT(file.size(), 20'000u) << frequency;
        EXPECT_EQ(VoiceFile::Seconds(packets.size()), 10u);
        const std::vector<int16_t> decoded = VoiceFile::Decode(file);
        EXPECT_EQ(decoded.size(), 160'000u);
        // Compares the pitch and not the samples, as a lossy codec does not return them exactly.
        // For 440 Hz the result may be off by 4.4 Hz.
        EXPECT_NEAR(Testing::PitchOf(decoded, kVoiceSampleRate), frequency, frequency * 0.01) << frequency;
    }
}

TEST(VoiceCodec, ADamagedFileIsRefusedWithAReason) {
    const Bytes good = VoiceFile::Pack(Encode(ToneSamples(300, 0.2)));
    // Takes away the last three bytes, so the file ends inside its last packet.
    Bytes cut(good.begin(), good.end() - 3);
    Bytes zeroLength = good;
    zeroLength[4] = 0;
    zeroLength[5] = 0;
    for (const Bytes& bad : {Bytes{}, ToBytes("OggS...."), cut, zeroLength}) {
        EXPECT_THROW(VoiceFile::Decode(bad), Engine::Error);
    }
    EXPECT_EQ(VoiceFile::Seconds(0), 0u);
    // Part of a second counts as a whole one: 51 packets last 1.02 seconds and give 2.
    EXPECT_EQ(VoiceFile::Seconds(51), 2u);
}

TEST(VoiceCodec, TheLevelOfSilenceIsNoneAndOfALoudToneIsHigh) {
    const std::vector<int16_t> silence(kVoiceFrameSamples, 0);
    EXPECT_EQ(VoiceLevel(silence, 10), 0);
    const std::vector<int16_t> tone = ToneSamples(440, kVoiceFrameSeconds);
    // The scale is not proportional to the amplitude: 12000 of 32,767 would give less than 4 of
    // 10.
    EXPECT_GE(VoiceLevel(tone, 10), 8);
}

TEST(ServiceFraming, FramesSurviveAnySplitAndAnOversizedOneEndsTheStream) {
    // The id is the largest 64-bit number, which a detour through a double would round. The body
    // has a zero and a 255, so it cannot be handled as text.
    const ServiceFrame frame{{{"op", "send"}, {"requestId", uint64_t{18'446'744'073'709'551'615u}}}, {0, 1, 2, 255}};
    const Bytes bytes = ServiceFraming::Encode(frame);
    // Runs from 0 to the full size, so an empty first and an empty second part are tried too.
    for (size_t split = 0; split <= bytes.size(); ++split) {
        ServiceFraming::Reader reader;
        std::vector<ServiceFrame> frames;
        const auto take = [&](ServiceFrame received) { frames.push_back(std::move(received)); };
        reader.Feed(ByteView(bytes).first(split), take);
        reader.Feed(ByteView(bytes).subspan(split), take);
        ASSERT_EQ(frames.size(), 1u) << split;
        EXPECT_EQ(frames[0].head["requestId"].get<uint64_t>(), 18'446'744'073'709'551'615u);
        EXPECT_EQ(frames[0].body, frame.body);
    }
    ServiceFraming::Reader reader;
    // A frame starts with two lengths of four bytes, lowest byte first. Here the head claims
    // 2,147,483,647 bytes, and these eight bytes alone must be enough to refuse it.
    const Bytes huge{0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0};
    EXPECT_THROW(reader.Feed(huge, [](ServiceFrame) {}), Engine::Error);
    // The head is the two characters "42", which is valid JSON but not an object.
    const Bytes notAnObject{2, 0, 0, 0, 0, 0, 0, 0, '4', '2'};
    EXPECT_THROW(ServiceFraming::Reader().Feed(notAnObject, [](ServiceFrame) {}), Engine::Error);
}

}  // namespace
}  // namespace Platform
