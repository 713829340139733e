// The sample songs and their charts as the content builder made them. Each song is about a minute at a tempo of its
// own; each mode's chart, at each difficulty, plays every kind of note of its mode, its critical runs and show time,
// on the song's own beats, and asks nothing of the player in the last beats of the dance.

#include <set>

#include <nlohmann/json.hpp>

#include "dance/DanceCommonDefine.h"
#include "dance/MusicData.h"
#include "dance/audition/AuditionChart.h"
#include "dance/stage/DanceEmotionConfig.h"
#include "dance/track/TrackDanceEditorData.h"
#include "dance/vos/VOSChart.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_music.h"
#include "data/tables/Config_t_system_config.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/ReadJson.h"
#include "engine/reflect/TypeOf.h"
#include "tests/support/WorldTest.h"
#include "tests/tools/BuiltContent.h"
#include "tools/content/sound/Score.h"

namespace {

using namespace Modules;
using DanceCommonDefine::ByDifficulty;

constexpr std::array kDifficulties{DanceDifficultyLevel::Easy, DanceDifficultyLevel::Normal,
                                   DanceDifficultyLevel::Hard};
/// Whatever a chart asks of the player is over a bar before the dance ends.
constexpr float kBeatsToSpare = 4;
/// Songs that players choose last about a minute.
constexpr float kShortestSong = 50;
constexpr float kLongestSong = 80;
/// Bubbles on the screen together stand apart, by a bubble and a slide's arrow.
constexpr float kApart = 125;
/// A bubble stays on the screen this long after its perfect moment, its last judge window and a few frames.
constexpr float kJudgedBy = 0.25f;

template <class Record>
void ReadInto(Record& record, const std::string& bundle, const std::string& file) {
    // Fills the record in place by reflection, so the same function serves the song, its tracks,
    // its keys and its faces.
    const auto opened = Engine::Bundle::Open(Testing::ContentFolder() / "package" / bundle);
    Engine::ReadJson(Engine::RefTo(record), nlohmann::json::parse(opened->Read(file)));
}

/// One danced song: its row, what was built for it, and the score that its music was rendered from.
struct Sample {
    explicit Sample(const Item_t_music& row, Testing::BuiltContent& content)
        : row(row),
          name(row.f_Resources),
          score(Content::Sound::ReadSong(content.reader.Yaml("sound/music/" + name + ".yaml"))) {
        // The bubble and track notes come with the song itself, while the tracks they run on, the
        // keys and the faces each have a bundle of their own.
        ReadInto(song, "assetdata/music/" + name + "_asset.u", name + ".song");
        ReadInto(tracks, "assetdata/trackdata/" + name + "_track_asset.u", name + ".tracks");
        ReadInto(keys, "assetdata/vosdata/" + name + "_vos_asset.u", name + ".vos");
        ReadInto(faces, "assetdata/danceemotion/" + name + "_emotion_asset.u", name + "_emotion.emotion");
        // Measured on the clip itself, so that the length in the table and the duration in the
        // song can be held against it.
        seconds = Engine::Bundle::Open(Testing::ContentFolder() / "package/audio/music" / (name + ".u"))
                      ->Load<Engine::AudioClip>(name + ".ogg")
                      ->Length();
        for (const Content::Sound::Track& track : score.tracks) {
            // Notes of all parts go into one ordered set: those struck together merge, and
            // IsStruck can search it by place.
            for (const Content::Sound::Note& note : track.notes) struck.insert(note.beat);
        }
    }

    bool Offers(DanceModeType mode) const { return row.OffersMode(mode); }
    float OneBeat() const { return song.OneBeatTime(); }
    /// The last moment at which a chart may still judge anything.
    float LastJudged() const { return song.EndTime() - kBeatsToSpare * OneBeat(); }

    /// Whether some part of the song sounds at that place of the charts, which count beats from 1.
    bool IsStruck(int32_t beat, int32_t slot, BeatType type) const {
        // With a type whose value is 4, slot 2 of beat 3 lies at 3 - 1 + 2/4 = 2.5 beats. The cast
        // keeps the division from dropping the fraction.
        const double at = beat - 1 + static_cast<double>(slot) / static_cast<int>(type);
        // A third of a beat has no exact double, so the search starts a little below the place and
        // accepts an onset up to as much above it.
        const auto near = struck.lower_bound(at - 1e-6);
        return near != struck.end() && *near < at + 1e-6;
    }

