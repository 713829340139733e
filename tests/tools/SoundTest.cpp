#include <atomic>
#include <future>
#include <numbers>
#include <thread>

#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Spectrum.h"
#include "engine/audio/Voice.h"
#include "engine/base/Error.h"
#include "tests/support/Folders.h"
#include "tools/content/framework/BundleWriter.h"
#include "tools/content/sound/Mixdown.h"
#include "tools/content/sound/SoundFiles.h"

namespace {

using namespace Content;
using namespace Content::Sound;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Score Song(const std::string& part) {
    return ReadSong(
        Source::Parse("tempo: 120\n"
                      "tracks: {lead: {instrument: beep, steps: 1}}\n"
                      "sections: {rest: {bars: 1}, tune: {bars: 2, chords: Am F, lead: \"" +
                          part +
                          "\"}}\n"
                          "form: [rest, tune]",
                      "song.yaml"));
}

Signal Render(const Score& score) {
    return Mixdown(score, ReadInstruments(Source::Parse("beep: {wave: sine, sustain: 1}", "instruments.yaml")));
}

std::shared_ptr<Engine::AudioClip> Decode(const std::string& file, const std::string& bytes) {
    return Engine::Bundle::FromBytes("test.u", BundleWriter().Add(file, bytes).Pack())->Load<Engine::AudioClip>(file);
}

/// Longer than a sound that is decoded whole, and than the places that the tests read: a tone in each ear, rising at
/// its own pace.
Signal LongSignal() {
    constexpr double kSeconds = 12;
    static_assert(kSeconds > Engine::AudioClip::kLongestWholeSeconds + 1);
    Signal signal(FramesIn(kSeconds));
    for (size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        signal[i] = {static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * (220 + 20 * t) * t)),
                     static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * (330 + 45 * t) * t))};
    }
    return signal;
}

TEST(Sound, PatternsRepeatOverTheChords) {
    const float plain = 0.8f;
    EXPECT_THAT(Song("1-.4").tracks[0].notes, ElementsAre(FieldsAre(4, 2, 69, plain), FieldsAre(7, 1, 81, plain),
                                                          FieldsAre(8, 2, 65, plain), FieldsAre(11, 1, 77, plain)));
    EXPECT_THAT(Song("c... | Bb3+F#5 . . X").tracks[0].notes,
                ElementsAre(FieldsAre(4, 1, 69, plain), FieldsAre(4, 1, 60, plain), FieldsAre(4, 1, 64, plain),
                            FieldsAre(8, 1, 58, plain), FieldsAre(8, 1, 78, plain), FieldsAre(11, 1, 60, 1)));
}

TEST(Sound, MistakesInAScoreNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"x..", "does not fill"}, {"x..|x....", "bar line"}, {".-..", "no note to hold"}, {"H4...", "expected a note"},
        {" ", "empty"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Song(mistake.first); },
                    ThrowsMessage<SourceError>(testing::AllOf(HasSubstr("song.yaml:3"), HasSubstr(mistake.second))));
    }
}

TEST(Sound, ANoteSoundsAtItsTimeAndPitchInBothFileFormats) {
    const Signal signal = Render(Song("A4--- ...."));
    for (const auto& clip : {Decode("a.wav", EncodeWav(signal)), Decode("a.ogg", EncodeOgg(signal))}) {
        ASSERT_EQ(clip->Frames(), 6 * kSampleRate);
        int64_t onset = 0;
        while (std::abs(clip->Sample(onset, 0)) < 0.05f) ++onset;
        EXPECT_NEAR(onset, 2 * kSampleRate, kSampleRate / 1000);

        int cycles = 0;
        for (int64_t i = onset; i < onset + kSampleRate; ++i)
            cycles += clip->Sample(i, 0) < 0 && clip->Sample(i + 1, 0) >= 0;
        EXPECT_NEAR(cycles, 440, 1);
    }
}

