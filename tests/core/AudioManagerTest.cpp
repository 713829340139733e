/*
 * Checks the audio manager by ear: a test device renders the mixer as stepped time passes and
 * keeps the last sample, and that one number tells which sounds play and how loud. The fixture
 * packs the sounds into bundles, the manager loads and plays them, and HeardAfter reads the
 * result. Some tests compare the music clock with the place of the source, or hold back the disk
 * to fix the order in which loads arrive. Decoding ahead or off the frame takes real time, so
 * those tests step frames until a condition holds or a limit runs out.
 */
#include "core/audio/AudioManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "platform/Preferences.h"
#include "resources/loaders/AudioLoaders.h"
#include "tests/resources/BundleFixture.h"
#include "tests/support/SlowDisk.h"
#include "tests/support/Waiting.h"
#include "tools/content/sound/SoundFiles.h"

namespace {

using namespace Common;
using namespace Engine;

// The song moves on by whole buffers, so the clock and the source may differ by one; the small
// excess leaves room for rounding.
constexpr double kBuffer = Mixer::kBufferSeconds * 1.001;

/// Draws as time passes, and remembers the last sample.
struct TestDevice : AudioDevice {
    bool Update(double realSeconds) override {
        // A lost output draws nothing, and its time is not made up.
        if (isLost) return false;
        std::vector<float> buffer(Mixer::kBufferFrames * Mixer::kChannels);
        // Whole buffers only: what is left stays owed to the next update, and when less than a
        // buffer is due nothing is drawn and level keeps its last value.
        for (owed += realSeconds; owed >= Mixer::kBufferSeconds; owed -= Mixer::kBufferSeconds) {
            Service<AudioSystem>().GetMixer()->Render(buffer);
            level = buffer.back();
        }
        // A change is reported once and then forgotten. While the output is lost it stays pending,
        // since the early return leaves it alone.
        return std::exchange(changed, false);
    }

    double owed = 0;
    float level = 0;
    bool changed = false;
    bool isLost = false;
};

/// Every sound is a constant level, so the level that is heard tells which of them play.
class AudioManagerTest : public Testing::BundleTest {
protected:
    AudioManagerTest() {
        // The audio system owns the device from here on; the plain pointer stays behind to read
        // the level and to raise the flags.
        Service<AudioSystem>().UseDevice(std::unique_ptr<AudioDevice>(device));
        AddSound("music", "song", 0.5f, 8);
        AddSound("music", "other", 0.25f, 2);
        AddSound("effect", "a", 0.1f, 0.5);
        AddSound("effect", "b", 0.2f, 0.5);
        AddSound("effect", "c", 0.4f, 0.5);
    }

    static void AddSound(const std::string& folder, const std::string& name, float level, double seconds) {
        const Content::Sound::Signal signal(Content::Sound::FramesIn(seconds), {level, level});
        Package("audio/" + folder + "/" + name + ".u", {{name + ".wav", Content::Sound::EncodeWav(signal)}});
    }

    float HeardAfter(double seconds) {
        StepSeconds(seconds);
        // Rounded to thousandths, so that small errors of encoding and mixing drop out. At the
        // music volume of 0.8 that holds when a test sets none, the song is heard as 0.5 * 0.8 =
        // 0.4.
        return std::round(device->level * 1000) / 1000;
    }

