/// Teaches the key-channel mode before the new player's tutorial dance: a first tip, three help pages (single, long
/// and double keys) to page through, a last dialog that starts the dance, and then a finger on the key of every note
/// the dance makes.
#pragma once

#include "dance/vos/VOSEvents.h"
#include "engine/base/Callback.h"
#include "engine/ui/Label.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/window/OpenedWith.h"

class EffectAssetBundleItem;

namespace Modules::UI {

class UI_VOSGuide final : public OpenedWith<Action<>> {
    REFLECTED(UI_VOSGuide, OpenedWith<Action<>>)

    NAMED_MEMBER_ENUM(StepType, int32_t, FirstTips, Single, Long, Double, BeginDance, Dancing, End);

    UI_VOSGuide();
    ~UI_VOSGuide() override;

    /// `beginDancingCallback` starts the dance when the player has read the pages.
    static void CreateWnd(Action<> beginDancingCallback);

    void OnShow(const Action<>* beginDancingCallback) override;
    StepType CurrentStep() const;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void ShowCurrentStepInfo();
    void ShowHelp(const char* title, const char* content, int page, bool leftShown, bool rightShown);
    void OnClickDialogGoNextStep();
    void OnClickGoDancing();
    void OnClickTurnLeft();
    void OnClickTurnRight();
    void OnSpringPanelMoveFinish();
    void OnCreateNote(const OnVosGuideCreateNoteEventArgs& event);
    /// Puts a holder on the key of a channel, 1 to 4, and shows it.
    void PointAt(Node& finger, eVOSChannel channel);
    void HideFinger();
    /// A hint made from the finger template under `parent`; "finger1" taps, "finger2" holds.
    Node& MakeFinger(Node& parent, const char* name);

    Bound<Label> lblDialog;
    Bound<Node> dialogRoot, helpRoot;
    Bound<Label> lblHelpTips, lblHelpContent;
    Bound<Node> arrowArray_1, arrowArray_2, arrowArray_3;
    Bound<Node> toogleArray_1, toogleArray_2, toogleArray_3;
    Bound<Node> btnGoDancing, btnTurnLeft, btnTurnRight;
    Bound<PositionTween> txSpringPanel;
    Bound<Node> leftArrow, rightArrow;
    Bound<Node> channelArray_1, channelArray_2, channelArray_3, channelArray_4;
    Bound<Node> btnFinger1, btnFinger2, btnFinger3;
    FIELDS(lblDialog, dialogRoot, helpRoot, lblHelpTips, lblHelpContent, arrowArray_1, arrowArray_2, arrowArray_3,
           toogleArray_1, toogleArray_2, toogleArray_3, btnGoDancing, btnTurnLeft, btnTurnRight, txSpringPanel,
           leftArrow, rightArrow, channelArray_1, channelArray_2, channelArray_3, channelArray_4, btnFinger1,
           btnFinger2, btnFinger3)

    std::array<Node*, 3> arrowArray() const;
    std::array<Node*, 3> toogleArray() const;
    std::array<Node*, 4> channelArray() const;

    void OnHideWnd() override;
    void OnFingerLoaded();

    StepType currentStep = StepType::FirstTips;
    Owned<EffectAssetBundleItem> fingerAsset;
    Handle<Node> fingerEffect;
    bool m_isShown = false;
    Action<> beginDancingEvent;
    Handle<Node> singleFingerObj, longFingerObj;
    RoutineHandle m_hideFinger;
};

}  // namespace Modules::UI
