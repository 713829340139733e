/*
 * Takes note widgets from idle pools, judges the player's input on them and hands them back. A
 * widget waits in displayNoteQueue until its circle starts, then moves to hideNoteQueue, whose
 * front is the one note that presses, releases and drags can reach. When that note is over it is
 * recycled, which fires the event that has it scored. Update reads the music clock once, and the
 * input handlers judge by that same time until the next Update. The effects are made when both
 * bundles are in, so LoadAsset has to finish before notes are created.
 */
#include "dance/track/TrackUIPools.h"

#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "dance/DanceEvents.h"
#include "dance/track/TrackEvents.h"
#include "dance/track/TrackNoteController.h"
#include "dance/track/UI_TrackNote.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/widgets/EffectCtrl.h"

namespace Modules {
namespace {

using UI::TrackUINoteType;

constexpr int kBundleCount = 2;
/// By `eTrackBoomType`.
constexpr std::array kBoomNames{"Boom_Blue",     "Boom_Red",     "Boom_Yellow",
                                "Boom_BlueLoop", "Boom_RedLoop", "Boom_YellowLoop"};
constexpr int kPooledSingleNotes = 10;
constexpr int kPooledLongNotes = 3;
constexpr int kPooledCritCircles = 10;
/// Below the queues of all widgets, so that the circles lie behind their notes.
constexpr int kCritCircleQueue = 2900;
constexpr Vec3 kCritCircleScale{0.8f, 0.8f, 0};
constexpr float kJudgeEffectDistance = 80;
constexpr float kBoomSeconds = 1.5f;
constexpr float kEndBoomSeconds = 2;
constexpr float kHintsOffTime = 0.5f;

// The queue must not be empty, as front and pop_front are undefined then. The element is copied
// out before it is removed.
template <class T>
T Dequeue(std::deque<T>& queue) {
    T first = queue.front();
    queue.pop_front();
    return first;
}

// A bundle without a template gives null silently, and a missing effect is logged. MakeEffect
// turns either into an empty node, so play goes on without that effect.
Handle<Node> FindEffect(const EffectAssetBundleItem& bundle, std::string_view name) {
    if (!bundle.Template) return nullptr;
    const Handle<Node> effect = bundle.Template->Root().Find(name);
    if (!effect) Log::Error("{} has no effect {}", bundle.FullPath(), name);
    return effect;
}

eTrackBoomType BoomTypeOf(const TrackNote& note) {
    if (note.IsBoth()) return eTrackBoomType::Yellow;
    return note.Direction == eTrackDirection::Right ? eTrackBoomType::Red : eTrackBoomType::Blue;
}

void MoveUnder(Node& node, Node& parent) {
    node.SetParent(parent);
    node.SetLocalPosition(Vec3(0));
}

}  // namespace

TrackUIPools::TrackUIPools(Node& noteRoot, Node& poolsRoot, Node& singleNoteTemplate, Node& longNoteTemplate)
    : singleNoteTemplate(singleNoteTemplate),
      longNoteTemplate(longNoteTemplate),
      noteRoot(noteRoot),
      poolsRoot(poolsRoot) {}

TrackUIPools::~TrackUIPools() = default;

void TrackUIPools::LoadAsset(Action<> callback) {
    loadAssetCallback = std::move(callback);
    // The count is reset and both items are made before either load starts, so that even a load
    // that completes at once finds everything OnLoadComplete uses.
    currentLoadCount = 0;
    boomAsset = MakeOwned<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_UI_Dance, "UIFX_Boom_Track");
    effectAsset = MakeOwned<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_UI_Dance, "UIFX_Effect_Track");
    boomAsset->Load(Bind(this, &TrackUIPools::OnLoadComplete));
    effectAsset->Load(Bind(this, &TrackUIPools::OnLoadComplete));
}

