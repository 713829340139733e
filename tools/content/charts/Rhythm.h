/// What a song gives its charts to follow: its melody, thinned out for each difficulty, and its special stretches.
/// Everything is counted in quarter beats from the song's first beat.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/content/sound/Score.h"
#include "types/DanceTypes.h"

namespace Content::Charts {

using Common::DanceDifficultyLevel;

inline constexpr int kQuartersPerBeat = 4;
inline constexpr int kQuartersPerBar = kQuartersPerBeat * Sound::kBeatsPerBar;
inline constexpr DanceDifficultyLevel kDifficulties[] = {DanceDifficultyLevel::Easy, DanceDifficultyLevel::Normal,
                                                         DanceDifficultyLevel::Hard};

// A position as the note records store it.
constexpr int BeatOf(int quarter) {
    return quarter / kQuartersPerBeat + 1;
}
constexpr int NoteIndexOf(int quarter) {
    return quarter % kQuartersPerBeat;
}

/// Whole bars; the end is not part of it.
struct Stretch {
    bool Holds(int quarter) const { return begin <= quarter && quarter < end; }
    int Length() const { return end - begin; }

    int begin = 0;
    int end = 0;
};

/// A moment at which the player should strike.
struct Onset {
    bool StartsBar() const { return quarter % kQuartersPerBar == 0; }

    int quarter = 0;
    /// For how long it may be held; 0 for a tap. A hold ends at least half a beat before the next onset, and within its
    /// own bar.
    int hold = 0;
    /// Until the next onset, or the end of the playing.
    int gap = 0;
    /// How high it lies in the song's melody, from 0 to 1.
    float height = 0;
    bool isCritical = false;
    bool isShowTime = false;
};

struct Rhythm {
    /// Easy ones are at least two beats apart, normal ones a beat and hard ones half a beat.
    std::vector<Onset> Onsets(DanceDifficultyLevel difficulty) const;

    Sound::Score score;
    /// From the melody's first bar to its last: after the introduction, and two bars before the end.
    Stretch playing;
    /// In order; they touch neither each other nor show time.
    std::vector<Stretch> criticalRuns;
    std::optional<Stretch> showTime;
};

/// The melody is the track "lead", and show time the section "showtime". The second halves of the sections "chorus" and
/// "finale" are critical, but for their last bars.
Rhythm ReadRhythm(const Source& song);

}  // namespace Content::Charts
