/*
 * Loads the sample songs from the content folder and checks their bubble charts as a player would
 * meet them. For each song and difficulty it walks the notes in order, works out when each bubble
 * is on the screen, and compares its place with those of earlier bubbles still showing. What the
 * walk gathers is then checked as a whole: the kinds and types that occur, the end of the last
 * note and the order of the list.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "dance/MusicData.h"
#include "dance/bubble/BubbleNote.h"
#include "engine/assets/Bundle.h"
#include "engine/reflect/ReadJson.h"
#include "engine/reflect/TypeOf.h"
#include "tests/support/Folders.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace Modules;

/// The sample songs that offer the bubble mode.
constexpr std::array kSongs{"neon_heart", "paper_moon", "sugar_rush"};

std::shared_ptr<MusicData> LoadSong(const std::string& name) {
    // The song neon_heart is the entry neon_heart.song in the bundle neon_heart_asset.u, and its
    // JSON fills the MusicData through reflection.
    const auto bundle =
        Engine::Bundle::Open(Testing::ContentFolder() / "package/assetdata/music" / (name + "_asset.u"));
    auto song = std::make_shared<MusicData>();
    Engine::ReadJson(Engine::RefTo(*song), nlohmann::json::parse(bundle->Read(name + ".song")));
    return song;
}

class BubbleChartTest : public Testing::WorldTest {};

/// A bubble's circles, and the music seconds in which it is on the screen.
struct Showing {
    // Two circles for a Double, otherwise one.
    std::vector<Vec2> circles;
    float from, to;
};

/// Bubbles on the screen together stand apart, by a bubble and a slide's arrow.
constexpr float kApart = 125;
/// The last judge window closes this long after a bubble's perfect moment.
constexpr float kJudgedBy = 0.25f;

TEST_F(BubbleChartTest, EveryDifficultyOfEverySongPlaysEveryKindAndEndsWellBeforeTheSong) {
    for (const char* name : kSongs) {
        const std::shared_ptr<MusicData> song = LoadSong(name);
        for (const DanceDifficultyLevel difficulty :
             {DanceDifficultyLevel::Easy, DanceDifficultyLevel::Normal, DanceDifficultyLevel::Hard}) {
            SCOPED_TRACE(fmt::format("{} {}", name, EnumName(difficulty)));
            // A reference despite its name, so the three difficulties are read from one MusicData.
            MusicData& copy = *song;
            const std::vector<BubbleNote>& notes = copy.BubbleNotes(difficulty);
            std::set<eNoteChannel> kinds;
            std::set<eNoteType> types;
            float lastEnd = 0;
            std::vector<Showing> shown;
            const float lead = copy.GetBubbleNoteLeadBeat(static_cast<int>(difficulty)) * copy.OneBeatTime();
            for (const BubbleNote& note : notes) {
                // The type is noted before the skip, as rests and show times are looked for below;
                // the channel only after it, so that theirs cannot get into the exact set of
                // kinds.
                types.insert(note.Type);
                if (note.Type == eNoteType::Rest || note.Type == eNoteType::Showtime) continue;
                kinds.insert(note.Channel);
                // A hold's duration is in quarters of a beat: 4 quarters at half a second a beat
                // add 0.5 s to its end. Other kinds end at their perfect moment.
                const float quarters = note.Channel == eNoteChannel::Long ? static_cast<float>(note.Duration) : 0;
                const float end =
                    copy.PerfectMoment(note.Beat, note.NoteIndex, note.BeatType) + quarters / 4 * copy.OneBeatTime();
                lastEnd = std::max(lastEnd, end);
                // The bubble appears the lead before its perfect moment, so the hold's length is
                // taken off the end again. With a perfect moment at 10 s, a lead of 1 s and a hold
                // of 0.5 s it shows from 9 to 10.75 s.
                Showing showing{{note.Position}, end - quarters / 4 * copy.OneBeatTime() - lead, end + kJudgedBy};
                if (note.Channel == eNoteChannel::Double) showing.circles.push_back(note.Position_B);
                for (const Showing& other : shown) {
                    // One comparison is enough while the notes come in order of time: with one
                    // lead for the whole chart, no earlier bubble then appears after this one.
                    if (other.to <= showing.from) continue;
                    for (const Vec2 a : showing.circles) {
                        for (const Vec2 b : other.circles) EXPECT_GE(glm::distance(a, b), kApart) << note.Beat;
                    }
                }
                // Added after the comparison, so a bubble is not measured against itself, nor the
                // two circles of a Double against each other.
                shown.push_back(showing);
                EXPECT_LE(std::abs(note.Position.x), 560) << note.Beat;
                EXPECT_LE(std::abs(note.Position.y), 300) << note.Beat;
            }
            EXPECT_EQ(kinds,
                      (std::set{eNoteChannel::Single, eNoteChannel::Double, eNoteChannel::Long, eNoteChannel::Slide}));
            EXPECT_TRUE(types.contains(eNoteType::Critical));
            EXPECT_TRUE(types.contains(eNoteType::Showtime));
            EXPECT_TRUE(types.contains(eNoteType::Rest));
            EXPECT_LT(lastEnd, copy.EndTime() - 2 * copy.OneBeatTime()) << "the last note ends two beats early";
            EXPECT_TRUE(std::ranges::is_sorted(notes, BubbleNoteComparer()));
        }
    }
}

}  // namespace