void TrackUIPools::OnLoadComplete() {
    // The first bundle to finish returns here; the second builds the effects from both.
    if (++currentLoadCount != kBundleCount) return;
    for (size_t type = 0; type < kBoomTypeCount; ++type) {
        boomTemplateDic[type] = FindEffect(*boomAsset, kBoomNames[type]);
    }
    holdBlueObj = MakeSortedEffect(boomTemplateDic[size_t(eTrackBoomType::BlueLoop)]);
    holdYellowObj = MakeSortedEffect(boomTemplateDic[size_t(eTrackBoomType::YellowLoop)]);
    holdRedObj = MakeSortedEffect(boomTemplateDic[size_t(eTrackBoomType::RedLoop)]);
    judgeCircleObj = MakeSortedEffect(FindEffect(*effectAsset, "JudgeCircle"));
    beginPointObj = MakeSortedEffect(FindEffect(*effectAsset, "BeginPoint"));
    endBoomObj = MakeSortedEffect(FindEffect(*effectAsset, "EndBoom"));
    critNoteCircleTemplate = FindEffect(*effectAsset, "CritNoteCircle");
    loadAssetCallback();
}

// Fills the pools ahead of play; when one runs dry, another widget or circle is made on the spot.
// Run it after the load, because the circles are made from critNoteCircleTemplate.
void TrackUIPools::CreatePoolsNote() {
    for (int i = 0; i < kPooledSingleNotes; ++i) Park(MakeWidget(*singleNoteTemplate));
    for (int i = 0; i < kPooledLongNotes; ++i) Park(MakeWidget(*longNoteTemplate));
    for (int i = 0; i < kPooledCritCircles; ++i) critNoteCirclePools.emplace_back(MakeCritNoteCircle());
}

void TrackUIPools::Update() {
    audioTime = AudioManager::Instance().GetBGMAudioTime();
    // Comes first, so that a note whose circle starts in this frame is already the current one if
    // nothing is ahead of it.
    ShowDueCircle();
    if (const Handle<NoteWidget> widget = curHideNote()) {
        if (widget->NoteType() == TrackUINoteType::Long) {
            UpdateLongNote(*widget);
        } else if (audioTime >= widget->noteData->HideTime) {
            // A hit or a wrong press recycles such a note at once, so one that is still here at
            // its HideTime was not judged at all.
            CreateJudgeEffect(eNoteJudgeLevel::Miss, *widget);
            GetNextHideNote();
        }
    }
    // Only the front is looked at, one per frame. An end boom lasts 2 s and a hit boom 1.5 s, so a
    // hit boom made 0.1 s after an end boom is due at 1.6 s but waits behind it until 2 s.
    if (!boomHideQueue.empty() && audioTime >= boomHideQueue.front().HideTime) RecycleBoomObj(Dequeue(boomHideQueue));
}

// Recycles what is still on screen, and so has it scored as far as it was judged. The notes in
// hideNoteQueue are the older ones and go first, which keeps the order of NoteNumb that
// TrackScoring needs.
void TrackUIPools::Destroy() {
    while (!hideNoteQueue.empty()) GetNextHideNote();
    while (!displayNoteQueue.empty()) RecycleUINote(*Dequeue(displayNoteQueue));
    // Only now, since recycling the last note of a round still uses the judge circle and the end
    // boom, which hang under this root.
    noteRoot->DestroyChildren();
    poolsRoot->DestroyChildren();
    boomAsset.reset();
    effectAsset.reset();
}

void TrackUIPools::CreateNote(const TrackNotePtr& note, const Vec3& position, float leadTime, bool isCritical) {
    NoteWidget& widget = GetTrackNoteBase(*note);
    widget.rootTransform().SetPosition(position);
    // A pooled widget still has the step count of its last note, and CountHoldSteps would compare
    // the new note with it.
    widget.CurrentComboCount = 0;
    widget.StartJudge(note, leadTime);
    currentDepth = widget.SetUIDepth(currentDepth);
    if (isCritical) AttachCritNoteCircle(widget);
    displayNoteQueue.emplace_back(widget);
    // The tail is placed later by DisplaySecondLongNote, which serves the waiting long notes in
    // the order they were created.
    if (note->IsLong()) longNoteList.emplace_back(widget);
}

void TrackUIPools::DisplaySecondLongNote(const Vec3& position, float leadTime) {
    if (!longNoteList.empty()) Dequeue(longNoteList)->DisplayScenondNote(position, leadTime);
}

// A held long note and its hold effect are moved to this circle in each update, so moving it moves
// them too.
void TrackUIPools::RefreshJudgeCirclePos(const Vec3& position) {
    judgeCircleObj->SetPosition(position);
    judgeCircleObj->SetActive(true);
}

