/*
 * Turns presses and drags on two buttons into judgements of track notes, and passes the note
 * controller's requests on to a `TrackUIPools` that lives from show to hide. Those requests carry
 * screen positions, which `noteCamera` converts to world positions before the pools get them.
 * Showing the window builds the pools and starts their loading; the window is marked ready, and
 * the widgets are made, when that load calls back. Press flags, press times and the drag origin
 * are kept here, while the judging itself happens in the pools.
 */
#include "dance/track/UI_DanceTrack.h"

#include "core/script/Patchable.h"
#include "dance/DanceEvents.h"
#include "dance/track/TrackUIPools.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "ui/window/Listening.h"

namespace Modules::UI {
namespace {

constexpr float kShortestDrag = 20;
constexpr std::array<uint32_t, 3> kComboMilestones{20, 50, 100};
constexpr float kHintFadeBeats = 0.5f;

}  // namespace

// A tie goes to the vertical, and positive y is up: (15, -15) is about 21 pixels long and gives
// `Down`, while (12, 12), about 17 pixels, gives `None`. The length test comes first because a
// zero move would otherwise read as `Down`.
eTrackDirection TrackDragDirection(Vec2 moved) {
    if (glm::length(moved) < kShortestDrag) return eTrackDirection::None;
    if (std::abs(moved.y) >= std::abs(moved.x)) return moved.y > 0 ? eTrackDirection::Up : eTrackDirection::Down;
    return moved.x > 0 ? eTrackDirection::Right : eTrackDirection::Left;
}

WINDOW(UI_DanceTrack, ui_dance_track);

UI_DanceTrack::UI_DanceTrack() = default;
UI_DanceTrack::~UI_DanceTrack() = default;

void UI_DanceTrack::InitWndOnAwake() {
    PATCHABLE(UI_DanceTrack::InitWndOnAwake);
    Listener::Of(btnLeft).onPress.Add(Bind(this, &UI_DanceTrack::OnPressBtnLeft));
    Listener::Of(btnRight).onPress.Add(Bind(this, &UI_DanceTrack::OnPressBtnRight));
    Listener::Of(btnLeft).onDrag.Add(Bind(this, &UI_DanceTrack::OnDragBtn));
    Listener::Of(btnRight).onDrag.Add(Bind(this, &UI_DanceTrack::OnDragBtn));
}

void UI_DanceTrack::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_DanceTrack::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Cleared before `LoadAsset`, whose callback sets it again; clearing it afterwards could undo
    // a load that had already finished.
    set_ReadyShow(false);
    uiPools = MakeOwned<TrackUIPools>(*NoteRoot, *poolsRoot, *prefabSingleNote, *prefabLongNote);
    uiPools->NoteCamera = noteCamera;
    uiPools->LoadAsset(Bind(this, &UI_DanceTrack::OnPoolsLoaded));
    // The root then waits for a `TrackUIRootActiveEventArgs` to be shown, and the two hints for a
    // `TrackShowButtonEventArgs`.
    uiRoot->SetActive(false);
    ta_Left->GetNode().SetActive(false);
    ta_Right->GetNode().SetActive(false);
}

void UI_DanceTrack::OnPoolsLoaded() {
    PATCHABLE(UI_DanceTrack::OnPoolsLoaded);
    set_ReadyShow(true);
    uiPools->CreatePoolsNote();
}

