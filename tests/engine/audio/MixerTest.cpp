/*
 * Renders the mixer by hand and reads the samples, so that starts, loops and volume changes can be
 * pinned to a frame. Hear moves the mixer's clock on by the frames it renders, and a hand-set
 * device clock adds the time between buffers. The AudioSource half plays through the engine's
 * audio system instead, where simulated steps or a sound driver's thread move the sound on.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Service.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace Engine;

// A cosine, so the first sample is already at full level and a start shows in one frame; at 0
// hertz it is a constant. A level above 1 would overflow the 16-bit samples.
std::shared_ptr<AudioClip> Tone(float hertz, double seconds, int sampleRate = Mixer::kSampleRate, float level = 0.5f) {
    PcmSound sound{.sampleRate = sampleRate, .channels = 1};
    for (int i = 0; i < seconds * sampleRate; ++i) {
        const double angle = 2 * std::numbers::pi * hertz * i / sampleRate;
        sound.samples.push_back(static_cast<int16_t>(std::cos(angle) * level * INT16_MAX));
    }
    return std::make_shared<AudioClip>(std::move(sound));
}

class MixerTest : public testing::Test {
protected:
    /// The left channel of the next frames.
    std::vector<float> Hear(size_t frames) {
        std::vector<float> output(frames * Mixer::kChannels);
        mixer->Render(output);
        std::vector<float> left;
        for (size_t i = 0; i < output.size(); i += Mixer::kChannels) left.push_back(output[i]);
        return left;
    }

    // Declared before the voice, which is built from it.
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
    Voice voice{mixer};
};

TEST_F(MixerTest, ScheduledStartIsExactToTheFrameAndALateOneKeepsInStep) {
    voice.SetClip(Tone(0, 1));
    voice.PlayAt(300.0 / Mixer::kSampleRate);
    const std::vector<float> heard = Hear(512);
    EXPECT_EQ(heard[299], 0);
    EXPECT_NEAR(heard[300], 0.5f, 1e-3);

    voice.Stop();
    voice.PlayAt(412.0 / Mixer::kSampleRate);
    // The 512 frames heard put the clock 100 past the start asked for.
    EXPECT_EQ(voice.FramePosition(), 100);
}

TEST_F(MixerTest, AClipOfAnotherRateKeepsItsPitchAndLengthThenRewinds) {
    voice.SetClip(Tone(441, 0.5, 44'100));
    voice.Play();
    // Half a second is 24,000 frames at the mixer's 48,000, so this stops 10 short of the end and
    // the 20 below run over it.
    const std::vector<float> heard = Hear(23'990);
    for (const size_t frame : {1, 5'000, 23'989}) {
        EXPECT_NEAR(heard[frame], 0.5 * std::cos(2 * std::numbers::pi * 441 * frame / Mixer::kSampleRate), 1e-3);
    }
    EXPECT_TRUE(voice.IsPlaying());
    Hear(20);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Position(), 0);
}

TEST_F(MixerTest, NothingThatTheGameDoesToAVoiceClicks) {
    voice.SetClip(Tone(100, 0.1));
    voice.SetLoop(true);
    voice.Play();
    float last = Hear(100).back();
    const std::vector<std::function<void()>> actions = {
        [] {},  // over the loop point
        [&] { voice.Pause(); },
        [&] { voice.Play(); },
        [&] { voice.SetPosition(0.055); },
        [&] { voice.SetVolume(0.1f); },
        [&] { voice.SetVolume(1); },
        [&] { voice.Stop(); },
    };
    for (size_t action = 0; action < actions.size(); ++action) {
        actions[action]();
        // The tone itself climbs at most 0.5 * 2 * pi * 100 / 48,000 = 0.0065 a frame, so 0.02
        // leaves room for a fade but not for a cut. The first round ends at frame 6,240, which is
        // 13 periods of 480, so the pause falls on a crest, where a cut would be largest. Since
        // last outlives each call, a step between two buffers is caught too.
        float steepest = 0;
        for (const float sample : Hear(6'140))
            steepest = std::max(steepest, std::abs(sample - std::exchange(last, sample)));
        EXPECT_LT(steepest, 0.02f) << "action " << action;
    }
    EXPECT_EQ(last, 0);
}

TEST_F(MixerTest, LoudVoicesTogetherStayInRange) {
    Voice other(mixer);
    for (Voice* each : {&voice, &other}) {
        each->SetClip(Tone(200, 0.1, Mixer::kSampleRate, 1));
        each->Play();
    }
    const auto [lowest, highest] = std::ranges::minmax(Hear(1'000));
    // The tones start together on their crests and add up to 2; the output must be held within 1
    // and still come close to it.
    EXPECT_GE(lowest, -1);
    EXPECT_THAT(highest, testing::AllOf(testing::Gt(0.95f), testing::Le(1)));
}

/// A device whose time is set by hand.
struct HandClock : Mixer::DeviceClock {
    double Now() const override { return now; }
    // Not zero, so that a mixer clock that took over the device's time instead of its progress
    // would show.
    double now = 10;
};

TEST_F(MixerTest, BetweenBuffersTheClockAndAPlayingVoiceRunOnByTheDevicesClockButNoFurtherThanABuffer) {
    HandClock device;
    mixer->Follow(device);
    voice.SetClip(Tone(0, 1, 24'000));
    voice.Play();
    Hear(Mixer::kBufferFrames);
    EXPECT_EQ(mixer->Clock(), Mixer::kBufferSeconds);

    device.now += 0.002;
    EXPECT_NEAR(mixer->Clock(), Mixer::kBufferSeconds + 0.002, 1e-9);
    EXPECT_NEAR(voice.Position(), Mixer::kBufferSeconds + 0.002, 1.0 / 24'000);
    device.now += 1;
    // 1.002 seconds have gone by since the buffer, but only one buffer's length may be added.
    EXPECT_NEAR(mixer->Clock(), 2 * Mixer::kBufferSeconds, 1e-9);

    // A paused voice rests where the mixer left it, and plays on from there.
    voice.Pause();
    EXPECT_NEAR(voice.Position(), Mixer::kBufferSeconds, 1.0 / 24'000);
    mixer->Unfollow(device);
    EXPECT_EQ(mixer->Clock(), Mixer::kBufferSeconds);
}

TEST_F(MixerTest, ASoundRunsOutAtItsMomentAndPlaysAgainFromTheTop) {
    HandClock device;
    mixer->Follow(device);
    voice.SetClip(Tone(0, 300.0 / Mixer::kSampleRate));
    voice.Play();
    Hear(Mixer::kBufferFrames);
    // One buffer must fall short of the clip's 300 frames and these 48 more must reach its end, so
    // the numbers suit a kBufferFrames of about 252 to 299.
    device.now += 0.001;
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Position(), 0);

    voice.Play();
    EXPECT_TRUE(voice.IsPlaying());
    Hear(Mixer::kBufferFrames);
    EXPECT_EQ(voice.FramePosition(), Mixer::kBufferFrames);
}

class AudioSourceTest : public Testing::WorldTest {
protected:
    AudioSource& source = Node::Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, TheClockRunsWithoutASoundCard) {
    // The override outranks the environment, and no driver has this name, so opening fails and the
    // clock has to run on simulated steps.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none at all", SDL_HINT_OVERRIDE);
    Service<AudioSystem>().UseSoundCard();
    EXPECT_TRUE(log.TakeWarning("No sound output"));
    source.SetClip(Tone(440, 3));
    source.Play();
    StepSeconds(2);
    EXPECT_NEAR(Service<AudioSystem>().Clock(), 2, 1e-6);
    EXPECT_NEAR(source.Position(), Service<AudioSystem>().Clock(), 1.0 / Mixer::kSampleRate);

    // A second of the clip is left, so it is the node that ends the sound.
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ASoundCardDrawsFromItsOwnThread) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Service<AudioSystem>().UseSoundCard();
    source.SetClip(Tone(440, 0.02));
    source.Play();
    // No Step is run: the driver's thread alone plays the 0.02 seconds, in real time, with 5,000
    // waits of a millisecond as the limit.
    for (int waited = 0; waited < 5'000 && source.IsPlaying(); ++waited) SDL_Delay(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TheSpectrumPeaksAtTheToneWhateverTheVolume) {
    source.SetClip(Tone(2'000, 1));
    source.SetVolume(0);
    source.Play();
    StepSeconds(0.5);
    const Spectrum spectrum = source.GetSpectrum();
    const auto peak = std::ranges::max_element(spectrum);
    // The 64 bands are spaced by logarithm from 50 to 16,000 hertz: 64 * ln 40 / ln 320 = 40.9, so
    // the peak is band 40 or 41, and bands 20 and 60 lie far to either side.
    EXPECT_NEAR(peak - spectrum.begin(), 64 * std::log(2'000 / 50.0) / std::log(16'000 / 50.0), 1);
    EXPECT_NEAR(*peak, 0.5f, 0.2f);
    EXPECT_LT(spectrum[20] + spectrum[60], 1e-3);
}

}  // namespace
