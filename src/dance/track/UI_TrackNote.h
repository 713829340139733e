/// The widgets that show the notes of the track mode. They neither judge nor move by themselves: the pools do both.
#pragma once

#include "dance/track/TrackDanceEditorData.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/tweens/Tweens.h"

namespace Modules::UI {

NAMED_ENUM(TrackUINoteType, int32_t, Single, Slider, Long);

class UI_TrackNoteBase : public Component {
    REFLECTED(UI_TrackNoteBase, Component)

    static constexpr const char* NoteSpName_Red = "sp_note_red";
    static constexpr const char* NoteSpName_Blue = "sp_note_blue";
    static constexpr const char* NoteSpName_Yellow = "sp_note_yellow";
    static constexpr const char* NoteSpName_LongRed = "sp_long_red";
    static constexpr const char* NoteSpName_LongBlue = "sp_long_blue";
    static constexpr const char* NoteSpName_LongYellow = "sp_long_yellow";

    virtual TrackUINoteType NoteType() const;
    virtual void set_NoteType(TrackUINoteType type);
    /// The part that pops in, and that the pools place.
    Node& rootTransform() const;

    virtual void PlayShowAnim();
    /// `lead` is how many seconds the approach circle will take to close.
    virtual void StartJudge(const TrackNotePtr& note, float lead);
    /// Gives the face the colour of the note's side.
    virtual void ResetNoteUISp();
    virtual void ShowCircleAnim();
    virtual void DisplayScenondNote(const Vec3& position, float lead);
    virtual void ShowScenondCircleAnim();
    virtual void ChangeLongNoteGrey(bool isGrey);
    virtual void HideUI();
    /// Draws the note beneath `depth`, and gives the depth for the next note.
    virtual int SetUIDepth(int depth);
    void ClearlongEffAudio();

    Bound<ScaleTween> tsRoot;
    Bound<ScaleTween> tsCircle;
    Bound<AlphaTween> taCircle;
    /// The release end of a long note.
    Handle<UI_TrackNoteBase> secondNote;
    /// Null while the widget is pooled.
    TrackNotePtr noteData;
    bool isShowCircle = false;
    float tDuration = 0;
    Handle<Node> critCircleObj;
    /// Leaves the hold sound playing when the note is cleared.
    bool isPlayHodeAudio = false;
    /// The last step of the hold that the pools have counted.
    int CurrentComboCount = 0;

protected:
    int StackBeneath(Sprite& face, int depth);

private:
    TrackUINoteType m_noteType = TrackUINoteType::Single;
    FIELDS(tsRoot, tsCircle, taCircle, secondNote, isPlayHodeAudio, m_noteType)
};

class UI_TrackNote_Single final : public UI_TrackNoteBase {
    REFLECTED(UI_TrackNote_Single, UI_TrackNoteBase)

    TrackUINoteType NoteType() const override;
    void StartJudge(const TrackNotePtr& note, float lead) override;
    void ResetNoteUISp() override;
    int SetUIDepth(int depth) override;

    Bound<Sprite> spNote;
    FIELDS(spNote)
};

class UI_TrackNote_Long final : public UI_TrackNoteBase {
    REFLECTED(UI_TrackNote_Long, UI_TrackNoteBase)

    TrackUINoteType NoteType() const override;
    void StartJudge(const TrackNotePtr& note, float lead) override;
    void ResetNoteUISp() override;
    void ChangeLongNoteGrey(bool isGrey) override;
    void HideUI() override;
    int SetUIDepth(int depth) override;

    Bound<Sprite> spNote;
    FIELDS(spNote)
};

}  // namespace Modules::UI
