/*
 * Turns a song's melody track into the onsets that its charts place notes on. `ReadRhythm` checks
 * that the track has notes and works out the stretches once; `Onsets` then thins the melody for
 * one difficulty, fills its long rests, drops what lies outside `playing` and only then measures
 * gaps and holds. That order matters, since a gap must reach the onset that is really next in the
 * result. `Onsets` uses the melody unchecked, relying on the check in `ReadRhythm`.
 */
#include "tools/content/charts/Rhythm.h"

#include <algorithm>
#include <cmath>

#include "dance/DanceCommonDefine.h"

namespace Content::Charts {
namespace {

constexpr std::string_view kMelody = "lead";
constexpr int kHalfBeat = kQuartersPerBeat / 2;
/// A melody note of at least this length may be held, for no less than a beat.
constexpr int kShortestSustain = kQuartersPerBeat + kHalfBeat;

/// Onsets lie on multiples of `grid`, at least `spacing` apart. A rest that is longer than `longestRest` gets the
/// drums' beats instead.
struct Density {
    int grid;
    int spacing;
    int longestRest;
};

constexpr Density kEasy{.grid = 8, .spacing = 8, .longestRest = 16};
// The grid lets onsets fall between beats, while the spacing still keeps a whole beat between
// them: 2 and 6 both pass, but 4 after 2 does not.
constexpr Density kNormal{.grid = 2, .spacing = 4, .longestRest = 8};
constexpr Density kHard{.grid = 2, .spacing = 2, .longestRest = 4};

int Quarters(double beats) {
    return static_cast<int>(std::lround(beats * kQuartersPerBeat));
}

// The begin rounds down and the end up, so a bar that is only partly covered counts whole.
Stretch WholeBars(int begin, int end) {
    return {begin / kQuartersPerBar * kQuartersPerBar, (end + kQuartersPerBar - 1) / kQuartersPerBar * kQuartersPerBar};
}

/// The melody's notes that the density lets through, with their whole lengths as holds.
std::vector<Onset> Thin(const std::vector<Sound::Note>& melody, const Density& density) {
    // Needs at least one note. The range is at least 1, so a melody on a single pitch gets height
    // 0 throughout instead of a division by zero.
    const auto [lowest, highest] = std::ranges::minmax(melody, {}, &Sound::Note::pitch);
    const auto range = static_cast<float>(std::max(highest.pitch - lowest.pitch, 1));

    std::vector<Onset> onsets;
    for (const Sound::Note& note : melody) {
        const Onset onset{.quarter = Quarters(note.beat),
                          .hold = Quarters(note.beats),
                          .height = static_cast<float>(note.pitch - lowest.pitch) / range};
        if (onset.quarter % density.grid != 0) continue;
        // The first beat of a bar is worth more than the note that leads up to it.
        const bool isCrowded = !onsets.empty() && onset.quarter - onsets.back().quarter < density.spacing;
        if (isCrowded && (!onset.StartsBar() || onsets.back().StartsBar())) continue;
        // The spacing survives this, as the onset before the removed one lies further back still.
        if (isCrowded) onsets.pop_back();
        onsets.push_back(onset);
    }
    return onsets;
}

std::vector<Onset> FillRests(const std::vector<Onset>& melody, const Density& density) {
    const int step = std::max(density.spacing, kQuartersPerBeat);
    std::vector<Onset> onsets;
    for (const Onset& next : melody) {
        if (!onsets.empty() && next.quarter - onsets.back().quarter > density.longestRest) {
            const Onset last = onsets.back();
            const int free = last.quarter + std::max(last.hold, density.spacing);
            // Starts at the first multiple of `step` after the last note and its length. On
            // normal, a last note at 2 with a hold of 3 and the next at 16 give `free` = 6 and new
            // onsets at 8 and 12.
            for (int beat = (free + step - 1) / step * step; beat + density.spacing <= next.quarter; beat += step) {
                onsets.push_back({.quarter = beat, .height = last.height});
            }
        }
        onsets.push_back(next);
    }
    return onsets;
}

// Reads `gap`, which must be set first. A length of 8 with a gap of 8 and room in the bar gives 6;
// a length of 6 with a gap of 4 leaves 2, less than a beat, and becomes a tap.
int HoldOf(const Onset& onset) {
    const int restOfBar = kQuartersPerBar - onset.quarter % kQuartersPerBar;
    const int hold = std::min({onset.hold, onset.gap - kHalfBeat, restOfBar - kHalfBeat});
    return onset.hold >= kShortestSustain && hold >= kQuartersPerBeat ? hold : 0;
}

}  // namespace

std::vector<Onset> Rhythm::Onsets(DanceDifficultyLevel difficulty) const {
    const Density& density = Modules::DanceCommonDefine::ByDifficulty(difficulty, kEasy, kNormal, kHard);
    std::vector<Onset> onsets = FillRests(Thin(score.FindTrack(kMelody)->notes, density), density);
    std::erase_if(onsets, [this](const Onset& onset) { return !playing.Holds(onset.quarter); });

    for (size_t i = 0; i < onsets.size(); ++i) {
        Onset& onset = onsets[i];
        onset.gap = (i + 1 < onsets.size() ? onsets[i + 1].quarter : playing.end) - onset.quarter;
        onset.hold = HoldOf(onset);
        onset.isCritical = std::ranges::any_of(criticalRuns, [&](Stretch run) { return run.Holds(onset.quarter); });
        onset.isShowTime = showTime && showTime->Holds(onset.quarter);
    }
    return onsets;
}

Rhythm ReadRhythm(const Source& song) {
    Rhythm rhythm{.score = Sound::ReadSong(song)};
    const Sound::Track* melody = rhythm.score.FindTrack(kMelody);
    if (!melody || melody->notes.empty()) song.Fail("a song that is danced to needs a track 'lead'");

    Stretch body{.begin = 0, .end = Quarters(rhythm.score.beats)};
    for (const Sound::Section& section : rhythm.score.sections) {
        const Stretch stretch{Quarters(section.beat), Quarters(section.beat + section.beats)};
        if (section.name == "intro") body.begin = stretch.end;
        if (section.name == "outro") body.end = stretch.begin;
        if (section.name == "showtime") rhythm.showTime = stretch;
        if (section.name != "chorus" && section.name != "finale") continue;
        // A chorus of eight bars gives its bars five to seven. One of two bars gives an empty run,
        // which holds nothing.
        rhythm.criticalRuns.push_back(WholeBars(stretch.begin + stretch.Length() / 2, stretch.end - kQuartersPerBar));
    }

    // The end is exclusive, so the added quarter keeps the last bar even when the last note starts
    // right on its bar line.
    const Stretch sung = WholeBars(Quarters(melody->notes.front().beat), Quarters(melody->notes.back().beat) + 1);
    rhythm.playing = {std::max(body.begin, sung.begin), std::min(body.end, sung.end)};
    return rhythm;
}

}  // namespace Content::Charts
