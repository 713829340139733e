#include <numbers>

#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClip.h"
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

    // Through the mixer, which interpolates between the clip's frames.
    const auto hear = [](std::shared_ptr<const Engine::AudioClip> played) {
        const auto mixer = std::make_shared<Engine::Mixer>();
        Engine::Voice voice(mixer);
        voice.SetClip(std::move(played));
        voice.SetLoop(true);
        voice.Play();
        voice.SetPosition(Engine::AudioClip::kLongestWholeSeconds + 1.9);
        std::vector<float> heard(2 * 48'000);
        mixer->Render(heard);
        return heard;
    };
    EXPECT_EQ(hear(clip), hear(std::make_shared<Engine::AudioClip>(whole)));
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
