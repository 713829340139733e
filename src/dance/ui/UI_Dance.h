/// The HUD of every dance: the song, the combo, the live ranking, the display options and the way out.
#pragma once

#include "engine/audio/Spectrum.h"
#include "engine/scene/Metronome.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/window/UIPanelBase.h"

namespace UIAnimation::Actions {
class ActionRunner;
}

namespace Modules::Event {
// The event types are only declared here. The handlers take them by reference, for which an
// incomplete type is enough, so only a source file that reads their members has to include their
// definitions.
struct ChangeShowtimeStateEventArgs;
struct DanceComboChangeEventArgs;
struct DanceComboLevelChangeEventArgs;
struct YachtSendStageRewardEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_CommonDanceCtrl;
class UI_DanceRankCtrl;

/// The counter's look at one combo level.
class UI_Dance_ComboLv final : public Component {
    REFLECTED(UI_Dance_ComboLv, Component)

    void Show(uint32_t combo, float rate);

    // `Show` takes the two values that these labels are named for. The count is unsigned, so the
    // caller must never pass a difference that went below zero.
    Bound<Label> lblCombo;
    Bound<Label> lblRate;
    Bound<ScaleTween> tsCombo;
    FIELDS(lblCombo, lblRate, tsCombo)
};

class UI_Dance final : public UIPanelBase {
    REFLECTED(UI_Dance, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    // Not an override, and public, so that code outside the window can call it while the rest of
    // the end of the dance stays private.
    void HideEndEffect();

private:
    // These overrides are private: the base reaches them through virtual calls, and code that
    // holds a `UI_Dance` cannot call them directly.
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnUpdate() override;

    // ---- The song
    void InitInfo();
    void UpdateBysecond();
    void ChangeUILine(const Spectrum& spectrumData);

    // ---- The combo
    void ChangeComboLevel(int level);
    void ShowCombo(bool visible);
    void OnComboChange(const Event::DanceComboChangeEventArgs& event);
    void OnChangeComboLvl(const Event::DanceComboLevelChangeEventArgs& event);
    void onComboStop();
    void OnShowCritScores(int score);
    void OnFinishCritAction();

    // ---- The options
    void InitOptions();
    void OnClickSceneToggle();
    void OnClickCamToggle();
    void OnClickMusicToggle();
    void OnClickNpcToggle();
    void OnClickOptimizeToggle();
    void OnClickBubbleNumbToggle();
    void OnChangeShowTimeState(const Event::ChangeShowtimeStateEventArgs& event);
    void OnYachtSendStageReward(const Event::YachtSendStageRewardEventArgs& event);
    void OnClickHideBtnList();
    void OnShowBtnListPress(Node& handle, bool pressed);
    // The delta is one move of the drag, not a position. Whatever must last from one pointer call
    // to the next has to be kept in a member.
    void OnShowBtnListDrag(Node& handle, Vec2 delta);

    // ---- Leaving
    void onClickBackBtn();
    void OkHandle();
    void OnSendEndDance();

    Bound<Node> btnBack;
    Bound<Toggle> toggleOptimize;
    Bound<Toggle> toggleScene;
    Bound<Toggle> toggleCam;
    Bound<Toggle> toggleMusic;
    Bound<Toggle> toggleNpc;
    Bound<Toggle> toggleBubbleNumb;
    /// Its click does nothing.
    Bound<Node> chatBtn;
    Bound<Node> btnHideList;
    Bound<Node> hideBtnRoot;
    Bound<Node> showBtnRoot;
    Bound<Label> lblSongName;
    Bound<Label> lblSongTime;
    Bound<Node> comboNode;
    Bound<UI_DanceRankCtrl> rankCtrl;
    Bound<UI_CommonDanceCtrl> commonCtrl;
    // The length is not fixed here, so a level from an event has to be checked against it before
    // it serves as an index.
    std::vector<Bound<UI_Dance_ComboLv>> combolvlObjs;
    Bound<UIAnimation::Actions::ActionRunner> critAction;
    Bound<Label> lblCritScores;
    Bound<Node> lineRoot;
    /// The spectrum's gain, and how fast its bars follow.
    float lineSpeed = 1;
    float timeSpeed = 1;
    // Unlike the bound members above, these three are plain handles, a type that can be empty and
    // is tested before use elsewhere in the dance UI.
    Handle<Node> completeEffect;
    Handle<Node> allCombeEffect;
    Handle<Node> allPerfectEffect;
    FIELDS(btnBack, toggleOptimize, toggleScene, toggleCam, toggleMusic, toggleNpc, toggleBubbleNumb, chatBtn,
           btnHideList, hideBtnRoot, showBtnRoot, lblSongName, lblSongTime, comboNode, rankCtrl, commonCtrl,
           combolvlObjs, critAction, lblCritScores, lineRoot, lineSpeed, timeSpeed, completeEffect, allCombeEffect,
           allPerfectEffect)

    Handle<UI_Dance_ComboLv> m_comboView;
    bool comboVisable = false;
    // Unsigned: taking 1 from a combo of 0 would wrap to 4294967295.
    uint32_t currentCombo = 0;
    float currentComboRate = 1;

    // This and the other members below `FIELDS` are not listed in it. They are state of the
    // running window and start from the initializers given here.
    std::vector<Handle<Sprite>> linesArray;
    Metronome m_clock;
    bool isEnding = false;
    bool isInShowTime = false;
    Vec2 pressPos{0};
};

}  // namespace Modules::UI