void UI_DanceTrack::OnHideWnd() {
    PATCHABLE(UI_DanceTrack::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // `Destroy` has the notes still on show scored, so it must run before the pools are released.
    // The empty pointer then makes presses, drags and updates skip the pools.
    if (uiPools) uiPools->Destroy();
    uiPools.reset();
}

void UI_DanceTrack::Listen(Listening& on) {
    PATCHABLE(UI_DanceTrack::Listen, on);
    on.Event(Bind(this, &UI_DanceTrack::ChangeRootActive));
    on.Event(Bind(this, &UI_DanceTrack::OnComboChange));
    on.Event(Bind(this, &UI_DanceTrack::OnShowLRBtn));
}

void UI_DanceTrack::OnUpdate() {
    PATCHABLE(UI_DanceTrack::OnUpdate);
    if (uiPools) uiPools->Update();
}

Node& UI_DanceTrack::TransNoteRoot() const {
    PATCHABLE(UI_DanceTrack::TransNoteRoot);
    return *NoteRoot;
}

void UI_DanceTrack::OnCreateTrackNote(const TrackNotePtr& note, const Vec3& position, float leadTime, bool isOpenCrit) {
    PATCHABLE(UI_DanceTrack::OnCreateTrackNote, note, position, leadTime, isOpenCrit);
    if (uiPools) uiPools->CreateNote(note, noteCamera->ScreenToWorld(position), leadTime, isOpenCrit);
}

void UI_DanceTrack::OnRefreshJudgeCirclePos(const Vec3& position) {
    PATCHABLE(UI_DanceTrack::OnRefreshJudgeCirclePos, position);
    if (uiPools) uiPools->RefreshJudgeCirclePos(noteCamera->ScreenToWorld(position));
}

void UI_DanceTrack::OnDisplaySecondLongNote(const Vec3& position, float leadTime) {
    PATCHABLE(UI_DanceTrack::OnDisplaySecondLongNote, position, leadTime);
    if (uiPools) uiPools->DisplaySecondLongNote(noteCamera->ScreenToWorld(position), leadTime);
}

void UI_DanceTrack::OnRefreshBeginPointPos(const Vec3& position, bool isShow) {
    PATCHABLE(UI_DanceTrack::OnRefreshBeginPointPos, position, isShow);
    if (uiPools) uiPools->RefreshBeginPointPos(noteCamera->ScreenToWorld(position), isShow);
    // Hiding the begin point also ends the scroll, so root and camera return to the origin. The
    // position above is converted first, while the camera still has its scrolled place.
    if (isShow) return;
    TransNoteRoot().SetLocalPosition(Vec3(0));
    noteCamera->GetNode().SetLocalPosition(Vec3(0));
}

// Moves the camera the opposite way instead of moving the notes: an offset of (100, 0, 0) puts it
// at (-100, 0, 0), so to an unrotated camera the notes appear 100 units further right. The offset
// replaces the last one and is not added to it.
void UI_DanceTrack::OnRefreshNoteRootPos(const Vec3& offset) {
    PATCHABLE(UI_DanceTrack::OnRefreshNoteRootPos, offset);
    noteCamera->GetNode().SetLocalPosition(-offset);
}

void UI_DanceTrack::OnCloseAllTrackNoteCritEff() {
    PATCHABLE(UI_DanceTrack::OnCloseAllTrackNoteCritEff);
    if (uiPools) uiPools->CloseAllNoteCritEffect();
}

void UI_DanceTrack::ChangeRootActive(const TrackUIRootActiveEventArgs& event) {
    PATCHABLE(UI_DanceTrack::ChangeRootActive, event);
    uiRoot->SetActive(event.IsShow);
}

void UI_DanceTrack::OnComboChange(const DanceComboChangeEventArgs& event) {
    PATCHABLE(UI_DanceTrack::OnComboChange, event);
    // Compared for equality, so a combo that goes from 19 to 21 in one event passes 20 without a
    // call.
    if (std::ranges::count(kComboMilestones, event.Combo) > 0) uiPools->ShowChangeComboLvlEffect();
}

void UI_DanceTrack::OnShowLRBtn(const TrackShowButtonEventArgs& event) {
    PATCHABLE(UI_DanceTrack::OnShowLRBtn, event);
    for (const Handle<AlphaTween>& hint : {ta_Left, ta_Right}) {
        hint->GetNode().SetActive(event.IsShow);
        if (!event.IsShow) continue;
        // A beat time of 0.5 gives a fade of 0.25.
        hint->duration = event.OneBeatTime * kHintFadeBeats;
        hint->Replay();
    }
}

void UI_DanceTrack::OnPressBtnLeft(Node& button, bool pressed) {
    PATCHABLE(UI_DanceTrack::OnPressBtnLeft, button, pressed);
    // Flag and time are updated first because `AreBothPressed` reads them. A release clears the
    // flag, so it is reported with `isBoth` false.
    isClickLeft = pressed;
    time_ClickLeft = Time::Now();
    OnPressBtn(eTrackDirection::Left, pressed, AreBothPressed());
}

void UI_DanceTrack::OnPressBtnRight(Node& button, bool pressed) {
    PATCHABLE(UI_DanceTrack::OnPressBtnRight, button, pressed);
    isClickRight = pressed;
    time_ClickRight = Time::Now();
    OnPressBtn(eTrackDirection::Right, pressed, AreBothPressed());
}

// Left at 10.00 s and right at 10.15 s count as both; right at 10.25 s does not. The earlier press
// has by then been reported alone, and the later one carries the true result.
bool UI_DanceTrack::AreBothPressed() const {
    PATCHABLE(UI_DanceTrack::AreBothPressed);
    return isClickLeft && isClickRight &&
           static_cast<float>(std::abs(time_ClickLeft - time_ClickRight)) < Valid_Click_Interval;
}

// A press arms one drag and a release disarms it. Both buttons share the flag and the origin, so
// the latest press or release of either replaces them.
void UI_DanceTrack::OnPressBtn(eTrackDirection direction, bool pressed, bool isBoth) {
    PATCHABLE(UI_DanceTrack::OnPressBtn, direction, pressed, isBoth);
    canJudgeDrag = pressed;
    pressPos = PointerRouter::Get().Current().position;
    if (uiPools) uiPools->JudgeNotePress(direction, pressed, isBoth);
}

void UI_DanceTrack::OnDragBtn(Node& button, Vec2 delta) {
    PATCHABLE(UI_DanceTrack::OnDragBtn, button, delta);
    // Measured from the press position and not from `delta`, so slow moves add up: with steps of 8
    // pixels one way, the third, at 24, is the first that counts. Shorter moves leave the drag
    // armed; the one that is judged disarms it until the next press.
    const eTrackDirection direction = TrackDragDirection(PointerRouter::Get().Current().position - pressPos);
    if (!canJudgeDrag || direction == eTrackDirection::None) return;
    canJudgeDrag = false;
    if (uiPools) uiPools->JudgeNoteDrag(direction);
}

}  // namespace Modules::UI
