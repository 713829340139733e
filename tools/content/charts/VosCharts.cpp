// The key-channel mode's charts: the melody's notes on four keys, higher notes further right, with doubles on the bars,
// long notes where the melody holds (some of them crossing to the next key) and slides on the longer gaps. Show time
// hides the keys, so it has no notes.

#include <nlohmann/json.hpp>

#include "dance/vos/VOSChart.h"
#include "dance/vos/VOSScoring.h"
#include "data/tables/Config_t_dance_vos.h"
#include "engine/reflect/ReadJson.h"
#include "tools/content/charts/Song.h"

namespace Content::Charts {
namespace {

using namespace Modules;

/// The bands play no part in the full score.
constexpr std::array<float, 8> kAnyBands{};
constexpr int kKeys = 4;
/// A double opens every so many bars.
constexpr int kBarsBetweenDoubles = 2;
/// Every so many notes on a gap of a beat or more is a slide.
constexpr int kSlideEvery = 4;
/// Every so many long notes crosses to the next key halfway.
constexpr int kCrossEvery = 3;
/// A long note needs this many quarter beats to cross.
constexpr int kShortestCross = 4;

eVOSChannel KeyOf(int key) {
    return static_cast<eVOSChannel>(std::clamp(key, 0, kKeys - 1) + 1);
}

VOSNote At(int quarter, eVOSChannel channel, eVOSNoteType type, eNoteType role) {
    return {.Beat = BeatOf(quarter),
            .Note = NoteIndexOf(quarter),
            .Channel = channel,
            .Type = type,
            .StartPos = static_cast<eVOSStartPos>(channel),
            .NoteType = role};
}

VOSNote Marker(const Stretch& stretch, eVOSNoteType type, eVOSTypeNote edge) {
    VOSNote marker =
        At(edge == eVOSTypeNote::Start ? stretch.begin : stretch.end, eVOSChannel::Type, type, eNoteType::None);
    marker.StartPos = eVOSStartPos::None;
    // A stretch holds the slots at both of its ends.
    marker.Duration = stretch.Length() - 1;
    marker.typeNoteType = edge;
    return marker;
}

/// Turns onsets into notes, one after the other.
class NoteWriter {
public:
    explicit NoteWriter(std::vector<VOSNote>& notes) : m_notes(notes) {}

    void Write(const Onset& onset) {
        const eVOSChannel key = KeyOf(static_cast<int>(onset.height * kKeys));
        const eNoteType role = onset.isCritical ? eNoteType::Critical : eNoteType::Normal;
        if (onset.hold > 0) return WriteLong(onset, key, role);
        VOSNote note = At(onset.quarter, key, eVOSNoteType::单键, role);
        if (onset.quarter % (kBarsBetweenDoubles * kQuartersPerBar) == 0) return WriteDouble(note);
        if (onset.gap >= kQuartersPerBeat && ++m_gaps % kSlideEvery == 0) {
            note.Type = eVOSNoteType::滑键;
            // Slides swipe left and right in turn.
            note.SliderDir = m_gaps / kSlideEvery % 2 == 0 ? eVOSSliderDir::左 : eVOSSliderDir::右;
        }
        m_notes.push_back(note);
    }

private:
    void WriteDouble(VOSNote head) {
        const eVOSChannel other = head.Channel == eVOSChannel::D ? eVOSChannel::A : eVOSChannel::D;
        head.doubleNoteType = eVOSDoubleType::Head;
        head.doubleOtherChannel = other;
        VOSNote partner = head;
        partner.Channel = other;
        partner.StartPos = static_cast<eVOSStartPos>(other);
        partner.doubleNoteType = eVOSDoubleType::End;
        partner.doubleOtherChannel = head.Channel;
        m_notes.push_back(head);
        m_notes.push_back(partner);
    }

    void WriteLong(const Onset& onset, eVOSChannel key, eNoteType role) {
        const std::string name = "long" + std::to_string(++m_holds);
        const auto piece = [&](int quarter, eVOSChannel channel, eVOSLongType type) {
            VOSNote note = At(quarter, channel, eVOSNoteType::长键, role);
            note.startNote = name;
            note.longNoteType = type;
            m_notes.push_back(note);
        };
        const int end = onset.quarter + onset.hold;
        piece(onset.quarter, key, eVOSLongType::Start);
        if (m_holds % kCrossEvery == 0 && onset.hold >= kShortestCross) {
            const int middle = onset.quarter + onset.hold / 2;
            const eVOSChannel next = key == eVOSChannel::D ? eVOSChannel::C : KeyOf(static_cast<int>(key));
            piece(middle, key, eVOSLongType::Node);
            piece(middle, next, eVOSLongType::Drag);
            key = next;
        }
        piece(end, key, eVOSLongType::End);
    }

    std::vector<VOSNote>& m_notes;
    int m_gaps = 0;
    int m_holds = 0;
};

std::vector<VOSNote> WriteChart(const Rhythm& rhythm, DanceDifficultyLevel difficulty) {
    std::vector<VOSNote> notes;
    NoteWriter writer(notes);
    for (const Onset& onset : rhythm.Onsets(difficulty)) {
        if (!onset.isShowTime) writer.Write(onset);
    }
    for (const Stretch& run : rhythm.criticalRuns) {
        notes.push_back(Marker(run, eVOSNoteType::Critical, eVOSTypeNote::Start));
        notes.push_back(Marker(run, eVOSNoteType::Critical, eVOSTypeNote::End));
    }
    if (rhythm.showTime) {
        notes.push_back(Marker(*rhythm.showTime, eVOSNoteType::ShowTime, eVOSTypeNote::Start));
        notes.push_back(Marker(*rhythm.showTime, eVOSNoteType::ShowTime, eVOSTypeNote::End));
    }
    std::ranges::stable_sort(notes, VOSNoteComparer());
    return notes;
}

void AddKeyNotes(Song& song) {
    Item_t_dance_vos row;
    ReadJson(RefTo(row), song.job.Yaml("tables/dance.yaml")["dance_vos"].ToJson());
    VOSMusicData chart;
    chart.Name = song.name;
    for (const DanceDifficultyLevel difficulty : kDifficulties) {
        chart.Notes(difficulty) = WriteChart(song.rhythm, difficulty);
        const VOSChart prepared(song.data, chart, difficulty, VOSChart::LeadTime(2), kAnyBands);
        const VOSScoring scoring(row, ParseComboSteps(row.f_VOSComboNum, row.f_VOSComboCoefficient),
                                 prepared.totalNote);
        song.data.TotalScoreVos.push_back(scoring.TotalNoteScore());
    }
    WriteRecord(song.job, "AssetData/vosdata/" + song.name + "_vos_asset.u", song.name + ".vos", RefTo(chart));
}

const ChartRegistration kCharts(AddKeyNotes);

}  // namespace
}  // namespace Content::Charts