TEST(Sound, ADamagedFileIsRefusedByName) {
    const Signal signal = Render(Song("A4 C5 E5 ."));
    for (const auto& [name, whole] : {std::pair{"a.wav", EncodeWav(signal)}, {"a.ogg", EncodeOgg(signal)}}) {
        for (const std::string& bytes :
             {whole.substr(0, whole.size() / 2), whole.substr(0, 30), whole.substr(4), std::string()}) {
            EXPECT_THAT([&] { Decode(name, bytes); }, ThrowsMessage<Engine::Error>(HasSubstr(name))) << bytes.size();
        }
    }
}

// A song is decoded a stretch at a time as it plays, seeks and loops, and a spectrum looks on either side of it.
TEST(Sound, ALongSoundDecodedAsItIsReadGivesTheSamplesOfTheWholeSound) {
    const std::string bytes = EncodeOgg(LongSignal());
    const auto clip = Decode("long.ogg", bytes);
    ASSERT_TRUE(clip->IsStreamed());
    const Engine::PcmSound whole = Engine::DecodeOgg(bytes);
    ASSERT_EQ(clip->Frames(), std::ssize(whole.samples) / 2);
    ASSERT_EQ(clip->Channels(), 2);
    int64_t wrong = 0;
    const auto check = [&](int64_t frame) {
        for (const int channel : {0, 1}) {
            wrong += clip->Sample(frame, channel) != static_cast<float>(whole.samples[frame * 2 + channel]) / 32768;
        }
    };
    for (int64_t frame = 0; frame < clip->Frames(); ++frame) check(frame);
    const int64_t last = clip->Frames() - 1;
    for (const int64_t frame : {last, int64_t{0}, last, int64_t{300'000}, int64_t{2'047}, int64_t{2'048},
                                int64_t{299'999}, int64_t{40'000}, int64_t{520'000}, int64_t{7}}) {
        for (int64_t at = std::max<int64_t>(frame - 3'000, 0); at <= std::min(frame + 3'000, last); ++at) check(at);
    }
    EXPECT_EQ(wrong, 0);

    // Through the mixer, which interpolates between the clip's frames and decodes ahead of them, in one long buffer
    // and in a device's, and on to the start again.
    const auto hear = [](std::shared_ptr<const Engine::AudioClip> played, double from, size_t bufferFrames) {
        const auto mixer = std::make_shared<Engine::Mixer>();
        Engine::Voice voice(mixer);
        voice.SetClip(std::move(played));
        voice.SetLoop(true);
        voice.Play();
        voice.SetPosition(from);
        std::vector<float> heard(2 * 48'000);
        for (size_t at = 0; at < heard.size(); at += 2 * bufferFrames) {
            mixer->Render(std::span(heard).subspan(at, std::min(2 * bufferFrames, heard.size() - at)));
        }
        return heard;
    };
    const auto wholeClip = std::make_shared<Engine::AudioClip>(whole);
    for (const double from : {Engine::AudioClip::kLongestWholeSeconds + 1.9, clip->Length() - 0.5}) {
        for (const size_t bufferFrames : {48'000, Engine::Mixer::kBufferFrames}) {
            EXPECT_EQ(hear(clip, from, bufferFrames), hear(wholeClip, from, bufferFrames))
                << from << " " << bufferFrames;
        }
    }
}

/// Moved by the test, and read on the device's thread and the test's.
struct DeviceClock : Engine::Mixer::DeviceClock {
    std::atomic<double> now = 0;
    double Now() const override { return now; }
};

// The frame thread reads the clock and the song's place every frame, and the device's thread decodes the song's next
// stretch without holding them up; meanwhile the clock runs on as it will once the buffer is mixed.
TEST(Sound, TheSongsPlaceIsReadWhileItsNextStretchWaitsToBeDecoded) {
    using Engine::Mixer;
    const auto clip = Decode("long.ogg", EncodeOgg(LongSignal()));
    const auto mixer = std::make_shared<Mixer>();
    DeviceClock device;
    mixer->Follow(device);
    Engine::Voice voice(mixer);
    voice.SetClip(clip);
    voice.Play();

    // The device asks for its first buffer on time, and is still waiting 2 ms later.
    constexpr double kWaited = 0.002;
    device.now = Mixer::kBufferSeconds + kWaited;
    const double expected = Mixer::kBufferSeconds + kWaited;
    const double frame = 1.0 / clip->SampleRate();
    std::future<void> rendered;
    std::future<double> place;
    {
        // Whoever reads the clip holds up its decoding.
        const Engine::AudioClip::Reading reading(*clip);
        rendered = std::async(std::launch::async, [&] {
            std::array<float, Mixer::kBufferFrames * Mixer::kChannels> buffer;
            mixer->Render(buffer, Mixer::kBufferSeconds);
        });
        // Before the device's thread has asked, the clock waits for the buffer; once it has, it runs on.
        place = std::async(std::launch::async, [&] {
            double seconds = 0;
            while (std::abs((seconds = voice.Position()) - expected) > frame) std::this_thread::yield();
            return seconds;
        });
        EXPECT_EQ(place.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    }
    rendered.get();
    EXPECT_NEAR(place.get(), expected, frame);
    EXPECT_NEAR(voice.Position(), expected, frame);
    EXPECT_NEAR(mixer->Clock(), expected, 1e-9);
}

// As a dance round's window reads it every frame, at the song's place and, decoding as it reads, elsewhere, while the
// device's thread decodes the song ahead of its place.
TEST(Sound, ASongsSpectrumWhileTheDeviceDecodesAheadIsTheWholeSongs) {
    const std::string bytes = EncodeOgg(LongSignal());
    const auto clip = Decode("long.ogg", bytes);
    const Engine::AudioClip whole(Engine::DecodeOgg(bytes));
    const auto mixer = std::make_shared<Engine::Mixer>();
    Engine::Voice voice(mixer);
    voice.SetClip(clip);
    voice.SetLoop(true);
    voice.Play();
    std::atomic<bool> isDone = false;
    std::thread device([&] {
        std::array<float, Engine::Mixer::kBufferFrames * Engine::Mixer::kChannels> buffer;
        while (!isDone) mixer->Render(buffer);
    });
    int differing = 0;
    for (int64_t i = 0; i < 200; ++i) {
        const int64_t frame = (voice.FramePosition() + i % 2 * i * 100'003) % clip->Frames();
        differing += Engine::MeasureSpectrum(*clip, frame) != Engine::MeasureSpectrum(whole, frame);
    }
    isDone = true;
    device.join();
    EXPECT_EQ(differing, 0);
}

TEST(Sound, ALongSoundDamagedInTheMiddleIsRefusedByName) {
    std::string bytes = EncodeOgg(LongSignal());
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) bytes[i] = static_cast<char>(~bytes[i]);
    EXPECT_THAT([&] { Decode("long.ogg", bytes); }, ThrowsMessage<Engine::Error>(HasSubstr("long.ogg")));
}

TEST(Sound, EveryBuiltSoundIsAudibleUnclippedAndEndsOrLoopsWithoutAClick) {
    int sounds = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Testing::ContentFolder() / "package/audio")) {
        if (!file.is_regular_file()) continue;
        SCOPED_TRACE(file.path());
        const auto clip = Engine::Bundle::Open(file.path())->Load<Engine::AudioClip>(file.path().stem().string());
        ASSERT_TRUE(clip);
        float peak = 0;
        double sum = 0;
        const Engine::AudioClip::Reading reading(*clip);
        for (int64_t i = 0; i < clip->Frames(); ++i) {
            peak = std::max(peak, std::abs(reading.Sample(i, 0)));
            sum += reading.Sample(i, 0);
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.98f);
        EXPECT_NEAR(sum / clip->Frames(), 0, 0.002);
        EXPECT_NEAR(clip->Sample(clip->Frames() - 1, 0), clip->Sample(0, 0), 0.05f);
        ++sounds;
    }
    EXPECT_GT(sounds, 0);
}

}  // namespace