void TrackUIPools::RefreshBeginPointPos(const Vec3& position, bool isShow) {
    beginPointObj->SetPosition(position);
    beginPointObj->SetActive(isShow);
}

// A shown note is in exactly one of the two queues. Parked widgets have already given their
// circles back.
void TrackUIPools::CloseAllNoteCritEffect() {
    for (const Handle<NoteWidget>& widget : displayNoteQueue) RecycleCritNoteCircleObj(*widget);
    for (const Handle<NoteWidget>& widget : hideNoteQueue) RecycleCritNoteCircleObj(*widget);
}

// ---- Judging

Handle<UI::UI_TrackNoteBase> TrackUIPools::curHideNote() const {
    return hideNoteQueue.empty() ? nullptr : hideNoteQueue.front();
}

void TrackUIPools::ShowDueCircle() {
    if (displayNoteQueue.empty()) return;
    NoteWidget& curDispalyNote = *displayNoteQueue.front();
    // With a JudgeTime of 12 s and a tDuration of 0.8 s, the circle starts at 11.2 s. Before that
    // the note cannot be pressed, because input only looks at hideNoteQueue.
    if (audioTime < curDispalyNote.noteData->JudgeTime - curDispalyNote.tDuration) return;
    curDispalyNote.ShowCircleAnim();
    hideNoteQueue.push_back(Dequeue(displayNoteQueue));
}

// Runs each frame while a long note is the current one. The note stays current until its end even
// when its head is missed or it is let go early, so the notes behind it get no input until then.
void TrackUIPools::UpdateLongNote(NoteWidget& widget) {
    TrackNote& note = *widget.noteData;
    const float end = note.secondJudgeTime;
    if (widget.secondNote && !widget.secondNote->isShowCircle && audioTime >= end - widget.tDuration) {
        widget.ShowScenondCircleAnim();
    }

    if (audioTime >= note.JudgeTime && audioTime <= end) {
        widget.rootTransform().SetPosition(judgeCircleObj->Position());
        if (currentHoldObj) currentHoldObj->SetPosition(judgeCircleObj->Position());
        CountHoldSteps(widget);
    }

    // No press came while the head could be hit. Setting isJudgeEnd closes the head to later
    // presses.
    if (!note.isJudgeEnd && audioTime >= note.RangeList.back().EndTime) {
        note.isJudgeEnd = true;
        CreateJudgeEffect(eNoteJudgeLevel::Miss, widget);
        BreakLongNote(widget);
        ReportHold(note);
    }

    // Holding on to the end counts as a good release. A missed head gets here as well, but a
    // judgeLevel of Miss still earns nothing in TrackScoring. The note is recycled further down in
    // this same call, so no release can follow.
    if (!note.isJudgeSecond && audioTime >= end) {
        note.isJudgeSecond = note.isHitSecond = true;
        ClearCurrentHoldEffectObj();
    }

    if (audioTime < end && audioTime < note.HideTime) return;
    CreateJudgeEffect(note.isHitSecond ? note.judgeLevel : eNoteJudgeLevel::Miss, widget);
    if (note.judgeLevel != eNoteJudgeLevel::Miss) CelebrateHit(widget, BoomTypeOf(note));
    GetNextHideNote();
}

// The caller keeps audioTime between JudgeTime and the end, so the count is not negative. It is
// worked out afresh from the time: with steps of 0.25 s, 0.6 s after JudgeTime gives 2. A slow
// frame may therefore jump from 2 to 4, with one effect and one report, and no step is lost.
void TrackUIPools::CountHoldSteps(NoteWidget& widget) {
    TrackNote& note = *widget.noteData;
    const float stepTime = QuartersToSeconds(TrackNote::LongCalculateInterval, TrackNoteController::oneBeatTime());
    const int steps = static_cast<int>((audioTime - note.JudgeTime) / stepTime);
    // Steps wait until the head can no longer be hit, and the first count after that includes
    // those that passed meanwhile.
    if (steps == widget.CurrentComboCount || audioTime < note.RangeList.back().EndTime) return;

    widget.CurrentComboCount = steps;
    const bool isHeld = !note.isJudgeSecond || note.isHitSecond;
    // Once the note is let go this number stays, and EarnedUnits pays for the steps up to there.
    // The later steps only show a miss.
    if (isHeld) note.LongNoteCenterCombo = steps;
    CreateJudgeEffect(isHeld ? note.judgeLevel : eNoteJudgeLevel::Miss, widget);
    ReportHold(note);
}