    TestDevice* device = new TestDevice;
    AudioManager& audio = AudioManager::Instance();
};

TEST(MusicClock, FillsInBetweenTicksAndComesBackHalfwayHoweverOldTheClock) {
    // A hundred hours in, a clock kept in single precision would move in steps of 1/32 s and miss
    // these milliseconds.
    const double start = 100 * 3600;
    MusicClock clock;
    clock.Advance(start, 0);
    clock.Anchor(start, 30);
    // While the tick stands still, frames of 4 ms are added. At tick 0.006 the song is at 30.006
    // but 30.008 was already given, so the clock takes the middle, 30.007; at 0.012 the tick is
    // ahead and 30.012 is taken as it is.
    const std::pair<double, double> ticksAndTimes[] = {{0, 30.004}, {0, 30.008}, {0.006, 30.007}, {0.012, 30.012}};
    for (const auto& [tick, time] : ticksAndTimes) {
        clock.Advance(start + tick, 0.004);
        EXPECT_NEAR(clock.Seconds(), time, 1e-9);
    }
}

TEST_F(AudioManagerTest, TheClockFollowsTheSongThroughSeekAndPause) {
    StepSeconds(1);
    // With no song there is nothing to seek: the time stays 0, and the 3 is not kept for the song
    // that starts next.
    audio.SetBGMAudioTime(3);
    EXPECT_EQ(audio.GetBGMAudioTime(), 0);
    audio.PlayAudio("song", AudioChannel::BGM);
    EXPECT_EQ(audio.GetBGMAudioTime(), 0);
    StepSeconds(1);
    EXPECT_NEAR(audio.GetBGMAudioTime(), 1, kBuffer);

    audio.SetBGMAudioTime(5);
    EXPECT_EQ(audio.GetBGMAudioTime(), 5);
    // 5 s at 48,000 frames a second.
    EXPECT_EQ(audio.BgmAudioSource().FramePosition(), 240'000);

    audio.PauseBGM();
    EXPECT_EQ(HeardAfter(2), 0);
    audio.RePlayBGM();
    EXPECT_FLOAT_EQ(HeardAfter(1), 0.4f);
    // 5 s from the seek and 1 s since the pause ended; the 2 s of pause do not count.
    EXPECT_NEAR(audio.GetBGMAudioTime(), 6, kBuffer);
    EXPECT_NEAR(audio.GetBGMAudioTime(), audio.BgmAudioSource().Position(), 1e-4);
}

TEST_F(AudioManagerTest, AChangeOfOutputKeepsThePlaceAndThePause) {
    audio.PlayAudio("song", AudioChannel::BGM);
    StepSeconds(2);
    device->changed = true;
    StepSeconds(1);
    EXPECT_NEAR(audio.GetBGMAudioTime(), 3, 2 * kFrame);

    // While the output is lost the song does not go on, though the clock that fills in between its ticks would: the
    // new output takes the song up where it was last heard.
    device->isLost = true;
    StepSeconds(1);
    device->isLost = false;
    device->changed = true;
    Step();
    EXPECT_NEAR(audio.GetBGMAudioTime(), 3, kBuffer + 2 * kFrame);
    EXPECT_NEAR(audio.GetBGMAudioTime(), audio.BgmAudioSource().Position(), kBuffer + 2 * kFrame);
    StepSeconds(1);
    EXPECT_NEAR(audio.GetBGMAudioTime(), 4, kBuffer + 2 * kFrame);

    // A new output must not start paused music again: it stays silent, and its place does not
    // move.
    audio.PauseBGM();
    device->changed = true;
    EXPECT_EQ(HeardAfter(1), 0);
    EXPECT_NEAR(audio.GetBGMAudioTime(), 4, kBuffer + 2 * kFrame);

    audio.PlayAudio("other", AudioChannel::BGM);
    device->changed = true;
    Step();
    // The place kept for the former song is not carried over: the new one starts from its
    // beginning on the new output, not at 4 s.
    EXPECT_LT(audio.GetBGMAudioTime(), 2 * kFrame);
}

TEST_F(AudioManagerTest, VolumesAreHeldBetweenSilenceAndFull) {
    for (const AudioChannel channel : {AudioChannel::BGM, AudioChannel::Effect, AudioChannel::Hit}) {
        for (const auto& [asked, kept] : {std::pair(1.5f, 1.0f), std::pair(-0.5f, 0.0f), std::pair(0.25f, 0.25f)}) {
            audio.SetAudioVolume(channel, asked);
            EXPECT_EQ(audio.GetAudioVolume(channel), kept) << int(channel) << " " << asked;
        }
    }
    // Stored and heard so too.
    audio.SetAudioVolume(AudioChannel::BGM, 1.5f);
    EXPECT_EQ(Service<Platform::Preferences>().GetFloat("BGMVolumeValue", 0), 1.0f);
    audio.PlayAudio("song", AudioChannel::BGM);
    EXPECT_FLOAT_EQ(HeardAfter(0.1), 0.5f);
}

TEST_F(AudioManagerTest, TwoOneShotsSoundAtOnceBesideTheLoop) {
    for (const AudioChannel channel : {AudioChannel::Effect, AudioChannel::Hit}) {
        // Held to 1, so the sounds are heard at their own levels.
        audio.SetAudioVolume(channel, 1.5f);
        audio.PlayAudio("a", channel, {}, true);
        for (const char* name : {"a", "b", "c"}) audio.PlayAudio(name, channel);
        // The loop gives 0.1 and the two newest one-shots 0.2 + 0.4. A third one-shot takes the
        // place of the oldest; had it been refused, a and b would give 0.4 with the loop.
        EXPECT_FLOAT_EQ(HeardAfter(0.1), 0.7f);
        EXPECT_FLOAT_EQ(HeardAfter(1), 0.1f);
        audio.Dispose();
        EXPECT_EQ(HeardAfter(0.1), 0);
        EXPECT_FALSE(IsOpen("audio/effect/a.u"));
    }
    audio.IsHitMute = true;
    audio.PlayAudio("a", AudioChannel::Hit);
    EXPECT_EQ(HeardAfter(0.1), 0);
}

TEST_F(AudioManagerTest, OnlyALoadCallsBackAndAFailedOneDoesToo) {
    std::vector<bool> hadClip;
    const auto note = Unowned([&](AudioAssetBundleItem& item) { hadClip.push_back(item.Clip != nullptr); });
    for (const char* name : {"song", "song", "missing"}) audio.PlayAudio(name, AudioChannel::BGM, note);
    // The second request finds the song loaded and is not called back. The missing one is, with no
    // clip, and leaves the song playing.
    EXPECT_THAT(hadClip, testing::ElementsAre(true, false));
    EXPECT_FLOAT_EQ(HeardAfter(0.1), 0.4f);

    bool ended = false;
    audio.PreLoadAudio("Music/", "missing", Unowned([&] { ended = true; }));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(log.TakeError("missing.u"));
}

TEST_F(AudioManagerTest, ASongThatArrivesLatePlaysOnlyIfItIsStillWanted) {
    Testing::SlowDisk disk;
    audio.PlayAudio("song", AudioChannel::BGM);
    audio.PlayAudio("other", AudioChannel::BGM);
    // The song asked for first arrives last, and must not take over from the newer one: 0.25 * 0.8
    // = 0.2.
    disk.Finish("other");
    disk.Finish("song");
    EXPECT_FLOAT_EQ(HeardAfter(0.1), 0.2f);

    audio.Dispose();
    int arrivals = 0;
    audio.PlayAudio("song", AudioChannel::BGM,
                    Unowned([&](AudioAssetBundleItem& item) { arrivals += item.Clip != nullptr; }));
    audio.Stop(AudioChannel::BGM);
    disk.Finish();
    EXPECT_EQ(HeardAfter(0.1), 0);
    EXPECT_EQ(arrivals, 1);
    audio.PlayAudio("song", AudioChannel::BGM);
    EXPECT_FLOAT_EQ(HeardAfter(0.1), 0.4f) << "it was kept";
}

TEST_F(AudioManagerTest, ASongDecodedAheadPlaysOnlyIfItIsStillWantedOnceDecoded) {
    using std::chrono::seconds;
    const auto stepUntil = [&](const std::function<bool()>& holds, seconds limit) {
        return Testing::Eventually(
            [&] {
                StepSeconds(0.02);
                return holds();
            },
            limit);
    };
    const AudioSource& music = audio.BgmAudioSource();
    audio.PlayMusicDecodedAhead("song");
    ASSERT_TRUE(stepUntil([&] { return music.IsPlaying(); }, seconds(30)));
    EXPECT_FLOAT_EQ(HeardAfter(0.1), 0.4f);
    audio.Stop(AudioChannel::BGM);
    audio.PlayMusicDecodedAhead("song");
    EXPECT_TRUE(music.IsPlaying()) << "a cached song plays at once";

    // Nothing tells when an abandoned decode ends; a second of real time lets it, almost always.
    audio.Dispose();
    audio.PlayMusicDecodedAhead("song");
    audio.PlayAudio("other", AudioChannel::BGM);
    EXPECT_FALSE(stepUntil([&] { return music.Clip()->Name() != "other"; }, seconds(1)))
        << "a newer song was asked for";
    audio.PlayMusicDecodedAhead("song");
    audio.Stop(AudioChannel::BGM);
    EXPECT_FALSE(stepUntil([&] { return music.IsPlaying(); }, seconds(1))) << "the music stopped";
}

TEST_F(AudioManagerTest, ASongDecodedAheadTellsOfItsLoadAndADamagedOneIsRefused) {
    // It begins as an Ogg page does, but what follows is filler that cannot be decoded.
    Package("audio/music/broken.u", {{"broken.ogg", "OggS" + std::string(4096, 'x')}});
    std::vector<std::pair<std::string, bool>> loads;
    const auto note = Unowned([&](AudioAssetBundleItem& item) { loads.emplace_back(item.Name, item.Clip != nullptr); });
    const auto stepUntil = [&](const std::function<bool()>& holds) {
        return Testing::Eventually(
            [&] {
                StepSeconds(0.02);
                return holds();
            },
            std::chrono::seconds(30));
    };
    audio.PlayMusicDecodedAhead("song", note);
    ASSERT_TRUE(stepUntil([&] { return audio.BgmAudioSource().IsPlaying(); }));
    // Decoding may take many frames; the clock must not count them, or it would run ahead of the
    // source.
    EXPECT_LT(audio.GetBGMAudioTime(), 0.05f) << "the clock starts with the song";
    EXPECT_NEAR(audio.GetBGMAudioTime(), audio.BgmAudioSource().Position(), kBuffer);
    audio.Stop(AudioChannel::BGM);
    audio.PlayMusicDecodedAhead("broken", note);
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }));
    EXPECT_THAT(loads, testing::ElementsAre(std::pair("song", true), std::pair("broken", false)));
    EXPECT_FALSE(audio.BgmAudioSource().IsPlaying());
    EXPECT_TRUE(log.TakeError("broken"));
}