    // Refers to a row of the music table, so the table has to outlive the sample.
    const Item_t_music& row;
    // Must stay declared before score, whose initialiser builds its path from this name: members
    // are initialised in the order of their declaration.
    const std::string name;
    const Content::Sound::Score score;
    MusicData song;
    TrackDanceEditorData tracks;
    VOSMusicData keys;
    DanceEmotionConfig faces;
    /// Of the music.
    float seconds = 0;
    /// Beats from the first sample at which any part starts a note.
    std::set<double> struck;
};

class SampleChartsTest : public Testing::WorldTest {
protected:
    SampleChartsTest() {
        for (const auto& row : Config_t_music::Instance()->AllRows()) {
            // Background music is passed over before a Sample is made, since making one reads the
            // bundles of all the charts.
            if (!row->f_Bgm) samples.push_back(std::make_unique<Sample>(*row, content));
        }
    }

    /// Runs `check` on each difficulty of each song that offers the mode, and names both in its failures.
    template <class Check>
    void ForEachChart(DanceModeType mode, Check check) {
        for (const auto& sample : samples) {
            // A mode that no song offered would pass without a single check. The first test rules
            // that out by asking for three songs that offer all four modes.
            if (!sample->Offers(mode)) continue;
            for (const DanceDifficultyLevel difficulty : kDifficulties) {
                SCOPED_TRACE(fmt::format("{} {}", sample->name, EnumName(difficulty)));
                // An ASSERT that fails inside the check leaves only this call, so the other charts
                // are still looked at.
                check(*sample, difficulty);
            }
        }
    }

    /// The end of the last judge band after a note's moment, in seconds.
    static float LastBand() { return Config_t_system_config::Instance()->BubbleJudgeRange().back() / 1000; }

    // The order of these members matters. The tables are loaded and in scope before the
    // constructor's body asks for the music table, and the samples, which refer to its rows, are
    // destroyed before it.
    TableSet tables = TableSet::Load(Testing::ContentFolder() / "package");
    TableSet::Scope scope{tables};
    Testing::BuiltContent content;
    std::vector<std::unique_ptr<Sample>> samples;
};

TEST_F(SampleChartsTest, TheSongsLastAboutAMinuteEachAtATempoOfItsOwnAndDanceOnTheirBars) {
    std::set<float> tempos;
    int offeredEverywhere = 0;
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample->name);
        const MusicData& song = sample->song;
        // The insertion fails when the tempo is already in the set, which is how a second song
        // with the same one is found.
        EXPECT_TRUE(tempos.insert(song.BPM).second) << "another song has the tempo " << song.BPM;
        // The built song, the score its music was rendered from and the table row each state the
        // tempo, and the three must agree exactly.
        EXPECT_EQ(song.BPM, sample->score.tempo);
        EXPECT_EQ(song.BPM, sample->row.f_BPM);
        // The table keeps whole seconds: a clip of 61.6 seconds needs 62 in its row.
        EXPECT_EQ(sample->row.f_Time, std::lround(sample->seconds));
        // The music's first sample is its first beat, and the charts count from it.
        EXPECT_NEAR(song.NoteBeginTime(), 0, 0.05);
        // The dance may not outlast its music. The clip may fall short of the stated duration by a
        // hundredth of a second at most.
        EXPECT_LE(song.EndTime(), sample->seconds);
        EXPECT_GE(sample->seconds, song.Duration - 0.01f);
        // Hidden songs are free of the limits on length, as players do not choose them.
        if (!sample->row.f_Hide) {
            EXPECT_GE(sample->seconds, kShortestSong);
            EXPECT_LE(sample->seconds, kLongestSong);
        }
        const bool everywhere = std::ranges::all_of(
            std::array{DanceModeType::VOS, DanceModeType::Bubble, DanceModeType::Audition, DanceModeType::Track},
            [&](DanceModeType mode) { return sample->Offers(mode); });
        // Adds 1 for a song that offers all four modes and is not hidden, and 0 for any other.
        offeredEverywhere += everywhere && !sample->row.f_Hide;

