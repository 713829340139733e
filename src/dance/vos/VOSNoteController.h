/// Plays a key-channel chart on the music clock: it makes the note widgets as they fall due, hands them the keys,
/// counts the steps of held long notes, runs show time and critical stretches, and has every judged step scored.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "dance/vos/VOSChart.h"
#include "dance/vos/VOSScoring.h"
#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

class EffectAssetBundleItem;

namespace Engine {
class Atlas;
}

namespace Modules::UI {
class UI_DanceVOS;
class UI_VOS_Single;
class UI_VOS_Double;
class UI_VOS_Long;
class UI_VOS_Note;
class UI_VOS_Slider;
}  // namespace Modules::UI

namespace Modules {

class DanceBase;

/// What one of the four keys is doing.
struct VosBtnChannel {
    bool isIn() const { return isDragIn || isPress; }

    eVOSChannel channel = eVOSChannel::None;
    Vec2 dragDelta{0};
    bool isDragIn = false;
    bool isPress = false;
};

/// The note widgets of each kind, kept for reuse, and the templates they are made from.
class VOSNoteManager final : public Object {
public:
    struct Templates {
        Handle<Node> single, doubleNote, slider, longStart, longPiece, doubleLine, channelEffect;
    };

    /// `templates` are the widgets'; the effects come with `LoadEffects`.
    explicit VOSNoteManager(Templates templates);
    ~VOSNoteManager() override;

    /// Loads the key effects and the double's link, and calls `callback` when both are in; a missing one is logged.
    void LoadEffects(Action<> callback);
    void SetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas);
    UI::UI_VOS_Single& GetSingleNote(Node& parent);
    UI::UI_VOS_Double& GetDoubleNote(Node& parent);
    UI::UI_VOS_Long& GetLongNote(Node& parent);
    UI::UI_VOS_Note& GetNote(Node& parent);
    UI::UI_VOS_Slider& GetSliderNote(Node& parent);
    void RecycleSingleNote(UI::UI_VOS_Single& widget);
    /// Also the widgets that are out.
    void Destroy();

    Templates templates;
    uint16_t skinID = 0;
    std::shared_ptr<Atlas> skinAtlas;

private:
    template <class Widget>
    Widget& Take(std::deque<Handle<Widget>>& pool, const Handle<Node>& original, Node& parent);

    std::deque<Handle<UI::UI_VOS_Single>> singleNotePools;
    std::deque<Handle<UI::UI_VOS_Double>> doubleNotePools;
    std::deque<Handle<UI::UI_VOS_Long>> longNotePools;
    std::deque<Handle<UI::UI_VOS_Note>> notePools;
    std::deque<Handle<UI::UI_VOS_Slider>> sldierNotePools;
    void loadEffectCallback();

    std::vector<Handle<Node>> made;
    Owned<EffectAssetBundleItem> vosEffectAsset, doubleLineAsset;
    int totalEffectCount = 0;
    int loadEffectCount = 0;
    Action<> loadFinishCallback;
};

class VOSNoteController final : public Object {
public:
    /// The one of the round under way, for the key row; empty between rounds.
    static Handle<VOSNoteController> Instance();

    VOSNoteController();
    ~VOSNoteController() override;

    /// The key-channel window must be open. `onEndDance` runs once, when the music is over.
    void Init(DanceBase& dance, const MusicData& musicData, const VOSMusicData& vosMusicData, VOSNoteManager& notePool,
              DanceDifficultyLevel difficulty, Action<> onEndDance, bool isGuide);
    void Update(float audioTime);
    /// Sends what has been judged and not yet sent.
    void SendOpenRound();
    void Destroy();

    // From the key row; `channel` is 1 to 4.
    void CheckPress(int channel, bool isPress);
    void CheckDragOver(int channel);
    void CheckDragOut(int channel);
    void CheckOnDragStart(int channel);
    void CheckOnDrag(int channel, Vec2 delta);

    const std::optional<VOSChart>& Chart() const { return m_chart; }
    const std::optional<VOSScoring>& Score() const { return m_scoring; }
    float NoteLeadTime() const { return noteLeadTime; }

    DanceModelState danceState = DanceModelState::None;

private:
    void calcNoteScore(UI::UI_VOS_Single& widget, eNoteJudgeLevel rank, bool isLongEnd);
    void CreateNextNote();
    void CheckLongNoteState(UI::UI_VOS_Long& widget);
    void BeginShowTime(const VOSNote& marker);
    void EndShowTime();
    void EndDance();
    void PlayHitSound(const VOSNote& note);
    void StopLongLoop(const VOSNote& note);
    void ShowEffects(const VOSNote& note, eVOSChannel channel, eNoteJudgeLevel rank, bool isOpenCrit);
    VosBtnChannel* Key(int channel);
    UI::UI_DanceVOS* Window() const;

    Handle<DanceBase> m_dance;
    std::optional<VOSChart> m_chart;
    std::optional<VOSScoring> m_scoring;
    std::deque<VOSNotePtr> noteQueue;
    std::deque<VOSNotePtr> rankLinkQueue;
    VOSNotePtr nextNote;
    VOSNotePtr nextLinkNote;

    float noteLeadTime = 0;
    float oneBeatTime = 0;
    float musicEndTime = 0;
    float showUITime = 0;
    bool isShowUI = false;
    float sourceTime = 0;
    bool isBeginMusic = false;
    bool isShowtime = false;
    float showtimeEndTime = 0;
    float bpm = 0;

    Handle<VOSNoteManager> NotePool;
    Handle<Node> noteRoot;
    Handle<UI::UI_DanceVOS> vosWnd;
    std::vector<Handle<UI::UI_VOS_Single>> uiNoteList;
    std::vector<Handle<UI::UI_VOS_Single>> uiRemoveList;
    int curDepth = 1000;
    std::map<eVOSChannel, VosBtnChannel> dicBtnChannel;
    std::vector<int16_t> longAudioIndexList;
    bool isGuide = false;
    Action<> OnEndDanceCallback;
};

}  // namespace Modules