TEST_F(AudioManagerTest, ASongPreloadedOffTheFrameComesInALaterFrameUnlessClearedMeanwhile) {
    // The first callback tells that the load is over, the second hands out the item that is being
    // loaded. A Handle becomes empty when its item goes, which shows below whether the manager
    // still keeps it.
    const auto preload = [&](const char* name, int& calls, Handle<AudioAssetBundleItem>& item) {
        audio.PreLoadAudio("Music/", name, Unowned([&calls] { ++calls; }),
                           Unowned([&item](AudioAssetBundleItem& loading) { item = loading; }),
                           AssetDecoding::OffTheFrame);
    };
    int calls = 0;
    Handle<AudioAssetBundleItem> item;
    preload("song", calls, item);
    EXPECT_EQ(calls, 0) << "the frame that asks does not decode it";
    ASSERT_TRUE(Testing::Eventually([&] {
        StepSeconds(0.02);
        return calls > 0;
    }));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(item && item->Clip);
    audio.PlayAudio("song", AudioChannel::BGM);
    EXPECT_FLOAT_EQ(HeardAfter(0.1), 0.4f) << "it was cached";

    int clearedCalls = 0;
    Handle<AudioAssetBundleItem> cleared;
    preload("other", clearedCalls, cleared);
    // Clearing drops the item at once, and the load that is still under way then ends without
    // calling back.
    audio.ClearSongSource("other");
    EXPECT_FALSE(cleared);
    StepSeconds(0.5);
    EXPECT_EQ(clearedCalls, 0);
}