        std::set<std::string> moves;
        for (const DanceBeatAnim& move : song.DanceAnimList) {
            // Beats count from 1, so bars open on 1, 5, 9 and so on: beat 5 gives 4 % 4 = 0, while
            // beat 6 leaves 1.
            EXPECT_EQ((move.DanceBeat - 1) % 4, 0)
                << move.DanceAnim << " starts off its bar, on beat " << move.DanceBeat;
            moves.insert(move.DanceAnim);
        }
        EXPECT_GE(moves.size(), 3u);
        std::set<FacialGroupType> expressions;
        for (const DanceEmotionData& face : sample->faces.ListData) {
            expressions.insert(face.BlendShapes);
            // A key frame at or after the end of the music would never be reached while the song
            // plays.
            EXPECT_LT(static_cast<float>(face.KeyFrame) * DanceEmotionConfig::OneKeyFrameTime, sample->seconds);
        }
        EXPECT_GE(expressions.size(), 5u) << "the dancers' faces change with the song";
        for (const auto* scores :
             {&song.TotalScoreBubble, &song.TotalScoreAudition, &song.TotalScoreTrack, &song.TotalScoreVos}) {
            ASSERT_EQ(scores->size(), 3u);
            EXPECT_TRUE(std::ranges::all_of(*scores, [](int32_t score) { return score > 0; }));
        }
    }
    EXPECT_GE(offeredEverywhere, 3);
    EXPECT_TRUE(std::ranges::any_of(samples, [](const auto& sample) { return sample->row.f_MusicId == 29999; }));
}

TEST_F(SampleChartsTest, TrackChartsLayEveryNoteOnOneTrackAndTheTracksOneAfterAnother) {
    ForEachChart(DanceModeType::Track, [&](Sample& sample, DanceDifficultyLevel difficulty) {
        TrackDanceEditorData& chart = sample.tracks;
        // The tracks and the stretches come from the track data, but the notes come from the song,
        // so the two sources have to fit together at each difficulty.
        const std::vector<TrackRound>& rounds =
            ByDifficulty(difficulty, chart.EasyData, chart.NormalData, chart.HardData);
        const std::vector<TrackRoundLink>& links =
            ByDifficulty(difficulty, chart.EasyLink, chart.NormalLink, chart.HardLink);
        const std::vector<TrackNote>& notes = sample.song.TrackNotes(difficulty);
        ASSERT_FALSE(rounds.empty());
        // The checks below compare each track with the one before it and each note with the one
        // after it, which means something only if the lists are in order.
        EXPECT_TRUE(std::ranges::is_sorted(rounds, TrackRoundComparer()));
        EXPECT_TRUE(std::ranges::is_sorted(links, TrackLinkComparer()));
        EXPECT_TRUE(std::ranges::is_sorted(notes, TrackNoteComparer()));

        for (size_t i = 0; i < rounds.size(); ++i) {
            const TrackRound& round = rounds[i];
            EXPECT_GT(round.Duration, 0);
            EXPECT_GT(round.AheadMoveTime, 0);
            EXPECT_GE(round.JoinLines().PointCount(), 2);
            if (i == 0) continue;
            // A track is drawn from its head setting out until its tail has caught up with the end.
            const TrackRound& last = rounds[i - 1];
            // Counted in quarters of a beat. A track that starts at 40, lasts 8 and moves 4 ahead
            // is gone at 52; if the next also moves 4 ahead, it may start at 56 at the earliest.
            const int32_t lastGone = QuarterIndexOf(last) + last.Duration + last.AheadMoveTime;
            EXPECT_LE(lastGone, QuarterIndexOf(round) - round.AheadMoveTime) << "track " << i;
        }

        std::set<eTrackChannelType> kinds;
        std::set<eTrackDirection> sides;
        std::set<eNoteType> stretches;
        float lastEnd = 0;
        for (size_t i = 0; i < notes.size(); ++i) {
            const TrackNote& note = notes[i];
            const int32_t at = QuarterIndexOf(note);
            // Duration counts only for a long note; any other ends where it starts.
            const int32_t end = at + (note.IsLong() ? note.Duration : 0);
            EXPECT_TRUE(sample.IsStruck(note.Beat, note.NoteIndex, note.BeatType)) << "beat " << note.Beat;
            const auto holds = [&](const TrackRound& round) {
                // Both ends belong to the track, so a note may lie on its very last quarter.
                return QuarterIndexOf(round) <= at && at <= QuarterIndexOf(round) + round.Duration;
            };
            const auto round = std::ranges::find_if(rounds, holds);
            // Has to be an ASSERT, because the track found is dereferenced below.
            ASSERT_NE(round, rounds.end()) << "a note on beat " << note.Beat << " lies on no track";
            EXPECT_EQ(std::ranges::count_if(rounds, holds), 1) << "beat " << note.Beat;
            EXPECT_LE(end, QuarterIndexOf(*round) + round->Duration) << "a long note runs off its track";
            if (note.IsLong() && i + 1 < notes.size()) {
                // Two quarters are half a beat: a long note from 20 that lasts 4 ends at 24, so
                // the next may start at 26.
                EXPECT_LE(end + 2, QuarterIndexOf(notes[i + 1])) << "let go half a beat before the next note";
            }
            sides.insert(note.Direction);
            kinds.insert(note.Channel);
            for (const TrackRoundLink& link : links) {
                // The end of a stretch is not part of it, so a note there can belong to the
                // stretch that follows. A stretch is noted only if a note lies in it.
                if (at >= QuarterIndexOf(link) && at < QuarterIndexOf(link) + link.Duration) {
                    stretches.insert(link.RoundType);
                }
            }
            // Turns quarters back into a beat counted from 1 and a slot: 10 becomes beat 3, slot
            // 2. The greatest end is kept, as the last note in the list need not be the last to
            // finish.
            lastEnd = std::max(lastEnd, sample.song.PerfectMoment(end / 4 + 1, end % 4) + LastBand());
        }
        // The sets must be equal, so a missing kind fails the test and so does an unexpected one.
        EXPECT_EQ(kinds, (std::set{eTrackChannelType::Single, eTrackChannelType::Both, eTrackChannelType::LongSingle,
                                   eTrackChannelType::LongBoth, eTrackChannelType::Slider}));
        EXPECT_EQ(sides, (std::set{eTrackDirection::Left, eTrackDirection::Right}));
        EXPECT_EQ(stretches, (std::set{eNoteType::Critical, eNoteType::Showtime}))
            << "notes lie in both a critical run and show time";
        EXPECT_LT(lastEnd, sample.LastJudged());
    });
}

