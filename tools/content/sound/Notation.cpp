/*
 * Turns step patterns, chord names and single pitches into numbers and timed notes. ReadPattern
 * parses its text once into strokes at step positions, then replays them for each repeat and picks
 * the pitches anew, because the chord under a stroke depends on the beat. The Take functions share
 * a cursor: each removes what it recognises from the front of the view and leaves the rest to the
 * next. Code after a Fail call relies on that call not returning.
 */
#include "tools/content/sound/Notation.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace Content::Sound {
namespace {

constexpr int kOctave = 12;
constexpr float kAccented = 1;
constexpr float kPlain = 0.8f;
constexpr float kSoft = 0.45f;
/// Steps such as a third of a beat do not add up exactly.
constexpr double kBeatTolerance = 1e-6;

// Keyed by what follows the root in a chord's name, so a bare root is a major triad. The digits of
// a pattern reach only the first three intervals; a fourth sounds only through 'c'.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},     {"m", {0, 3, 7}},     {"dim", {0, 3, 6}},    {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},
    {"6", {0, 4, 7, 9}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"add9", {0, 4, 7, 14}},
};

/// One symbol of a pattern, with the holds that follow it.
struct Stroke {
    // Counted from the start of the pattern, rests included.
    int step = 0;
    int steps = 1;
    char symbol = 0;
    /// For a symbol that names its own pitches.
    std::vector<int> pitches;
};

struct Pattern {
    std::vector<Stroke> strokes;
    int steps = 0;
};