void TrackUIPools::JudgeNotePress(eTrackDirection dir, bool press, bool isBoth) {
    const Handle<NoteWidget> widget = curHideNote();
    if (!widget || widget->NoteType() == TrackUINoteType::Slider) return;
    if (!press) return JudgeRelease(*widget, dir);

    const TrackNote& note = *widget->noteData;
    // A note for both sides ignores a press of one side instead of counting it as a miss, so the
    // second hand can still complete it.
    if (note.isJudgeEnd || (note.IsBoth() && !isBoth)) return;
    const std::optional<eNoteJudgeLevel> level = Judge(note.RangeList, audioTime);
    if (!level) return;
    // A press outside all ranges has returned above and costs nothing, but the wrong side within a
    // range is a miss.
    JudgeHead(*widget, dir, note.IsBoth() || dir == note.Direction ? *level : eNoteJudgeLevel::Miss);
}

// `widget` must be the current note, because GetNextHideNote recycles the front of the queue. The
// level is stored first, since recycling has the note scored by it, and the effects are shown
// before that, while the widget still has its position.
void TrackUIPools::JudgeHead(NoteWidget& widget, eTrackDirection dir, eNoteJudgeLevel level) {
    TrackNote& note = *widget.noteData;
    const bool isHit = level != eNoteJudgeLevel::Miss;
    note.isJudgeEnd = true;
    note.judgeLevel = level;
    if (isHit) CelebrateHit(widget, BoomTypeOf(note));
    CreateJudgeEffect(level, widget);
    if (!note.IsLong()) return GetNextHideNote();

    if (isHit) {
        ShowHoldEffect(widget, dir);
    } else {
        BreakLongNote(widget);
    }
    ReportHold(note);
}

// Does nothing until the head has been judged. For a note for both sides, the release of either
// one ends the hold.
void TrackUIPools::JudgeRelease(NoteWidget& widget, eTrackDirection dir) {
    TrackNote& note = *widget.noteData;
    if (!note.IsLong() || !note.isJudgeEnd || (!note.IsBoth() && dir != note.Direction)) return;

    const std::optional<eNoteJudgeLevel> level = Judge(note.SecondRangeList, audioTime);
    note.isJudgeSecond = true;
    // A release outside all ranges gives no level and fails, like one below Great in the order of
    // the enum.
    note.isHitSecond = level && *level >= eNoteJudgeLevel::Great;
    if (!note.isHitSecond) {
        widget.ClearlongEffAudio();
        BreakLongNote(widget);
    }
    // Comes after the flags are set, because the hold score reads them: a failed release is
    // announced as a combo of 0.
    ReportHold(note);
    ClearCurrentHoldEffectObj();
}

// The counterpart of JudgeNotePress for sliders, which presses skip. A drag outside all ranges
// leaves the note open for another try, and one in the wrong direction within a range uses it up
// as a miss.
void TrackUIPools::JudgeNoteDrag(eTrackDirection dir) {
    const Handle<NoteWidget> widget = curHideNote();
    if (!widget || widget->NoteType() != TrackUINoteType::Slider || widget->noteData->isJudgeEnd) return;
    TrackNote& note = *widget->noteData;
    const std::optional<eNoteJudgeLevel> level = Judge(note.RangeList, audioTime);
    if (!level) return;

    note.isJudgeEnd = true;
    note.judgeLevel = dir == note.Direction ? *level : eNoteJudgeLevel::Miss;
    if (note.judgeLevel != eNoteJudgeLevel::Miss) CelebrateHit(*widget, eTrackBoomType::Blue);
    CreateJudgeEffect(note.judgeLevel, *widget);
    GetNextHideNote();
}

void TrackUIPools::BreakLongNote(NoteWidget& widget) {
    widget.ChangeLongNoteGrey(true);
    Events().FireNow(this, TrackLongNoteMissEventArgs::Create());
}

