/// The guide's overlay: it shades the screen, leaves a hole over the control that the current step names, puts a live
/// copy of that control into the hole so that only it can be touched, points at it with a hint, and offers to skip.
/// A touch on the copy goes on to the real control, whose click then moves the guide on.
#pragma once

#include "engine/ui/HoleMask.h"
#include "engine/ui/Label.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class EffectCtrl;
class NavControl;
struct StepInfo;
}  // namespace Common

namespace Modules::UI {

class UI_GuidWnd final : public UIPanelBase {
    REFLECTED(UI_GuidWnd, UIPanelBase)

    /// Opens the overlay on the guide's current step; with guides switched off, skips them all instead.
    static void CreatUI();

    /// Shows the guide state's current step.
    void ShowNextNav();
    /// The control of the step being shown, once it has been found.
    Handle<NavControl> CurNavControl() const;

private:
    void InitWndOnAwake() override;
    void OnReadShow() override;
    void OnHideWnd() override;

    void SetShade(float alpha);
    void ShowPointingMarks(bool show);
    void OpenDescription(Action<> close);
    void OnDescriptionOpen();
    void OnDescriptionDone();
    void OnDescriptionEnding();
    void OnDescriptionOfDance();
    void StartTargetRoutine();
    Routine GoNextGuid(StepInfo step);
    /// Waits for the step's control to be enabled, and then for its delay.
    Routine FindControl(StepInfo step, double began);
    void ChangeMask(const Widget& target);
    void CopyClick(NavControl& control, const Widget& target);
    void PlacePointer();
    void PlaceHint(const Widget& target);
    void SetListener();
    void NextStep(Node& target);
    void OnCopyClick(Node& copy);
    void OnCopyPress(Node& copy, bool pressed);
    void OnThemeCopyClick(Node& copy, Handle<class UI_Cell_Theme> theme);
    /// Lets go of the step's control, its copy and its routine.
    void EndStep();
    void CloseSelf();

    void OnClickSkip();
    void OnSkipConfirmed();
    void OnSkipCancelled();

    Bound<HoleMask> mMaskWidget;
    Bound<Node> mSkip;
    Bound<Widget> mPoint;
    Bound<Widget> mDisArea;
    Bound<Label> mDisLab;
    Bound<Widget> mNormalMask;
    Bound<EffectCtrl> mEffectCtrl;
    Bound<Node> mTempRoot;
    FIELDS(mMaskWidget, mSkip, mPoint, mDisArea, mDisLab, mNormalMask, mEffectCtrl, mTempRoot)

    Handle<NavControl> mCurNavControl;
    Handle<Node> mTempClick;
    RoutineHandle mMoveNext;
    Handle<Node> m_effect;
    /// Whether the hole is open over a control, rather than the whole screen shaded.
    bool m_holeShown = false;
    float m_shadeAlpha = 1;
};

}  // namespace Modules::UI
