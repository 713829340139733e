/*
 * Shows a note as a face with an approach circle, and a long note as two such widgets, one for
 * each end. `StartJudge` pops the note in and keeps its data and lead time, `ShowCircleAnim` later
 * runs the circle for that time, and `HideUI` empties the widget for another use. In between,
 * `DisplayScenondNote` starts the second end of a long note on the same data. The subclasses add
 * the colour, the grey state and the draw depth to these steps.
 */
#include "dance/track/UI_TrackNote.h"

#include "core/audio/AudioManager.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"

namespace Modules::UI {

REFLECT(UI_TrackNoteBase);

// The base gives the stored value, but both subclasses override this with a fixed type, so
// `set_NoteType` does not change what they report.
TrackUINoteType UI_TrackNoteBase::NoteType() const {
    SCRIPT_CALLABLE(UI_TrackNoteBase::NoteType);
    return m_noteType;
}

void UI_TrackNoteBase::set_NoteType(TrackUINoteType type) {
    PATCHABLE(UI_TrackNoteBase::set_NoteType, type);
    m_noteType = type;
}

Node& UI_TrackNoteBase::rootTransform() const {
    PATCHABLE(UI_TrackNoteBase::rootTransform);
    return tsRoot->GetNode();
}

void UI_TrackNoteBase::PlayShowAnim() {
    PATCHABLE(UI_TrackNoteBase::PlayShowAnim);
    tsRoot->Replay();
    tsCircle->GetNode().SetActive(false);
}

// The lead is kept for `ShowCircleAnim`, as the circle starts hidden. The release end is hidden
// too, until `DisplayScenondNote` places it. `noteData` is set last, so an override that reads it
// must call the base first.
void UI_TrackNoteBase::StartJudge(const TrackNotePtr& note, float lead) {
    PATCHABLE(UI_TrackNoteBase::StartJudge, note, lead);
    GetNode().SetActive(true);
    if (secondNote) secondNote->GetNode().SetActive(false);
    tDuration = lead;
    PlayShowAnim();
    noteData = note;
}

void UI_TrackNoteBase::ResetNoteUISp() {
    PATCHABLE(UI_TrackNoteBase::ResetNoteUISp);
}

void UI_TrackNoteBase::ShowCircleAnim() {
    PATCHABLE(UI_TrackNoteBase::ShowCircleAnim);
    isShowCircle = true;
    tsCircle->GetNode().SetActive(true);
    // Scale and alpha get the same duration, so with a lead of 1.5 both end together after 1.5
    // seconds.
    tsCircle->duration = tDuration;
    tsCircle->Replay();
    taCircle->duration = tDuration;
    taCircle->Replay();
}

// Hands on the `noteData` that `StartJudge` stored, so it belongs between that call and `HideUI`,
// which sets it to null. A widget without a second end ignores the call.
void UI_TrackNoteBase::DisplayScenondNote(const Vec3& position, float lead) {
    PATCHABLE(UI_TrackNoteBase::DisplayScenondNote, position, lead);
    if (!secondNote) return;
    secondNote->rootTransform().SetPosition(position);
    secondNote->StartJudge(noteData, lead);
}

void UI_TrackNoteBase::ShowScenondCircleAnim() {
    PATCHABLE(UI_TrackNoteBase::ShowScenondCircleAnim);
    if (secondNote) secondNote->ShowCircleAnim();
}

void UI_TrackNoteBase::ChangeLongNoteGrey(bool isGrey) {
    PATCHABLE(UI_TrackNoteBase::ChangeLongNoteGrey, isGrey);
}

// Empties the second end and deactivates its node, but leaves this widget's own node as it is.
// `critCircleObj` and `CurrentComboCount` keep their values too.
void UI_TrackNoteBase::HideUI() {
    PATCHABLE(UI_TrackNoteBase::HideUI);
    noteData = nullptr;
    isShowCircle = false;
    if (secondNote) {
        secondNote->HideUI();
        secondNote->GetNode().SetActive(false);
    }
    ClearlongEffAudio();
}

int UI_TrackNoteBase::SetUIDepth(int depth) {
    PATCHABLE(UI_TrackNoteBase::SetUIDepth, depth);
    return depth;
}

// Stops the hit channel as a whole, not one sound of this note. `HideUI` also runs on the second
// end, which checks its own flag, so the sound goes on only if both ends have the flag set.
void UI_TrackNoteBase::ClearlongEffAudio() {
    PATCHABLE(UI_TrackNoteBase::ClearlongEffAudio);
    if (!isPlayHodeAudio) AudioManager::Instance().Stop(AudioChannel::Hit, true);
}

// From a depth of 1000 the face gets 999 and the circle 997, and 998 is returned. The next note
// then has its face at 997 and its circle at 995.
int UI_TrackNoteBase::StackBeneath(Sprite& face, int depth) {
    PATCHABLE(UI_TrackNoteBase::StackBeneath, face, depth);
    face.SetDepth(depth - 1);
    tsCircle->GetNode().GetComponent<Widget>()->SetDepth(depth - 3);
    return depth - 2;
}

REFLECT(UI_TrackNote_Single);

TrackUINoteType UI_TrackNote_Single::NoteType() const {
    PATCHABLE(UI_TrackNote_Single::NoteType);
    return TrackUINoteType::Single;
}

void UI_TrackNote_Single::StartJudge(const TrackNotePtr& note, float lead) {
    PATCHABLE(UI_TrackNote_Single::StartJudge, note, lead);
    UI_TrackNoteBase::StartJudge(note, lead);
    ResetNoteUISp();
}

void UI_TrackNote_Single::ResetNoteUISp() {
    PATCHABLE(UI_TrackNote_Single::ResetNoteUISp);
    if (!noteData) return;
    // The channel is tested before the direction, so a `Both` note is yellow whichever side it
    // names. A note that fits no case keeps the sprite the face already has.
    if (noteData->Channel == eTrackChannelType::Both) {
        spNote->SetSpriteName(NoteSpName_Yellow);
    } else if (noteData->Direction == eTrackDirection::Right) {
        spNote->SetSpriteName(NoteSpName_Red);
    } else if (noteData->Direction == eTrackDirection::Left) {
        spNote->SetSpriteName(NoteSpName_Blue);
    }
}

int UI_TrackNote_Single::SetUIDepth(int depth) {
    PATCHABLE(UI_TrackNote_Single::SetUIDepth, depth);
    return StackBeneath(*spNote, depth);
}

REFLECT(UI_TrackNote_Long);

TrackUINoteType UI_TrackNote_Long::NoteType() const {
    PATCHABLE(UI_TrackNote_Long::NoteType);
    return TrackUINoteType::Long;
}

void UI_TrackNote_Long::StartJudge(const TrackNotePtr& note, float lead) {
    PATCHABLE(UI_TrackNote_Long::StartJudge, note, lead);
    UI_TrackNoteBase::StartJudge(note, lead);
    ResetNoteUISp();
}

void UI_TrackNote_Long::ResetNoteUISp() {
    PATCHABLE(UI_TrackNote_Long::ResetNoteUISp);
    if (!noteData) return;
    const bool isSingle = noteData->Channel == eTrackChannelType::LongSingle;
    if (noteData->Channel == eTrackChannelType::LongBoth) {
        spNote->SetSpriteName(NoteSpName_LongYellow);
    } else if (isSingle && noteData->Direction == eTrackDirection::Right) {
        spNote->SetSpriteName(NoteSpName_LongRed);
    } else if (isSingle && noteData->Direction == eTrackDirection::Left) {
        spNote->SetSpriteName(NoteSpName_LongBlue);
    }
    // The second end reads its own `noteData`, which is null until `DisplayScenondNote`, so it is
    // coloured when it is started there.
    if (secondNote) secondNote->ResetNoteUISp();
}

void UI_TrackNote_Long::ChangeLongNoteGrey(bool isGrey) {
    PATCHABLE(UI_TrackNote_Long::ChangeLongNoteGrey, isGrey);
    spNote->SetColor(isGrey ? Color::kGrey : Color::kWhite);
    if (secondNote) secondNote->ChangeLongNoteGrey(isGrey);
}

void UI_TrackNote_Long::HideUI() {
    PATCHABLE(UI_TrackNote_Long::HideUI);
    UI_TrackNoteBase::HideUI();
    // Puts the white tint back on both ends, so that a widget greyed during one note does not
    // begin the next one grey.
    ChangeLongNoteGrey(false);
}

// The ends take their depths in turn. From 1000 the first uses 999 and 997 and hands on 998; a
// second end stacked the same way uses 997 and 995, and 996 goes back for the next note.
int UI_TrackNote_Long::SetUIDepth(int depth) {
    PATCHABLE(UI_TrackNote_Long::SetUIDepth, depth);
    const int next = StackBeneath(*spNote, depth);
    return secondNote ? secondNote->SetUIDepth(next) : next;
}

}  // namespace Modules::UI