void TrackUIPools::ReportHold(const TrackNote& note) {
    Events().FireNow(this, TrackCalculeHodeScoreEventArgs::Create(note.NoteNumb));
}

// There must be a current note. It leaves the queue before it is recycled, so whoever handles the
// events fired there already finds the next note at the front.
void TrackUIPools::GetNextHideNote() {
    RecycleUINote(*Dequeue(hideNoteQueue));
}

void TrackUIPools::EndTrack(const NoteWidget& lastNote) {
    Events().FireNow(this, TrackCloseJudgeCircleEventArgs::Create());
    judgeCircleObj->SetActive(false);
    // A long note ends at its tail, so the boom goes there and not to the head.
    const NoteWidget& end = lastNote.secondNote ? *lastNote.secondNote : lastNote;
    endBoomObj->SetPosition(end.rootTransform().Position());
    endBoomObj->SetActive(true);
    boomHideQueue.push_back({.HideTime = audioTime + kEndBoomSeconds, .BoomObj = endBoomObj});
    Events().FireNow(this, TrackShowButtonEventArgs::Create(false, kHintsOffTime));
}

// ---- Effects

/// Hidden. An empty node stands in for an effect that could not be loaded.
Node& TrackUIPools::MakeEffect(Handle<Node> original, Node& parent) {
    Node& effect = original ? InstantiateInactive(*original, parent) : Node::Create("MissingEffect", parent);
    effect.SetActive(false);
    effect.SetLayerOfTree(NoteCameraLayer);
    return effect;
}

Node& TrackUIPools::MakeSortedEffect(Handle<Node> original) {
    Node& effect = MakeEffect(original, *noteRoot);
    effect.AddComponent<UIParticlesEffectAutoSort>();
    return effect;
}

void TrackUIPools::CreateJudgeEffect(eNoteJudgeLevel rank, const NoteWidget& widget) {
    const Node& root = widget.rootTransform();
    // Keeps the effect on the side towards the middle of the screen: a note at a viewport height
    // of 0.7 gets it 80 below, and one at 0.3 gets it 80 above. The distance is in the widget's
    // local units and is turned into a world position afterwards.
    const bool isInUpperHalf = NoteCamera->WorldToViewport(root.Position()).y > 0.5f;
    const Vec3 judgeEffectLocPos =
        root.LocalPosition() + kUp * (isInUpperHalf ? -kJudgeEffectDistance : kJudgeEffectDistance);
    const Vec3 judgeEffectPos = widget.GetNode().ToWorld(judgeEffectLocPos);
    Events().FireNow(this, DanceRankeEffectEventArgs::Create(rank, judgeEffectPos, noteRoot));
}

// These pools start empty and grow with the booms that are on screen together. A boom started at
// 30 s is due back at 31.5 s.
void TrackUIPools::CreateNoteBoom(eTrackBoomType type, const Vec3& position) {
    NodeQueue& idle = dicBoomPools[size_t(type)];
    Node& boom = idle.empty() ? MakeSortedEffect(boomTemplateDic[size_t(type)]) : *Dequeue(idle);
    boom.SetPosition(position);
    boom.SetActive(true);
    boomHideQueue.push_back({true, type, audioTime + kBoomSeconds, boom});
}

void TrackUIPools::RecycleBoomObj(const BoomHideData& data) {
    data.BoomObj->SetActive(false);
    // The end boom is a single node that EndTrack uses again, so it is only hidden and not put in
    // a pool.
    if (data.isBoom) dicBoomPools[size_t(data.BoomType)].push_back(data.BoomObj);
}

void TrackUIPools::CelebrateHit(const NoteWidget& widget, eTrackBoomType type) {
    CreateNoteBoom(type, widget.rootTransform().Position());
    PlayHitAudio(widget);
}

void TrackUIPools::PlayHitAudio(const NoteWidget& widget) {
    if (widget.NoteType() != TrackUINoteType::Long) {
        AudioManager::Instance().PlayAudio("track_single", AudioChannel::Hit);
    } else if (!widget.noteData->isHitSecond) {
        // A long note sounds when its head is hit. At the end of a full hold isHitSecond is
        // already set, and only the boom is shown.
        AudioManager::Instance().PlayAudio("track_long", AudioChannel::Hit, {}, true);
    }
}