TEST_F(SampleChartsTest, KeyChartsPlayEveryKindOnTheSongsBeatsAndRestInShowTime) {
    const std::span<const float> bands = Config_t_system_config::Instance()->BubbleJudgeRange();
    ForEachChart(DanceModeType::VOS, [&](Sample& sample, DanceDifficultyLevel difficulty) {
        EXPECT_TRUE(std::ranges::is_sorted(sample.keys.Notes(difficulty), VOSNoteComparer()));
        // The chart is built from the song and the keys as a whole, and the checks below run on
        // what came of it: linked long notes, runs and markers.
        const VOSChart chart(sample.song, sample.keys, difficulty, VOSChart::LeadTime(2), bands);

        std::set<std::string> kinds;
        std::set<eVOSChannel> keys;
        float lastEnd = 0;
        bool endsARun = false;
        const auto showTime = std::ranges::find(chart.rankLinkQueue, eVOSNoteType::ShowTime,
                                                [](const VOSNotePtr& marker) { return marker->Type; });
        // Stops here without a marker, since the next line reads through it.
        ASSERT_NE(showTime, chart.rankLinkQueue.end()) << "no show time";
        // Beats are not brought down to 0 here, which does no harm: notes below are counted in the
        // same way, and only the differences matter.
        const int32_t showFrom = (*showTime)->Note + (*showTime)->Beat * 4;
        ASSERT_FALSE(chart.criteRoundList.empty()) << "no critical run";

        for (const VOSNotePtr& note : chart.totalNote) {
            const int32_t slot = note->Note + note->Beat * 4;
            // Both ends are barred: show time from slot 64 with a duration of 32 allows no note
            // from 64 to 96.
            EXPECT_FALSE(slot >= showFrom && slot <= showFrom + (*showTime)->Duration)
                << "show time hides the keys, yet a note lies on beat " << note->Beat;
            lastEnd = std::max(lastEnd, note->PrefectTime + LastBand());
            endsARun |= note->isCriticalEnd;
            keys.insert(note->Channel);
            const bool isRun =
                std::ranges::any_of(chart.criteRoundList, [&](const CriticalRound& run) { return run.IsIn(*note); });
            // Checked both ways: a note inside a run must be marked critical, and a note outside
            // one must not be.
            EXPECT_EQ(note->NoteType == eNoteType::Critical, isRun) << "beat " << note->Beat;
            if (note->IsLong()) {
                // A long note is a chain of pieces. Each piece but the last must know the next one
                // and the end, and an index below 0 means that it does not.
                if (note->longNoteType != eVOSLongType::End) {
                    EXPECT_GE(note->nextIndex, 0) << "beat " << note->Beat;
                    EXPECT_GE(note->endIndex, 0) << "beat " << note->Beat;
                }
                if (note->longNoteType == eVOSLongType::Start) {
                    // Only the start of a long note has to fall on a sounding note; its later
                    // pieces may lie where nothing is struck.
                    EXPECT_TRUE(sample.IsStruck(note->Beat, note->Note, note->BeatType)) << "beat " << note->Beat;
                    kinds.insert("long");
                }
                if (note->longNoteType == eVOSLongType::Node) kinds.insert("long that moves to another key");
                // Keeps the pieces of long notes away from the checks for slides, doubles and
                // singles.
                continue;
            }
            EXPECT_TRUE(sample.IsStruck(note->Beat, note->Note, note->BeatType)) << "beat " << note->Beat;
            if (note->Type == eVOSNoteType::滑键) {
                kinds.insert(note->SliderDir == eVOSSliderDir::左 ? "slide left" : "slide right");
            } else if (note->doubleNoteType == eVOSDoubleType::Head) {
                // The head names the key of its partner, and the partner must be marked as an End
                // at the same beat and slot. End notes themselves add no kind, so a double is
                // noted once, by its head.
                const bool partnered = std::ranges::any_of(chart.totalNote, [&](const VOSNotePtr& other) {
                    return other->doubleNoteType == eVOSDoubleType::End && other->Beat == note->Beat &&
                           other->Note == note->Note && other->Channel == note->doubleOtherChannel;
                });
                EXPECT_TRUE(partnered) << "a double on beat " << note->Beat << " has no partner";
                kinds.insert("double");
            } else if (note->doubleNoteType == eVOSDoubleType::None) {
                kinds.insert("single");
            }
        }
        EXPECT_EQ(kinds, (std::set<std::string>{"single", "double", "long", "long that moves to another key",
                                                "slide left", "slide right"}));
        EXPECT_EQ(keys, (std::set{eVOSChannel::A, eVOSChannel::B, eVOSChannel::C, eVOSChannel::D}));
        EXPECT_TRUE(endsARun);
        EXPECT_LT(lastEnd, sample.LastJudged());
    });
}

