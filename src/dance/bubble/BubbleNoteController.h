/// Plays a bubble chart on the music clock: it makes each bubble as its display time comes, collects those that were
/// judged or ran out, has them scored and returns them to the pool, and ends the dance when the music is over.
#pragma once

#include <deque>
#include <optional>

#include "dance/MusicData.h"
#include "dance/bubble/BubbleNoteUIPool.h"
#include "dance/bubble/BubbleScoring.h"

namespace Modules {

class DanceBase;

class BubbleNoteController final : public Object {
public:
    BubbleNoteController();
    ~BubbleNoteController() override;

    /// The bubble window must be open; `onEndDance` runs once, when the music is over.
    void Init(DanceBase& dance, MusicData& _musicData, DanceDifficultyLevel difficulty, BubbleNoteUIPool& notePool,
              Action<> onEndDance);
    void Update(float audioTime);
    void ChangeAllNoteNoteNumb(bool active);
    /// Takes every bubble off the screen and stops the hold sound.
    void Stop();

    const std::vector<BubbleNote>& TotalNote() const { return totalNote; }
    const std::optional<BubbleScoring>& Score() const { return m_scoring; }
    float NoteLeadTime() const { return noteLeadTime; }

    DanceModelState danceState = DanceModelState::None;

private:
    void CreateNextNote();
    void SortNoteDepthAndNumb(UI::UI_BubbleNoteBase& noteBase);
    void AttachCritRound(Handle<Node>& ring, Node& circle);
    void onClickSingleNote(UI::UI_SingleNote& ui_single);
    void onClickDoubleNote(UI::UI_DoubleNote& ui_double);
    void onDragOverSlideNote(UI::UI_SlideNote& ui_slide);
    void onPressDownLongNote(UI::UI_LongNote& ui_long);
    void onPressUpLongNote(UI::UI_LongNote& ui_long);
    void PlayHitAudio(eNoteChannel noteChannel);
    void CreateJudgeRank(eNoteJudgeLevel rank, const Vec3& pos);
    void BeginShowtime(const BubbleNote& _showtimeNote);
    void QuitShowtime();
    void CloseAllCritNoteEff();
    static eBoomEffectType ChangeCritNoteBoomEff(eNoteChannel channel);
    void calcNoteScore(const BubbleNote& note, eNoteJudgeLevel rank, bool noteEnd);
    void ClosePass();
    /// The music is over with bubbles still out: each is judged as it stands.
    void JudgeWhatIsLeft();
    void EndDance();

    Handle<DanceBase> m_dance;
    std::vector<BubbleNote> totalNote;
    std::deque<size_t> noteQueue;
    std::optional<size_t> nextNote;
    std::vector<Handle<UI::UI_SingleNote>> singleNoteUIList, removeSingleNoteList;
    std::vector<Handle<UI::UI_SlideNote>> slideNoteUIList, removeSlideNoteList;
    /// The slides as they stood when a pass began, kept from frame to frame so that the pass allocates nothing.
    std::vector<Handle<UI::UI_SlideNote>> slidesInPass;
    std::vector<Handle<UI::UI_DoubleNote>> doubleNoteUIList, removeDoubleNoteList;
    std::vector<Handle<UI::UI_LongNote>> longNoteUIList, removeLongNoteList;
    float noteLeadBeat = 0;
    float noteLeadTime = 0;
    float oneBeatTime = 0;
    float musicEndTime = 0;
    float bpm = 0;
    Handle<BubbleNoteUIPool> NotePool;
    Action<> OnEndDanceCallback;
    std::deque<float> challengeTimePoint;
    bool numbActive = true;
    float sourceTime = 0;
    int32_t currentDisplayNumb = 1;
    bool isBeginMusic = false;
    int32_t maxDepth = 100;
    int32_t playLoopAudioIndex = -1;
    bool isShowtime = false;
    float showtimeEndTime = 0;
    std::optional<BubbleScoring> m_scoring;
};

}  // namespace Modules
