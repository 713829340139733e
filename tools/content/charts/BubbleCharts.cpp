// The bubble mode's charts: the melody's notes as numbered bubbles that walk round an oval, so that the next one is
// always near and never on top of one still showing. Doubles open every other bar with a bubble on each side, holds
// become long notes, and some longer gaps get a slide along one of the four arrow keys. Each section starts the
// numbers again.

#include <algorithm>
#include <array>
#include <numbers>
#include <vector>

#include <nlohmann/json.hpp>

#include "dance/bubble/BubbleScoring.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "engine/reflect/ReadJson.h"
#include "tools/content/charts/Song.h"

namespace Content::Charts {
namespace {

using namespace Modules;

/// The oval, in the units of the 1280x720 design from its middle, clear of the HUD's corners.
constexpr Vec2 kCenter{0, -50};
constexpr Vec2 kRadius{360, 185};
constexpr int kStepsRound = 12;
constexpr int kBarsBetweenDoubles = 2;
/// Every so many notes on a gap of a beat or more is a slide.
constexpr int kSlideEvery = 5;

Vec2 OnOvalAt(double angle) {
    return kCenter + kRadius * Vec2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
}

/// The places that cut the oval into steps of equal length, so that each bubble stands as far from the last, at the
/// narrow ends as on the long sides.
std::array<Vec2, kStepsRound> MakeSteps() {
    constexpr int kSamples = 7200;
    std::vector<double> lengths{0};
    for (int i = 1; i <= kSamples; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSamples;
        const double previous = 2 * std::numbers::pi * (i - 1) / kSamples;
        lengths.push_back(lengths.back() + glm::distance(OnOvalAt(angle), OnOvalAt(previous)));
    }
    std::array<Vec2, kStepsRound> steps;
    for (int step = 0; step < kStepsRound; ++step) {
        const double wanted = lengths.back() * step / kStepsRound;
        const auto sample = std::ranges::lower_bound(lengths, wanted) - lengths.begin();
        steps[step] = OnOvalAt(2 * std::numbers::pi * static_cast<double>(sample) / kSamples);
    }
    return steps;
}

Vec2 OnOval(int step) {
    static const std::array<Vec2, kStepsRound> kSteps = MakeSteps();
    return kSteps[step % kStepsRound];
}

BubbleNote At(int quarter, eNoteChannel channel, eNoteType type) {
    return {.Beat = BeatOf(quarter), .NoteIndex = NoteIndexOf(quarter), .Channel = channel, .Type = type};
}

std::vector<BubbleNote> WriteChart(const Rhythm& rhythm, DanceDifficultyLevel difficulty) {
    std::vector<BubbleNote> notes;
    for (const Sound::Section& section : rhythm.score.sections) {
        const int quarter = static_cast<int>(section.beat * kQuartersPerBeat);
        if (quarter > rhythm.playing.begin && quarter < rhythm.playing.end) {
            notes.push_back(At(quarter, eNoteChannel::None, eNoteType::Rest));
        }
    }
    if (rhythm.showTime) {
        BubbleNote show = At(rhythm.showTime->begin, eNoteChannel::None, eNoteType::Showtime);
        show.Duration = rhythm.showTime->Length();
        notes.push_back(show);
    }

    int step = 0;
    int gaps = 0;
    for (const Onset& onset : rhythm.Onsets(difficulty)) {
        if (onset.isShowTime) continue;
        BubbleNote note =
            At(onset.quarter, eNoteChannel::Single, onset.isCritical ? eNoteType::Critical : eNoteType::Normal);
        note.Position = OnOval(step++);
        if (onset.hold > 0) {
            note.Channel = eNoteChannel::Long;
            note.Duration = onset.hold;
        } else if (onset.quarter % (kBarsBetweenDoubles * kQuartersPerBar) == 0) {
            note.Channel = eNoteChannel::Double;
            note.Position_B = OnOval(step + kStepsRound / 2);
            ++step;
        } else if (onset.gap >= kQuartersPerBeat && ++gaps % kSlideEvery == 0) {
            note.Channel = eNoteChannel::Slide;
            note.RotateAngle = 90 * (gaps / kSlideEvery % 4);
        }
        notes.push_back(note);
    }
    std::ranges::stable_sort(notes, BubbleNoteComparer());
    return notes;
}

void AddBubbles(Song& song) {
    Item_t_dance_bubble row;
    ReadJson(RefTo(row), song.job.Yaml("tables/dance.yaml")["dance_bubble"].ToJson());
    for (const DanceDifficultyLevel difficulty : kDifficulties) {
        std::vector<BubbleNote>& notes = song.data.BubbleNotes(difficulty);
        notes = WriteChart(song.rhythm, difficulty);
        std::vector<BubbleNote> numbered = notes;
        for (size_t i = 0; i < numbered.size(); ++i) numbered[i].NodeNumb = static_cast<int32_t>(i);
        BubbleScoring scoring(BubbleScoreValues(row), numbered);
        scoring.BuildCriticalRounds(song.data.OneBeatTime(), song.data.EndTime());
        song.data.TotalScoreBubble.push_back(scoring.TotalNoteScore());
    }
}

const ChartRegistration kCharts(AddBubbles);

}  // namespace
}  // namespace Content::Charts
