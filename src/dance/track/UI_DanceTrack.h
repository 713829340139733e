/// The window of the track mode: two buttons that share the screen, and the notes, which have a camera of their own.
#pragma once

#include "dance/track/TrackDanceEditorData.h"
#include "dance/track/TrackEvents.h"
#include "engine/render/Camera.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/window/UIPanelBase.h"

namespace Modules {
class TrackUIPools;
}
namespace Modules::Event {
struct DanceComboChangeEventArgs;
}

namespace Modules::UI {

class UI_DanceTrack final : public UIPanelBase {
    REFLECTED(UI_DanceTrack, UIPanelBase)

    /// Two presses less than this many seconds apart are one press of both buttons.
    static constexpr float Valid_Click_Interval = 0.2f;

    UI_DanceTrack();
    ~UI_DanceTrack() override;

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

    // What the note controller asks for. Positions are on the screen.
    void OnCreateTrackNote(const TrackNotePtr& note, const Vec3& position, float leadTime, bool isOpenCrit);
    void OnRefreshJudgeCirclePos(const Vec3& position);
    void OnDisplaySecondLongNote(const Vec3& position, float leadTime);
    void OnRefreshBeginPointPos(const Vec3& position, bool isShow);
    /// Scrolls the notes along with their track.
    void OnRefreshNoteRootPos(const Vec3& offset);
    void OnCloseAllTrackNoteCritEff();

    Node& TransNoteRoot() const;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnUpdate() override;

    void OnPoolsLoaded();
    void ChangeRootActive(const TrackUIRootActiveEventArgs& event);
    void OnComboChange(const DanceComboChangeEventArgs& event);
    void OnShowLRBtn(const TrackShowButtonEventArgs& event);

    void OnPressBtnLeft(Node& button, bool pressed);
    void OnPressBtnRight(Node& button, bool pressed);
    bool AreBothPressed() const;
    void OnPressBtn(eTrackDirection direction, bool pressed, bool isBoth);
    void OnDragBtn(Node& button, Vec2 delta);

    Bound<Camera> noteCamera;
    Bound<Node> NoteRoot;
    Bound<Node> btnLeft, btnRight;
    Bound<Node> prefabSingleNote, prefabLongNote;
    Bound<Node> uiRoot;
    Bound<Node> poolsRoot;
    Bound<AlphaTween> ta_Left, ta_Right;
    FIELDS(noteCamera, NoteRoot, btnLeft, btnRight, prefabSingleNote, prefabLongNote, uiRoot, poolsRoot, ta_Left,
           ta_Right)

    Owned<TrackUIPools> uiPools;
    Vec2 pressPos{0};
    bool isClickLeft = false;
    bool isClickRight = false;
    bool canJudgeDrag = false;
    /// Game times of each button's last press or release.
    double time_ClickLeft = 0;
    double time_ClickRight = 0;
};

/// Which way a finger has gone from its press, in pixels; `None` while that is too little to be a drag.
eTrackDirection TrackDragDirection(Vec2 moved);

}  // namespace Modules::UI
