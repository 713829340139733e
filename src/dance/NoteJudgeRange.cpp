/*
 * Turns a list of bounds into judge bands, places them around a note's moment, and finds the band
 * that a hit falls in. `Judge` tests the bands through `IsInRange`, which applies the calibration
 * at that point, so a changed offset also moves bands already placed.
 */
#include "dance/NoteJudgeRange.h"

#include <array>

#include "data/tables/Config_t_system_config.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace Modules {
namespace {

using enum eNoteJudgeLevel;
constexpr std::array kBandLevels{Bad, Cool, Great, Perfect, Great, Cool, Bad};
constexpr float kMillisecond = 0.001f;

struct Calibration {
    float seconds = 0;
};

}  // namespace

float& NoteJudgeRange::AdjustOffset() {
    return Service<Calibration>().seconds;
}

bool NoteJudgeRange::IsInRange(float time) const {
    const float adjusted = time - AdjustOffset();
    // Half-open, so a time on a shared bound belongs to the later band alone, and an unplaced
    // band, from 0 to 0, holds nothing.
    return StartTime <= adjusted && adjusted < EndTime;
}

JudgeRanges MakeJudgeRanges(std::span<const float> bounds) {
    if (bounds.size() <= kBandLevels.size()) throw Error("a judge setting needs eight bounds");

    JudgeRanges ranges;
    for (size_t i = 0; i < kBandLevels.size(); ++i) {
        ranges.push_back({.StartBeat = bounds[i], .EndBeat = bounds[i + 1], .RangeRank = kBandLevels[i]});
    }
    return ranges;
}

JudgeRanges NoteJudgeRanges() {
    return MakeJudgeRanges(Config_t_system_config::Instance()->BubbleJudgeRange());
}

JudgeRanges JudgeRangesAround(float perfectMoment) {
    JudgeRanges ranges = NoteJudgeRanges();
    for (NoteJudgeRange& range : ranges) {
        // With a moment of 12 and a `StartBeat` of -50, the band starts at 11.95 seconds.
        range.StartTime = perfectMoment + range.StartBeat * kMillisecond;
        range.EndTime = perfectMoment + range.EndBeat * kMillisecond;
    }
    return ranges;
}

std::optional<eNoteJudgeLevel> Judge(std::span<const NoteJudgeRange> ranges, float time) {
    for (const NoteJudgeRange& range : ranges) {
        if (range.IsInRange(time)) return range.RangeRank;
    }
    return std::nullopt;
}

}  // namespace Modules