/// A bubble's circles, and the music seconds in which it is on the screen.
struct Showing {
    std::vector<Vec2> circles;
    float from, to;
};

TEST_F(SampleChartsTest, BubbleChartsPlayEveryKindApartFromOneAnotherAndWithinTheScreen) {
    ForEachChart(DanceModeType::Bubble, [&](Sample& sample, DanceDifficultyLevel difficulty) {
        MusicData& song = sample.song;
        const std::vector<BubbleNote>& notes = song.BubbleNotes(difficulty);
        EXPECT_TRUE(std::ranges::is_sorted(notes, BubbleNoteComparer()));
        std::set<eNoteChannel> kinds;
        std::set<eNoteType> types;
        float lastEnd = 0;
        std::vector<Showing> shown;
        // Beats turned into seconds: a lead of 2.5 beats at 120 beats a minute is 1.25 seconds.
        const float lead = song.GetBubbleNoteLeadBeat(static_cast<int>(difficulty)) * song.OneBeatTime();
        for (const BubbleNote& note : notes) {
            types.insert(note.Type);
            if (note.Type == eNoteType::Rest || note.Type == eNoteType::Showtime) {
                // A bar is four beats of four quarters, 16 in all. These markers have no bubble,
                // so the checks on place and sound are skipped for them.
                EXPECT_EQ((QuarterIndexOf(note)) % 16, 0) << "a pause or show time opens a bar";
                continue;
            }
            EXPECT_TRUE(sample.IsStruck(note.Beat, note.NoteIndex, note.BeatType)) << "beat " << note.Beat;
            kinds.insert(note.Channel);
            const float quarters = note.Channel == eNoteChannel::Long ? static_cast<float>(note.Duration) : 0;
            // A long bubble of 6 quarters is held for 1.5 beats, which at 120 beats a minute is
            // 0.75 seconds.
            const float held = quarters / 4 * song.OneBeatTime();
            const float end = song.PerfectMoment(note.Beat, note.NoteIndex, note.BeatType) + held;
            lastEnd = std::max(lastEnd, end + LastBand());
            // Taking away the hold gives back the perfect moment, and the lead before it is when
            // the bubble appears.
            Showing showing{{note.Position}, end - held - lead, end + kJudgedBy};
            if (note.Channel == eNoteChannel::Double) showing.circles.push_back(note.Position_B);
            for (const Showing& other : shown) {
                // Passes over a bubble that has gone by the time this one appears. The search
                // cannot stop at the first of these, because an early long bubble may outlast
                // later short ones.
                if (other.to <= showing.from) continue;
                for (const Vec2 a : showing.circles) {
                    for (const Vec2 b : other.circles) EXPECT_GE(glm::distance(a, b), kApart) << note.Beat;
                }
            }
            // Added only after the comparison, so that a bubble is not measured against itself.
            shown.push_back(showing);
            // Positions count from the middle, so the limits hold on both sides: 560 across and
            // 300 up or down.
            EXPECT_LE(std::abs(note.Position.x), 560) << note.Beat;
            EXPECT_LE(std::abs(note.Position.y), 300) << note.Beat;
        }
        EXPECT_EQ(kinds,
                  (std::set{eNoteChannel::Single, eNoteChannel::Double, eNoteChannel::Long, eNoteChannel::Slide}));
        EXPECT_TRUE(types.contains(eNoteType::Critical));
        EXPECT_TRUE(types.contains(eNoteType::Showtime));
        EXPECT_TRUE(types.contains(eNoteType::Rest));
        EXPECT_LT(lastEnd, sample.LastJudged());
    });
}

