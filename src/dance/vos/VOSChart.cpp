/*
 * Turns one difficulty of a chart into the notes of a round. The constructor drops notes that do
 * not fit their beat and long notes with broken pieces, then gives each remaining note its times,
 * judge bands and index, while critical and show-time markers go to lists of their own. MarkEnds
 * runs last, because the critical ends and the links between long-note pieces are found by
 * searching the finished note list. The pieces of one long note are recognised by their shared
 * startNote.
 */
#include "dance/vos/VOSChart.h"

#include <cmath>
#include <map>
#include <set>

#include "core/settings/SettingManager.h"
#include "data/tables/Config_t_system_config.h"
#include "engine/base/Log.h"

namespace Modules {
namespace {

constexpr float kMillisecond = 0.001f;
constexpr float kDanceOffset = SettingManager::DanceOffsetTime * kMillisecond;
/// A start's next piece lies a little after it in the list, but pieces of the same moment may come before it.
constexpr int kLookBehind = 4;
/// The keys appear this many beats before the first note.
constexpr float kShowUIBeats = 2;

bool IsPiece(const VOSNote& note, std::initializer_list<eVOSLongType> types) {
    return note.IsLong() && std::ranges::count(types, note.longNoteType) > 0;
}

bool FitsItsBeat(const VOSNote& note) {
    return note.Note >= 0 && note.Note < note.Slots();
}

/// The long notes that cannot be played: a piece lies beyond its beat, or the end does not come after the start.
/// Their steps would not count up to the end.
std::set<std::string> BrokenLongNotes(const std::vector<VOSNotePtr>& notes) {
    std::set<std::string> broken;
    std::map<std::string, const VOSNote*> starts;
    for (const VOSNotePtr& note : notes) {
        if (!note->IsLong()) continue;
        // One misplaced piece condemns the whole long note, since the constructor skips by this
        // name.
        if (!FitsItsBeat(*note)) broken.insert(note->startNote);
        if (note->longNoteType == eVOSLongType::Start) starts.emplace(note->startNote, note.get());
    }
    for (const VOSNotePtr& note : notes) {
        if (!note->IsLong() || note->longNoteType != eVOSLongType::End) continue;
        const auto start = starts.find(note->startNote);
        if (start == starts.end() || broken.contains(note->startNote)) continue;
        const VOSNote& head = *start->second;
        // Counts slots from start to end, both included. With 8 slots to a beat, a start at beat 3
        // slot 6 and an end at beat 4 slot 2 give 8 * 1 + 2 - 6 + 1 = 5. An end in the start's own
        // slot gives 1 and passes; one slot earlier gives 0 and is broken.
        const int64_t steps = int64_t{head.Slots()} * (note->Beat - head.Beat) + note->Note - head.Note + 1;
        if (steps < 1) broken.insert(note->startNote);
    }
    for (const std::string& name : broken) {
        const auto start = starts.find(name);
        Log::Warning("A long key note that does not reach its end is left out: {}",
                     start == starts.end() ? name : VOSChart::Where(*start->second));
    }
    return broken;
}

}  // namespace

VOSChart::VOSChart(const MusicData& song, const VOSMusicData& chart, DanceDifficultyLevel difficulty, float leadTime,
                   std::span<const float> bounds)
    : vosMusicData(chart.Clone()),
      bpm(song.BPM),
      oneBeatTime(song.OneBeatTime()),
      noteLeadTime(leadTime),
      musicBeginTime(static_cast<float>(song.FirstBeatTime) * kMillisecond) {
    const int32_t level = static_cast<int32_t>(difficulty);
    // Any other level yields an empty note list, so nothing is placed and showUITime stays 0.
    const bool isKnown = level >= 1 && level <= 3;
    std::vector<float> judgeBounds(bounds.begin(), bounds.end());
    if (judgeBounds.empty()) judgeBounds = Config_t_system_config::Instance()->BubbleJudgeRange();
    const JudgeRanges bands = MakeJudgeRanges(judgeBounds);

    const std::vector<VOSNotePtr> notes = isKnown ? vosMusicData->GetScoreNotes(level) : std::vector<VOSNotePtr>{};
    const std::set<std::string> brokenLongs = BrokenLongNotes(notes);
    int16_t k = 0;
    for (const VOSNotePtr& note : notes) {
        // No warning here: BrokenLongNotes has already logged each name once.
        if (note->IsLong() && brokenLongs.contains(note->startNote)) continue;
        if (note->Channel != eVOSChannel::Type && !FitsItsBeat(*note)) {
            Log::Warning("A key note beyond its beat is left out: {}", Where(*note));
            continue;
        }
        // Has to precede the steps below, which build on the perfect and display times it sets.
        Place(*note);
        if (note->Channel == eVOSChannel::Type) {
            if (note->typeNoteType != eVOSTypeNote::Start) continue;
            if (note->Type == eVOSNoteType::Critical) {
                rankLinkQueue.push_back(note);
                // MarkEnds pairs stretches with this list by counting, so the order of the markers
                // matters.
                criteRoundList.emplace_back(*note);
            } else if (note->Type == eVOSNoteType::ShowTime) {
                // Place took the lead time off; adding it back with one beat more puts the marker
                // a beat after its perfect moment, unless Place had held the time at 0.
                note->DisplayTime += noteLeadTime + oneBeatTime;
                rankLinkQueue.push_back(note);
            }
            continue;
        }
        // Each note gets its own copy, because the bounds, in milliseconds around the perfect
        // moment, become absolute seconds. A StartBeat of -100 on a note at 12.0 s gives a
        // StartTime of 11.9 s.
        note->RangeList = bands;
        for (NoteJudgeRange& band : note->RangeList) {
            band.StartTime = note->PrefectTime + band.StartBeat * kMillisecond;
            band.EndTime = note->PrefectTime + band.EndBeat * kMillisecond;
        }
        // Counted only for notes that are kept, so the index always equals the place in totalNote,
        // and the links can be used as subscripts.
        note->noteIndex = k++;
        totalNote.push_back(note);
    }
    if (!totalNote.empty()) showUITime = std::max(0.0f, totalNote.front()->DisplayTime - kShowUIBeats * oneBeatTime);
    MarkEnds();
}

float VOSChart::LeadTimeOfStored(float storedSpeed) {
    constexpr float kDefaultSpeed = 2;
    constexpr float kSlowest = 1;
    constexpr float kFastest = 8;
    // A stored 0.5 counts as 1 and gives 3.2 s, 20 counts as 8 and gives 0.4 s; NaN and infinity
    // count as 2 and give 1.6 s.
    return LeadTime(std::isfinite(storedSpeed) ? std::clamp(storedSpeed, kSlowest, kFastest) : kDefaultSpeed);
}

float VOSChart::PerfectMoment(const VOSNote& note) const {
    // Beats count from 1 and slots from 0: beat 3, slot 2 of 8 lies 2.25 beats after the music's
    // first beat.
    const float beats = static_cast<float>(note.Beat - 1) + static_cast<float>(note.Note) / note.Slots();
    return kDanceOffset + (musicBeginTime + oneBeatTime * beats);
}

void VOSChart::Place(VOSNote& note) const {
    const float beats = static_cast<float>(note.Beat - 1) + static_cast<float>(note.Note) / note.Slots();
    note.PrefectTime = PerfectMoment(note);
    // A note whose lead time would reach back before 0 appears at 0, and so has less than the full
    // lead time to fly.
    note.DisplayTime = std::max(0.0f, kDanceOffset + (musicBeginTime + oneBeatTime * beats - noteLeadTime));
}

void VOSChart::MarkEnds() {
    bool isInCritical = false;
    size_t round = 0;
    for (size_t i = 0; i < totalNote.size(); ++i) {
        VOSNote& note = *totalNote[i];
        // The flag also lets in the first ordinary note after a stretch, which is what closes it.
        // If notes 4 to 6 lie in round 0 and note 7 does not, note 7 marks note 6 as the end and
        // moves on to round 1. The last note of the chart has no successor to do this, so it marks
        // itself.
        if (isInCritical || note.NoteType == eNoteType::Critical) {
            if (i + 1 == totalNote.size()) {
                note.isCriticalEnd = true;
                ++round;
                isInCritical = false;
            } else if (i > 0 && !IsInCriticalRound(note, round)) {
                totalNote[i - 1]->isCriticalEnd = true;
                ++round;
                isInCritical = false;
            } else {
                isInCritical = true;
            }
        } else {
            isInCritical = false;
        }
        note.nextIndex = FindNextNoteIndex(note);
        note.endIndex = FindEndNoteIndex(note);
        if (note.IsLong()) SetLongNoteList(note);
    }
}

bool VOSChart::IsInCriticalRound(const VOSNote& note, size_t round) const {
    // Once all marked stretches are closed, the round number is past the list and no note counts
    // as inside.
    return round < criteRoundList.size() && criteRoundList[round].IsIn(note);
}

std::vector<VOSChart::ShowTimeWindow> VOSChart::ShowTimePoints() const {
    std::vector<ShowTimeWindow> windows;
    for (const VOSNotePtr& marker : rankLinkQueue) {
        if (marker->Type != eVOSNoteType::ShowTime) continue;
        const float length = QuarterBeatsToSeconds(marker->Duration, bpm);
        // DisplayTime already holds the shift made in the constructor. With a marker at 10.5 s, a
        // length of 4 s and a lead time of 1.6 s, the window runs from 10.5 to 12.9 s.
        windows.push_back({marker->DisplayTime, length + marker->DisplayTime - noteLeadTime});
    }
    return windows;
}

std::string VOSChart::Where(const VOSNote& note) {
    return std::to_string(note.Beat) + " " + std::to_string(note.Note);
}

int16_t VOSChart::FindNextNoteIndex(const VOSNote& note) const {
    if (!note.IsLong()) return -1;
    const auto find = [&](size_t from, auto&& matches, const char* warning) -> int16_t {
        for (size_t i = from; i < totalNote.size(); ++i) {
            if (matches(*totalNote[i])) return totalNote[i]->noteIndex;
        }
        Log::Warning("{}{}", warning, Where(note));
        return -1;
    };
    // The links form a chain: a start or drag leads to a node or end on its own key, and a node
    // leads to the drag or end of the same moment, which may be on another key. An end has no next
    // piece and gets -1 without a warning.
    switch (note.longNoteType) {
        case eVOSLongType::Start:
            return find(
                static_cast<size_t>(std::max(0, note.noteIndex - kLookBehind)),
                [&](const VOSNote& other) {
                    return IsPiece(other, {eVOSLongType::Node, eVOSLongType::End}) &&
                           other.startNote == note.startNote && other.Channel == note.Channel;
                },
                "not find long start next Note: ");
        case eVOSLongType::Drag:
            return find(
                0,
                [&](const VOSNote& other) {
                    return IsPiece(other, {eVOSLongType::Node, eVOSLongType::End}) &&
                           other.startNote == note.startNote && other.Channel == note.Channel &&
                           other.PrefectTime > note.PrefectTime;
                },
                "not find long Drag next Note: ");
        case eVOSLongType::Node:
            return find(
                0,
                [&](const VOSNote& other) {
                    return IsPiece(other, {eVOSLongType::Drag, eVOSLongType::End}) && other.Beat == note.Beat &&
                           other.Note == note.Note && other.startNote == note.startNote;
                },
                "not find long Node next Note: ");
        default: return -1;
    }
}

int16_t VOSChart::FindEndNoteIndex(const VOSNote& note) const {
    if (!IsPiece(note, {eVOSLongType::Start, eVOSLongType::Drag, eVOSLongType::Node})) return -1;
    for (const VOSNotePtr& other : totalNote) {
        if (IsPiece(*other, {eVOSLongType::End}) && other->startNote == note.startNote) return other->noteIndex;
    }
    Log::Warning("not find long Node end Note: {}", Where(note));
    return -1;
}

void VOSChart::SetLongNoteList(VOSNote& note) const {
    if (note.longNoteType != eVOSLongType::Start) return;
    // Emptied first so that a repeated call does not double the pieces. Only the start carries the
    // list; nodes are left out of it, as each shares its moment with the piece it leads to.
    note.longNoteList.clear();
    for (const VOSNotePtr& other : totalNote) {
        if (IsPiece(*other, {eVOSLongType::Drag, eVOSLongType::End}) && other->startNote == note.startNote) {
            note.longNoteList.push_back(other);
        }
    }
}

}  // namespace Modules