bool Take(std::string_view& text, char symbol) {
    if (!text.starts_with(symbol)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes "C", "F#" or "Bb" off the front of `text`.
std::optional<int> TakePitchClass(std::string_view& text) {
    // A letter's index is its distance from C in semitones: D is 2, F is 5, B is 11. The spaces
    // stand for the black keys, so a space in the text has to be ruled out before the search.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const size_t key = text.empty() || text[0] == ' ' ? std::string_view::npos : kKeyboard.find(text[0]);
    if (key == std::string_view::npos) return std::nullopt;
    text.remove_prefix(1);
    if (Take(text, '#')) return static_cast<int>(key) + 1;
    // The result may leave the range 0 to 11: "Cb" gives -1 and "B#" gives 12. That keeps Cb4 at
    // 59, just below C4.
    return static_cast<int>(key) - (Take(text, 'b') ? 1 : 0);
}

int TakePitch(std::string_view& text, const Source& source) {
    const std::string_view start = text;
    const auto pitchClass = TakePitchClass(text);
    if (!pitchClass || text.empty() || text[0] < '0' || text[0] > '9') {
        source.Fail(fmt::format("expected a note such as F#4 at \"{}\"", start.substr(0, start.find(' '))));
    }
    const int octave = text[0] - '0';
    text.remove_prefix(1);
    // C4 becomes 0 + 5 * 12 = 60, and F#4 becomes 66.
    return *pitchClass + (octave + 1) * kOctave;
}

Stroke TakeStroke(std::string_view& text, int step, const Source& source) {
    Stroke stroke;
    stroke.step = step;
    // `text` must not be empty. Case matters: 'c' is a chord, while "C4" is a note.
    if (std::string_view("Xxoc123456789").find(text[0]) != std::string_view::npos) {
        stroke.symbol = text[0];
        text.remove_prefix(1);
        return stroke;
    }
    // Notes joined by '+' form one stroke and take one step: "G5+C6" gives the pitches 79 and 84.
    do {
        stroke.pitches.push_back(TakePitch(text, source));
    } while (Take(text, '+'));
    return stroke;
}

bool IsWhole(double count) {
    return std::abs(count - std::round(count)) < kBeatTolerance;
}

Pattern ParsePattern(const Source& source, double stepBeats) {
    Pattern pattern;
    std::string_view text = source.Text();
    while (!text.empty()) {
        if (Take(text, ' ') || Take(text, '\n')) continue;
        if (Take(text, '|')) {
            // A bar line takes no step and only checks the count: 16 steps of a quarter beat make
            // 1 bar.
            const double bars = pattern.steps * stepBeats / kBeatsPerBar;
            if (!IsWhole(bars)) source.Fail(fmt::format("a bar line stands after {:.3g} bars", bars));
            continue;
        }
        if (Take(text, '-')) {
            Stroke* held = pattern.strokes.empty() ? nullptr : &pattern.strokes.back();
            // The note must reach right up to this step. In "x . -" it ends at step 1 while the
            // hold stands at step 2, so the hold is refused.
            if (!held || held->step + held->steps != pattern.steps) source.Fail("'-' has no note to hold");
            ++held->steps;
        } else if (!Take(text, '.')) {
            pattern.strokes.push_back(TakeStroke(text, pattern.steps, source));
        }
        ++pattern.steps;
    }
    if (pattern.steps == 0) source.Fail("the pattern is empty");
    return pattern;
}

/// The lowest pitch of that class that is not below `lowest`.
int PlaceAbove(int pitchClass, int lowest) {
    // The second modulo is needed because % keeps the sign of a negative difference. For class 7
    // above 60, -53 % 12 is -5, which becomes 7 and gives 67.
    return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

/// `beat` counts from the start of the passage.
std::vector<int> PitchesOf(const Stroke& stroke, double beat, const Passage& passage, const Source& source) {
    if (!stroke.pitches.empty()) return stroke.pitches;
    if (stroke.symbol == 'X' || stroke.symbol == 'x' || stroke.symbol == 'o') return {passage.lowestPitch};
    if (passage.chords.empty()) source.Fail(fmt::format("'{}' needs chords to play over", stroke.symbol));

    // The tolerance keeps a beat that rounding left just short of a chord's start from picking the
    // chord before it.
    const auto chordIndex = static_cast<size_t>(beat / passage.chordBeats + kBeatTolerance);
    const Chord& chord = passage.chords[chordIndex % passage.chords.size()];
    if (stroke.symbol == 'c') {
        // Keeping every chord within one octave makes each lead smoothly into the next.
        std::vector<int> pitches;
        // F major over a lowest pitch of 60 becomes 65, 69, 60: its fifth drops below its root to
        // stay in the octave.
        for (const int interval : chord.intervals) {
            pitches.push_back(PlaceAbove(chord.root + interval, passage.lowestPitch));
        }
        return pitches;
    }
    constexpr int kTriad = 3;
    const int tone = stroke.symbol - '1';
    // Only the root is placed in the octave; the tones rise from it, and every third digit starts
    // an octave higher. Over C at 60, '5' is tone 4: interval 4 plus one octave, so 76.
    return {PlaceAbove(chord.root, passage.lowestPitch) + chord.intervals[tone % kTriad] + tone / kTriad * kOctave};
}

float VelocityOf(const Stroke& stroke) {
    if (stroke.symbol == 'X') return kAccented;
    return stroke.symbol == 'o' ? kSoft : kPlain;
}

}  // namespace

int ReadPitch(const Source& source) {
    std::string_view text = source.Text();
    const int pitch = TakePitch(text, source);
    if (!text.empty()) source.Fail("expected one note");
    return pitch;
}

std::vector<Chord> ReadChords(const Source& source) {
    std::vector<Chord> chords;
    std::istringstream words(source.Or(""));
    for (std::string word; words >> word;) {
        std::string_view rest = word;
        const auto root = TakePitchClass(rest);
        // What is left after the root must name a kind as a whole: "Em7" is root 4 with "m7".
        const auto kind = kChordKinds.find(rest);
        if (!root || kind == kChordKinds.end()) source.Fail(fmt::format("unknown chord \"{}\"", word));
        chords.push_back({*root, kind->second});
    }
    return chords;
}

double ReadPattern(const Source& source, const Passage& passage, std::vector<Note>& notes) {
    const Pattern pattern = ParsePattern(source, passage.stepBeats);
    const double patternBeats = pattern.steps * passage.stepBeats;
    const double repeats = passage.beats > 0 ? passage.beats / patternBeats : 1;
    if (!IsWhole(repeats)) {
        source.Fail(fmt::format("a pattern of {:g} beats does not fill {:g} beats", patternBeats, passage.beats));
    }
    // Rounded, since a count such as 3.9999999 passes the check and must still play four times.
    for (int repeat = 0; repeat < std::lround(repeats); ++repeat) {
        for (const Stroke& stroke : pattern.strokes) {
            const double beat = repeat * patternBeats + stroke.step * passage.stepBeats;
            for (const int pitch : PitchesOf(stroke, beat, passage, source)) {
                notes.push_back({passage.beat + beat, stroke.steps * passage.stepBeats, pitch, VelocityOf(stroke)});
            }
        }
    }
    return patternBeats * repeats;
}

}  // namespace Content::Sound