void TrackUIPools::ShowHoldEffect(const NoteWidget& widget, eTrackDirection dir) {
    const Handle<Node> oneSided = dir == eTrackDirection::Left ? holdBlueObj : holdRedObj;
    currentHoldObj = widget.noteData->IsBoth() ? holdYellowObj : oneSided;
    currentHoldObj->SetPosition(widget.rootTransform().Position());
    currentHoldObj->SetActive(true);
}

void TrackUIPools::ClearCurrentHoldEffectObj() {
    if (currentHoldObj) currentHoldObj->SetActive(false);
    // Without a handle UpdateLongNote stops moving the effect along with the judge circle.
    currentHoldObj = nullptr;
}

// ---- Pooling

UI::UI_TrackNoteBase& TrackUIPools::MakeWidget(const Node& original) {
    return *Instantiate(original, noteRoot).GetComponent<NoteWidget>();
}

UI::UI_TrackNoteBase& TrackUIPools::GetTrackNoteBase(const TrackNote& note) {
    WidgetQueue& idle = note.IsLong() ? longNotePools : singleNotePools;
    NoteWidget& widget =
        idle.empty() ? MakeWidget(note.IsLong() ? *longNoteTemplate : *singleNoteTemplate) : *Dequeue(idle);
    widget.GetNode().SetParent(noteRoot);
    return widget;
}

// Takes new widgets as well as used ones. The critical circle is taken off because the next note
// on this widget may be a normal one.
void TrackUIPools::Park(NoteWidget& widget) {
    widget.HideUI();
    MoveUnder(widget.GetNode(), *poolsRoot);
    widget.rootTransform().SetLocalPosition(Vec3(0));
    RecycleCritNoteCircleObj(widget);
    if (widget.NoteType() == TrackUINoteType::Long) longNotePools.emplace_back(widget);
    if (widget.NoteType() == TrackUINoteType::Single) singleNotePools.emplace_back(widget);
}

// The score event and EndTrack come before parking, which resets the position that EndTrack needs
// for its boom.
void TrackUIPools::RecycleUINote(NoteWidget& widget) {
    Events().FireNow(this, TrackCalculeNoteScoreEventArgs::Create(widget.noteData->NoteNumb));
    if (widget.noteData->isLastNoteInRound) EndTrack(widget);
    Park(widget);
}

Node& TrackUIPools::MakeCritNoteCircle() {
    Node& circle = MakeEffect(critNoteCircleTemplate, *poolsRoot);
    int queue = kCritCircleQueue;
    for (Renderer* renderer : circle.GetComponentsInTree<Renderer>()) {
        // Gives the materials of a circle a fixed order among themselves: three of them get 2900,
        // 2901 and 2902.
        for (const std::shared_ptr<Material>& material : renderer->materials) material->SetQueue(queue++);
    }
    // MakeEffect leaves it hidden, and attaching it to a note does not show it.
    circle.SetActive(true);
    return circle;
}

Node& TrackUIPools::GetCritNoteCircleTrans() {
    return critNoteCirclePools.empty() ? MakeCritNoteCircle() : *Dequeue(critNoteCirclePools);
}

void TrackUIPools::AttachCritNoteCircle(NoteWidget& widget) {
    Node& circle = GetCritNoteCircleTrans();
    MoveUnder(circle, widget.rootTransform());
    circle.SetLocalScale(kCritCircleScale);
    widget.critCircleObj = circle;
    // The tail of a long note gets a circle of its own, which RecycleCritNoteCircleObj takes back
    // in the same way.
    if (widget.secondNote) AttachCritNoteCircle(*widget.secondNote);
}

void TrackUIPools::RecycleCritNoteCircleObj(NoteWidget& widget) {
    // The handle is cleared as it is read, so a second call finds nothing. That happens when
    // CloseAllNoteCritEffect has run before the widget is parked, and the circle must not enter
    // the pool twice.
    if (const Handle<Node> circle = std::exchange(widget.critCircleObj, nullptr)) {
        MoveUnder(*circle, *poolsRoot);
        critNoteCirclePools.push_back(circle);
    }
    if (widget.secondNote) RecycleCritNoteCircleObj(*widget.secondNote);
}

}  // namespace Modules
