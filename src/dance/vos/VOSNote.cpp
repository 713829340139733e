#include "dance/vos/VOSNote.h"

#include <algorithm>

#include "dance/DanceCommonDefine.h"
#include "engine/assets/RecordFormat.h"
#include "engine/reflect/Class.h"

namespace Modules {
namespace {

const AssetFormat kFormat = RecordFormat<VOSMusicData>(".vos");

std::vector<VOSNote> SortedCopies(const std::vector<VOSNote>& notes) {
    std::vector<VOSNote> copies;
    copies.reserve(notes.size());
    for (const VOSNote& note : notes) copies.push_back(*note.Clone());
    std::ranges::stable_sort(copies, VOSNoteComparer());
    return copies;
}

}  // namespace

REFLECT(VOSMusicData);

VOSNotePtr VOSNote::Clone() const {
    auto copy = std::make_shared<VOSNote>();
    copy->Beat = Beat;
    copy->BeatType = BeatType;
    copy->Note = Note;
    copy->Channel = Channel;
    copy->Type = Type;
    copy->StartPos = StartPos;
    copy->SliderDir = SliderDir;
    copy->DisplayTime = DisplayTime;
    copy->noteColor = noteColor;
    copy->startNote = startNote;
    copy->Duration = Duration;
    copy->longNoteType = longNoteType;
    copy->DragLength = DragLength;
    copy->doubleNoteType = doubleNoteType;
    copy->doubleOtherChannel = doubleOtherChannel;
    copy->typeNoteType = typeNoteType;
    copy->NoteType = NoteType;
    return copy;
}

bool VOSNoteComparer::operator()(const VOSNote& a, const VOSNote& b) const {
    return std::tuple(a.Beat, a.Note, a.Channel) < std::tuple(b.Beat, b.Note, b.Channel);
}

CriticalRound::CriticalRound(const VOSNote& marker)
    : beginNode(marker.SlotNumber()), endNode(marker.SlotNumber() + marker.Duration) {}

bool CriticalRound::IsIn(const VOSNote& note) const {
    return beginNode <= note.SlotNumber() && note.SlotNumber() <= endNode;
}

std::shared_ptr<VOSMusicData> VOSMusicData::Clone() const {
    auto copy = std::make_shared<VOSMusicData>();
    copy->Name = Name;
    copy->EasyVOSNotes = SortedCopies(EasyVOSNotes);
    copy->NormalVOSNotes = SortedCopies(NormalVOSNotes);
    copy->HardVOSNotes = SortedCopies(HardVOSNotes);
    return copy;
}

void VOSMusicData::Reset() {
    Name.clear();
    EasyVOSNotes.clear();
    NormalVOSNotes.clear();
    HardVOSNotes.clear();
}

std::vector<VOSNotePtr> VOSMusicData::GetScoreNotes(int32_t difficulty) const {
    const std::vector<VOSNote>& list = difficulty == 3 ? HardVOSNotes : difficulty == 2 ? NormalVOSNotes : EasyVOSNotes;
    std::vector<VOSNotePtr> notes;
    for (const VOSNote& note : list) {
        if (note.Type == eVOSNoteType::Rest) continue;
        if (note.IsLong() && note.longNoteType == eVOSLongType::None) continue;
        if (note.Channel == eVOSChannel::Type && note.typeNoteType == eVOSTypeNote::None) continue;
        notes.push_back(note.Clone());
    }
    return notes;
}

std::vector<VOSNote>& VOSMusicData::Notes(DanceDifficultyLevel difficulty) {
    return DanceCommonDefine::ByDifficulty(difficulty, EasyVOSNotes, NormalVOSNotes, HardVOSNotes);
}

}  // namespace Modules