TEST_F(SampleChartsTest, ArrowChartsRunTheirWholeCycleWithShowTimeOnTheSongsBars) {
    const std::span<const float> bands = Config_t_system_config::Instance()->AuJudgeRange();
    ForEachChart(DanceModeType::Audition, [&](Sample& sample, DanceDifficultyLevel difficulty) {
        const MusicData& song = sample.song;
        // The arrow mode's first beat opens the second bar.
        const float bars =
            static_cast<float>(song.AuFirstBeatTime - song.FirstBeatTime) / 1000 / song.OneBeatTime() / 4;
        // Milliseconds became seconds, beats and then bars: 2000 ms at 120 beats a minute are 4
        // beats, or 1 bar. Only a whole number of bars is asked for, within a hundredth.
        EXPECT_NEAR(bars, std::round(bars), 0.01f);
        const AuditionChart chart(song, difficulty, bands);
        ASSERT_FALSE(chart.totalGroup.empty());
        std::set<AuditionLevelState> levels;
        int showTimes = 0;
        for (const auto& group : chart.totalGroup) {
            // Groups in show time are counted apart, so that their levels cannot stand in for one
            // missing from the ordinary cycle.
            if (group->isShowTime) {
                ++showTimes;
            } else {
                levels.insert(group->levelState);
            }
            // The value of the level is also the number of arrows in its group.
            EXPECT_EQ(group->arrowsList.size(), static_cast<size_t>(group->levelState));
            // Leaves a millisecond for rounding in the sums of floats.
            EXPECT_LE(chart.EndOf(*group), chart.musicEndTime + 0.001f);
        }
        EXPECT_EQ(levels.size(), 4u) << "the four levels of the cycle";
        EXPECT_GE(showTimes, 1) << "no show time";
        // Reading the last group relies on the check above that there is at least one.
        EXPECT_LT(chart.totalGroup.back()->hideTime, sample.LastJudged());
    });
}

}  // namespace
