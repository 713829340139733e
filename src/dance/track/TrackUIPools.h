/// The note side of the track mode: it shows the notes that the controller hands over, judges them one at a time
/// against the music clock, and has each scored when it is over. Widgets and effects are made once and used again.
#pragma once

#include <array>
#include <deque>

#include "dance/track/TrackDanceEditorData.h"
#include "engine/scene/Node.h"

class EffectAssetBundleItem;
namespace Engine {
class Camera;
}
namespace Modules::UI {
class UI_TrackNoteBase;
}

namespace Modules {

NAMED_ENUM(eTrackBoomType, int32_t, Blue, Red, Yellow, BlueLoop, RedLoop, YellowLoop);

/// An effect that is waiting to be hidden.
struct BoomHideData {
    /// It then goes back to the pool of its type.
    bool isBoom = false;
    eTrackBoomType BoomType = eTrackBoomType::Blue;
    float HideTime = 0;
    Handle<Node> BoomObj;
};

class TrackUIPools final : public Object {
public:
    static constexpr int NoteCameraLayer = 8;

    TrackUIPools(Node& noteRoot, Node& poolsRoot, Node& singleNoteTemplate, Node& longNoteTemplate);
    ~TrackUIPools() override;

    /// Always completes: the dance goes without an effect that cannot be loaded.
    void LoadAsset(Action<> callback);
    void CreatePoolsNote();
    void Update();
    /// Has the notes that are still shown scored as they stand, and removes everything that the pools made.
    void Destroy();

    // From the controller. Positions are in the world.
    void CreateNote(const TrackNotePtr& note, const Vec3& position, float leadTime, bool isCritical);
    void DisplaySecondLongNote(const Vec3& position, float leadTime);
    void RefreshJudgeCirclePos(const Vec3& position);
    void RefreshBeginPointPos(const Vec3& position, bool isShow);
    void CloseAllNoteCritEffect();

    // From the player.
    void JudgeNotePress(eTrackDirection dir, bool press, bool isBoth);
    void JudgeNoteDrag(eTrackDirection dir);

    /// The track's skin has no effect for combo milestones.
    void ShowChangeComboLvlEffect() {}

    Handle<Camera> NoteCamera;

private:
    using NoteWidget = UI::UI_TrackNoteBase;
    using WidgetQueue = std::deque<Handle<NoteWidget>>;
    using NodeQueue = std::deque<Handle<Node>>;

    static constexpr size_t kBoomTypeCount = 6;
    static constexpr int kFirstDepth = 1000;

    void OnLoadComplete();

    // ---- Judging

    /// The note that presses apply to: the oldest whose circle is shown.
    Handle<NoteWidget> curHideNote() const;
    void ShowDueCircle();
    void UpdateLongNote(NoteWidget& widget);
    void CountHoldSteps(NoteWidget& widget);
    void JudgeHead(NoteWidget& widget, eTrackDirection dir, eNoteJudgeLevel level);
    void JudgeRelease(NoteWidget& widget, eTrackDirection dir);
    void BreakLongNote(NoteWidget& widget);
    void ReportHold(const TrackNote& note);
    void GetNextHideNote();
    void EndTrack(const NoteWidget& lastNote);

    // ---- Effects

    Node& MakeEffect(Handle<Node> original, Node& parent);
    Node& MakeSortedEffect(Handle<Node> original);
    void CreateJudgeEffect(eNoteJudgeLevel rank, const NoteWidget& widget);
    void CreateNoteBoom(eTrackBoomType type, const Vec3& position);
    void RecycleBoomObj(const BoomHideData& data);
    void CelebrateHit(const NoteWidget& widget, eTrackBoomType type);
    void PlayHitAudio(const NoteWidget& widget);
    void ShowHoldEffect(const NoteWidget& widget, eTrackDirection dir);
    void ClearCurrentHoldEffectObj();

    // ---- Pooling

    NoteWidget& MakeWidget(const Node& original);
    NoteWidget& GetTrackNoteBase(const TrackNote& note);
    void Park(NoteWidget& widget);
    void RecycleUINote(NoteWidget& widget);
    Node& MakeCritNoteCircle();
    Node& GetCritNoteCircleTrans();
    void AttachCritNoteCircle(NoteWidget& widget);
    void RecycleCritNoteCircleObj(NoteWidget& widget);

    Handle<Node> singleNoteTemplate, longNoteTemplate;
    Handle<Node> noteRoot, poolsRoot;
    Handle<Node> holdBlueObj, holdYellowObj, holdRedObj, currentHoldObj;
    Handle<Node> judgeCircleObj, beginPointObj, endBoomObj;
    Handle<Node> critNoteCircleTemplate;

    Owned<EffectAssetBundleItem> boomAsset, effectAsset;
    Action<> loadAssetCallback;
    int currentLoadCount = 0;

    // By `eTrackBoomType`.
    std::array<Handle<Node>, kBoomTypeCount> boomTemplateDic;
    std::array<NodeQueue, kBoomTypeCount> dicBoomPools;
    std::deque<BoomHideData> boomHideQueue;

    /// The music time of the latest update, which presses are judged by too.
    float audioTime = 0;
    int currentDepth = kFirstDepth;

    NodeQueue critNoteCirclePools;
    WidgetQueue singleNotePools, longNotePools;
    /// The notes on the track, oldest first: those that wait for their circle, and those that wait to be judged.
    WidgetQueue displayNoteQueue, hideNoteQueue;
    /// Long notes whose end has not been placed.
    WidgetQueue longNoteList;
};

}  // namespace Modules
