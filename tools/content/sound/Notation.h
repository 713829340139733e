/// The step notation of scores: "x... x...", "1.13", "E5 - G5+C6 .", over chords such as "Fmaj7 G Em7 Am".
#pragma once

#include <vector>

#include "tools/content/sound/Score.h"

namespace Content::Sound {

inline constexpr int kMiddleC = 60;

struct Chord {
    /// Semitones above C.
    int root = 0;
    /// Semitones above the root, rising.
    std::vector<int> intervals;
};

/// Where and how a pattern is played.
struct Passage {
    double beat = 0;
    /// The pattern repeats to fill these; with 0 it is played once.
    double beats = 0;
    double stepBeats = 1;
    /// The bottom of the octave in which chords are voiced, and the pitch of a plain hit.
    int lowestPitch = kMiddleC;
    /// They repeat too, each lasting `chordBeats`.
    std::vector<Chord> chords;
    double chordBeats = kBeatsPerBar;
};

int ReadPitch(const Source& source);
std::vector<Chord> ReadChords(const Source& source);

/// Appends a pattern's notes, and returns the beats that it takes.
double ReadPattern(const Source& source, const Passage& passage, std::vector<Note>& notes);

}  // namespace Content::Sound