TEST_F(AudioManagerTest, ASoundAskedForAgainWhileItLoadsJoinsThatLoad) {
    Testing::SlowDisk disk;
    int preloads = 0;
    Handle<AudioAssetBundleItem> preloaded;
    std::vector<bool> played;
    audio.PreLoadAudio("Music/", "song", Unowned([&] { ++preloads; }),
                       Unowned([&](AudioAssetBundleItem& item) { preloaded = item; }));
    audio.PlayAudio("song", AudioChannel::BGM,
                    Unowned([&](AudioAssetBundleItem& item) { played.push_back(item.Clip != nullptr); }));
    // The third request joins as well, though it asks for another way of decoding.
    audio.PreLoadAudio("Music/", "song", Unowned([&] { ++preloads; }), {}, AssetDecoding::OffTheFrame);
    EXPECT_EQ(disk.Waiting(), 1u) << "one open of the bundle";
    disk.Finish();
    EXPECT_EQ(preloads, 2);
    EXPECT_THAT(played, testing::ElementsAre(true));
    ASSERT_TRUE(preloaded && preloaded->Clip) << "the first load was kept";
    EXPECT_FLOAT_EQ(HeardAfter(0.1), 0.4f);
    EXPECT_EQ(BundleLoader::Instance().ReferenceCounts().at("audio/music/song.u"), 1);

    // Once loaded, a sound is loaded again only if it has no clip.
    audio.PreLoadAudio("Music/", "song", Unowned([&] { ++preloads; }));
    EXPECT_EQ(preloads, 3);
    EXPECT_EQ(disk.Waiting(), 0u);
    audio.Dispose();
    EXPECT_FALSE(preloaded);
    EXPECT_FALSE(BundleLoader::Instance().ReferenceCounts().contains("audio/music/song.u"));
}

TEST_F(AudioManagerTest, TheRatioAndAFadeLeaveTheStoredVolumeAlone) {
    audio.PlayAudio("song", AudioChannel::BGM);
    audio.SetBGMVolumeRatio(0.5f);
    // Level, stored volume and ratio multiply: 0.5 * 0.8 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(HeardAfter(0.1), 0.2f);
    audio.PreLoadAudio("Music/", "other");
    audio.FadePlayBGMAudio("other");
    EXPECT_LT(HeardAfter(0.5), 0.02f);
    // After 1.2 s the other song is fully in: 0.25 * 0.8 * 0.5 = 0.1, so the ratio outlasts the
    // change of song.
    EXPECT_FLOAT_EQ(HeardAfter(0.7), 0.1f);
    EXPECT_FLOAT_EQ(Service<Platform::Preferences>().GetFloat("BGMVolumeValue"), 0.8f);
}

}  // namespace
