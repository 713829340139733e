// The HUD of every dance: the song, the combo, the live ranking, the display options and the way out.
#include <algorithm>
#include <limits>

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerSwitches.h"
#include "commons/yacht/YachtRewardEvents.h"
#include "core/Messenger.h"
#include "core/audio/AudioManager.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "core/utility/Text.h"
#include "dance/ClientDance.h"
#include "dance/DanceBase.h"
#include "dance/DanceEvents.h"
#include "dance/IDanceModule.h"
#include "dance/stage/DancerController.h"
#include "dance/ui/UI_CommonDanceCtrl.h"
#include "dance/ui/UI_DanceRankCtrl.h"
#include "data/tables/Config_t_music.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Spectrum.h"
#include "engine/render/Camera.h"
#include "engine/scene/Metronome.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "engine/ui/tweens/Tweens.h"
#include "scene/RoomView.h"
#include "ui/UIModule.h"
#include "ui/animation/ActionRunner.h"
#include "ui/billboard/Billboard_Player.h"
#include "ui/billboard/UIBillboardManager.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

/// The counter's look at one combo level.
class UI_Dance_ComboLv final : public Component {
    REFLECTED(UI_Dance_ComboLv, Component)

    void Show(uint32_t combo, float rate);

    Bound<Label> lblCombo;
    Bound<Label> lblRate;
    // Replayed by UI_Dance when the combo changes. Show leaves it alone, so a mere change of level
    // does not make the number jump.
    Bound<ScaleTween> tsCombo;
    FIELDS(lblCombo, lblRate, tsCombo)
};

// InitWndOnAwake attaches the handlers and collects the spectrum's bars, and would double both if
// it ran again. OnShowWnd fills in the song and starts the ranking, OnReadShow starts the clock,
// and OnUpdate drives the clock and the bars from then on. Combo, show time and the end of the
// dance arrive as events. OnHideWnd undoes what reaches beyond the window: the simulate callback,
// the ranking's checks and the muting of hits.
class UI_Dance final : public UIPanelBase {
    REFLECTED(UI_Dance, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    void HideEndEffect();

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnUpdate() override;
    /// Once all has moved in the frame, the dancers' plates are lowered where the camera shows them in the top band.
    void KeepPlatesUnderBand();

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
    // This root and showBtnRoot take turns: hiding the list shows the handle that brings it back.
    // A guide hides both.
    Bound<Node> hideBtnRoot;
    Bound<Node> showBtnRoot;
    Bound<Label> lblSongName;
    Bound<Label> lblSongTime;
    Bound<Node> comboNode;
    Bound<UI_DanceRankCtrl> rankCtrl;
    Bound<UI_CommonDanceCtrl> commonCtrl;
    std::vector<Bound<UI_Dance_ComboLv>> combolvlObjs;
    Bound<UIAnimation::Actions::ActionRunner> critAction;
    Bound<Label> lblCritScores;
    Bound<Node> lineRoot;
    /// The spectrum's gain, and how fast its bars follow.
    float lineSpeed = 1;
    float timeSpeed = 1;
    // The three end effects may be unset; HideEndEffect skips those that are.
    Handle<Node> completeEffect;
    Handle<Node> allCombeEffect;
    Handle<Node> allPerfectEffect;
    FIELDS(btnBack, toggleOptimize, toggleScene, toggleCam, toggleMusic, toggleNpc, toggleBubbleNumb, chatBtn,
           btnHideList, hideBtnRoot, showBtnRoot, lblSongName, lblSongTime, comboNode, rankCtrl, commonCtrl,
           combolvlObjs, critAction, lblCritScores, lineRoot, lineSpeed, timeSpeed, completeEffect, allCombeEffect,
           allPerfectEffect)

    Handle<UI_Dance_ComboLv> m_comboView;
    // Kept beside the node because ShowCombo moves the counter instead of deactivating it, so the
    // node's active state does not tell whether it can be seen.
    bool comboVisable = false;
    // The last count and rate received. They outlive a break of the combo, and ChangeComboLevel
    // writes them into the view it switches to.
    uint32_t currentCombo = 0;
    float currentComboRate = 1;

    // The bars in the order of lineRoot's children; a bar's index is the spectrum band it shows.
    std::vector<Handle<Sprite>> linesArray;
    Metronome m_clock;
    // Set once the end of the dance is sent. From then on OkHandle does nothing.
    bool isEnding = false;
    // While true, clicks on the scene toggle are taken back.
    bool isInShowTime = false;
    Vec2 pressPos{0};
};
namespace {

using enum EPlayerSwitch;

// Moving the combo's node here hides it without deactivating it.
constexpr Vec3 kOutOfSight{1000, 0, 0};
constexpr float kOpeningDragPixels = 50;
/// What the clock, the scores and the shares are written with, and how long they grow.
constexpr std::u32string_view kNumerals = U"0123456789:%.,+-";
constexpr size_t kLongestNumber = 12;
/// About half a millisecond's drawing a frame; the count-down alone leaves room for thousands.
constexpr size_t kGlyphsDrawnAheadAFrame = 16;

// May be empty, so callers test it before use.
Handle<DanceBase> Dance() {
    return Dances().Dance();
}

bool IsMode(DanceModeType mode) {
    return Dance() && Dance()->ModeType() == mode;
}

// Minutes do not roll over into hours: 125 gives 02:05 and 3700 gives 61:40.
std::string ClockText(int seconds) {
    return Utility::Text::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

// Only the exact counts match, so a combo that jumps from 19 to 21 gets no sound.
const char* ComboSound(uint32_t combo) {
    switch (combo) {
        case 20: return "20combo";
        case 50: return "50combo";
        case 100: return "100combo";
        default: return nullptr;
    }
}

/// Who only watches, or leaves others dancing, leaves the room with the dance.
bool QuitsRoomToo() {
    // Decided before the room is looked at, so leaving a training camp keeps the room however many
    // dancers it counts.
    if (Dance() && Dance()->DanceParam().danceType == DanceType::TrainCamp) return false;
    const auto& room = CurrentRoom();
    const auto self = room.SelfInfo();
    // Without a self entry the player does not count as audience, and the number of dancers alone
    // decides.
    const bool isAudience = self && self->m_nRoleType == ERoomRoleType::ERoomRoleType_Audience;
    return isAudience || room.DancerCount() > 1;
}

}  // namespace

REFLECT(UI_Dance_ComboLv);

void UI_Dance_ComboLv::Show(uint32_t combo, float rate) {
    PATCHABLE(UI_Dance_ComboLv::Show, combo, rate);
    lblCombo->SetText(std::to_string(combo));
    // fmt writes the shortest text that reads back as the same float, so 1.5 stays "1.5" with no
    // trailing zeros.
    lblRate->SetText(fmt::to_string(rate));
}

WINDOW(UI_Dance, ui_dance);

void UI_Dance::InitWndOnAwake() {
    PATCHABLE(UI_Dance::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnBack, Bind(this, &UI_Dance::onClickBackBtn));
    WhenClicked(btnHideList, Bind(this, &UI_Dance::OnClickHideBtnList));
    // The two work as a pair: the press notes where the finger went down, and the drag measures
    // from there.
    Listener::Of(showBtnRoot).onPress.Add(Bind(this, &UI_Dance::OnShowBtnListPress));
    Listener::Of(showBtnRoot).onDrag.Add(Bind(this, &UI_Dance::OnShowBtnListDrag));

    ShowCombo(false);
    critAction->OnFinishedAllActionsEvent.Add(Bind(this, &UI_Dance::OnFinishCritAction));
    lblCritScores->GetNode().SetActive(false);
    for (Node* line : lineRoot->Children()) {
        // Each child needs a Sprite, as the next line uses it at once.
        linesArray.push_back(line->GetComponent<Sprite>());
        linesArray.back()->SetFillAmount(0);
    }
    InitOptions();
    // The window is made under the round's loading screen: what its labels are prepared for is drawn then, a few
    // glyphs a frame, rather than all at once in the frame in which the song starts and the window shows, and the
    // judgements' pop-ups decode then too.
    rankCtrl->Prepare();
    UICoroutine::uiCoroutine().StartRoutine(
        DrawPreparedGlyphsAhead(&GetNode(), std::u32string(kNumerals), kGlyphsDrawnAheadAFrame).OwnedBy(GetLifeline()));
}

void UI_Dance::Listen(Listening& on) {
    PATCHABLE(UI_Dance::Listen, on);
    on.Event(Bind(this, &UI_Dance::OnComboChange));
    // This handler takes no argument to tell the event's type, so the type is named here. The same
    // goes for SendEndDanceEventArgs below.
    on.Event<DanceComboBreakEventArgs>(Bind(this, &UI_Dance::onComboStop));
    on.Event(Bind(this, &UI_Dance::OnChangeComboLvl));
    on.Event<SendEndDanceEventArgs>(Bind(this, &UI_Dance::OnSendEndDance));
    on.Event(Bind(this, &UI_Dance::OnChangeShowTimeState));
    on.Event(Bind(this, &UI_Dance::OnYachtSendStageReward));
    on.Message<int>(MessengerEventDef::ShowTotalCritScore, Bind(this, &UI_Dance::OnShowCritScores));
}

void UI_Dance::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_Dance::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    InitInfo();
    // Chooses m_comboView, which is empty until now and which OnComboChange uses without a test.
    ChangeComboLevel(0);
    rankCtrl->Init();
    PrepareLabels(GetNode(), kNumerals, kLongestNumber);
    // OnHideWnd removes it with an equal Bind. Both must name the same method, or the callback
    // would go on running for a hidden window.
    World::Current().On(Phase::Simulate).Add(Bind(this, &UI_Dance::KeepPlatesUnderBand));
}

void UI_Dance::OnReadShow() {
    PATCHABLE(UI_Dance::OnReadShow);
    UIPanelBase::OnReadShow();
    // Polled by the update rather than a routine of its own, so that showing the HUD at the song's start costs nothing.
    m_clock.Start(0, 1);
    // Asked once here, so that a tick already due writes the time left without waiting for the
    // first update.
    if (m_clock.Tick()) UpdateBysecond();
}

void UI_Dance::OnHideWnd() {
    PATCHABLE(UI_Dance::OnHideWnd);
    UIPanelBase::OnHideWnd();
    World::Current().On(Phase::Simulate).Remove(Bind(this, &UI_Dance::KeepPlatesUnderBand));
    m_clock.Stop();
    // The ranking is a component inside this window, so its OnShow and OnHide are called by hand,
    // from InitInfo and here.
    commonCtrl->OnHide();
    // The audio manager is shared and outlives the window, so a mute set by the music toggle must
    // not stay behind.
    AudioManager::Instance().IsHitMute = false;
}

void UI_Dance::HideEndEffect() {
    PATCHABLE(UI_Dance::HideEndEffect);
    for (const Handle<Node>& effect : {completeEffect, allCombeEffect, allPerfectEffect}) {
        if (effect) effect->SetActive(false);
    }
}

// ---- The song

void UI_Dance::InitInfo() {
    PATCHABLE(UI_Dance::InitInfo);
    const bool isGuide = IsMode(DanceModeType::VOS_Guide);
    btnBack->SetActive(!isGuide);
    // With the handle hidden as well, there is nothing left to drag, so the option list cannot be
    // brought back during a guide.
    if (isGuide) {
        hideBtnRoot->SetActive(false);
        showBtnRoot->SetActive(false);
    }
    // Without a dance the song is looked up as 0. If no entry is found, the labels keep their text
    // and the title does not slide, but the ranking below is still shown.
    if (const auto song = Config_t_music::Instance()->GetConfig(Dance() ? Dance()->MusicID() : 0)) {
        lblSongName->SetText(song->f_Title_old);
        lblSongTime->SetText(ClockText(0));
        lblSongName->GetNode().GetComponent<PositionTween>()->PlayForward();
    }
    commonCtrl->OnShow();
}

void UI_Dance::UpdateBysecond() {
    PATCHABLE(UI_Dance::UpdateBysecond);
    const AudioManager& audio = AudioManager::Instance();
    // Between songs the label keeps its last text, and the clip is not touched.
    if (!audio.BgmAudioSource().IsPlaying()) return;
    // Holds the time left, not the song's length. With 184.7 seconds to go, the cast below cuts it
    // to 184 and the label reads 03:04.
    const float duration = audio.BgmAudioSource().Clip()->Length() - audio.GetBGMAudioTime();
    lblSongTime->SetText(ClockText(static_cast<int>(duration)));
}

void UI_Dance::OnUpdate() {
    PATCHABLE(UI_Dance::OnUpdate);
    if (m_clock.Tick()) UpdateBysecond();
    const AudioSource& music = AudioManager::Instance().BgmAudioSource();
    // Once the music stops, the bars stay at their last height.
    if (music.IsPlaying()) ChangeUILine(music.GetSpectrum());
}

void UI_Dance::KeepPlatesUnderBand() {
    PATCHABLE(UI_Dance::KeepPlatesUnderBand);
    const Handle<DanceBase> dance = Dance();
    // The first bar's frame stands for the whole band.
    const Handle<Frame> band = linesArray.empty() ? nullptr : linesArray.front()->GetNode().GetComponent<Frame>();
    if (!dance || !dance->DanceCamera() || !band) return;
    // The band's bottom edge, where its spectrum's bars stand.
    float bottom = std::numeric_limits<float>::max();
    // Takes the lowest of the corners on the screen, so it does not matter in which order they
    // come.
    for (const Vec3& corner : band->WorldCorners())
        bottom = std::min(bottom, UiRoot::Current()->WorldToScreen(corner).y);
    UIBillboardManager& plates = *AppInterface::UIModule->BillboardManager();
    for (const auto& dancer : dance->Dancers()) {
        // A dancer without a plate is passed over.
        if (const Handle<Billboard_Player> plate = plates.FindPlayerBillboard(dancer->RoleID())) {
            plate->KeepUnder(*dance->DanceCamera(), bottom);
        }
    }
}

void UI_Dance::ChangeUILine(const Spectrum& spectrumData) {
    PATCHABLE(UI_Dance::ChangeUILine, spectrumData);
    const float deltaTime = Time::Delta() * timeSpeed;
    // Stops at the shorter of the two, so surplus bars stay empty and surplus bands are not shown.
    for (size_t band = 0; band < std::min(linesArray.size(), spectrumData.size()); ++band) {
        Sprite& line = *linesArray[band];
        // Moves each bar part of the way to its target. A fill of 0.2, a band of 0.4 and a gain of
        // 2 aim at 0.8; with a step of 0.1 the fill becomes 0.26.
        line.SetFillAmount(Clamp01(Lerp(line.FillAmount(), spectrumData[band] * lineSpeed, deltaTime)));
    }
}

// ---- The combo

void UI_Dance::ChangeComboLevel(int level) {
    PATCHABLE(UI_Dance::ChangeComboLevel, level);
    // A level outside the list takes the nearest view: with four views, 9 gives the last and -1
    // the first. The list must hold at least one.
    m_comboView = combolvlObjs.at(std::clamp(level, 0, static_cast<int>(combolvlObjs.size()) - 1));
    for (const auto& view : combolvlObjs) view->GetNode().SetActive(view.Get() == m_comboView.Get());
    // OnComboChange writes only to the view in use, so one that was hidden still has old numbers
    // and is filled here.
    m_comboView->Show(currentCombo, currentComboRate);
}

void UI_Dance::ShowCombo(bool visible) {
    PATCHABLE(UI_Dance::ShowCombo, visible);
    comboVisable = visible;
    comboNode->SetLocalPosition(visible ? Vec3(0) : kOutOfSight);
}

void UI_Dance::OnComboChange(const DanceComboChangeEventArgs& event) {
    PATCHABLE(UI_Dance::OnComboChange, event);
    // A repeat is dropped only while the counter can be seen. If a combo breaks at 1, currentCombo
    // stays 1, and the next combo's first note brings the same count and rate; without the test of
    // comboVisable the counter would stay hidden.
    if (comboVisable && event.Combo == currentCombo && event.ComboRatio == currentComboRate) return;
    currentCombo = event.Combo;
    currentComboRate = event.ComboRatio;
    // A count of none is no combo: the display waits for the note that starts one.
    if (currentCombo == 0) return ShowCombo(false);
    ShowCombo(true);
    m_comboView->Show(currentCombo, currentComboRate);
    m_comboView->tsCombo->Replay();
    // A repeated event has already returned above, so it does not play the sound twice.
    if (const char* sound = ComboSound(currentCombo)) AudioManager::Instance().PlayAudio(sound, AudioChannel::Effect);
}

void UI_Dance::OnChangeComboLvl(const DanceComboLevelChangeEventArgs& event) {
    PATCHABLE(UI_Dance::OnChangeComboLvl, event);
    // Changes the view only. A counter that is out of sight stays there until the next count
    // arrives.
    ChangeComboLevel(event.ComboLevel);
}

void UI_Dance::onComboStop() {
    PATCHABLE(UI_Dance::onComboStop);
    ShowCombo(false);
}

void UI_Dance::OnShowCritScores(int score) {
    PATCHABLE(UI_Dance::OnShowCritScores, score);
    // A new score may come while the last one is still playing, so that run is stopped and the
    // action starts over with the new number.
    critAction->Stop();
    lblCritScores->GetNode().SetActive(true);
    lblCritScores->SetText(Utility::Text::Format("+{0}", score));
    critAction->Run();
}

void UI_Dance::OnFinishCritAction() {
    PATCHABLE(UI_Dance::OnFinishCritAction);
    critAction->Stop();
}

// ---- The options. A set switch turns its feature off.

void UI_Dance::InitOptions() {
    PATCHABLE(UI_Dance::InitOptions);
    const Client::ClientPlayer& player = Clients().CPlayer();
    const auto init = [](Toggle& toggle, bool value, Action<> onChange) {
        // Set silently and before the handler is added, so that filling in the stored value does
        // not write it back as though the player had clicked.
        toggle.SetValueSilently(value);
        toggle.onChange.Add(std::move(onChange));
    };
    init(*toggleScene, !player.Switches().IsOpenPlayerSwitch(EPlayerSwitch_DanceScene),
         Bind(this, &UI_Dance::OnClickSceneToggle));
    init(*toggleMusic, !player.Switches().IsOpenPlayerSwitch(EPlayerSwitch_DanceMusic),
         Bind(this, &UI_Dance::OnClickMusicToggle));
    init(*toggleCam, !player.Switches().IsOpenPlayerSwitch(EPlayerSwitch_DanceCameraMove),
         Bind(this, &UI_Dance::OnClickCamToggle));
    init(*toggleNpc, !player.Switches().IsOpenPlayerSwitch(EPlayerSwitch_DanceNPC),
         Bind(this, &UI_Dance::OnClickNpcToggle));
    // This toggle and the next carry the stored value as it is, where the four above carry its
    // opposite. Their click handlers must store it the same way round.
    init(*toggleOptimize, player.Switches().IsOpenPlayerSwitch(EPlayerSwitch_ScenePlayerEffects),
         Bind(this, &UI_Dance::OnClickOptimizeToggle));
    init(*toggleBubbleNumb, SettingManager::Instance().IsOpenBubbleNumb(),
         Bind(this, &UI_Dance::OnClickBubbleNumbToggle));
    toggleBubbleNumb->GetNode().SetActive(IsMode(DanceModeType::Bubble));

    // The cameras read their switch themselves.
    if (Dance()) {
        // The silent start ran no handlers, so the stored choices are applied by hand from here to
        // the end of the method.
        Dance()->ChangeStageActive(toggleScene->Value());
        Dance()->OnChangeNPCState(toggleNpc->Value());
    }
    // A set music switch leaves the toggle off, and so mutes the hits.
    AudioManager::Instance().IsHitMute = !toggleMusic->Value();
    Events().FireNow(this, BubbleChangeNumbActiveEventArgs::Create(toggleBubbleNumb->Value()));
    Events().FireNow(this, DancerHideCostumesEffectEventArgs::Create(toggleOptimize->Value()));
}

void UI_Dance::OnClickSceneToggle() {
    PATCHABLE(UI_Dance::OnClickSceneToggle);
    // The toggle has already flipped when this runs. It is flipped back silently, as a normal
    // change would call this handler again, and the switch is not stored.
    if (isInShowTime) return toggleScene->SetValueSilently(!toggleScene->Value());
    Clients().CPlayer().Switches().SetPlayerSwitch(EPlayerSwitch_DanceScene, !toggleScene->Value());
    if (Dance()) Dance()->ChangeStageActive(toggleScene->Value());
}

void UI_Dance::OnClickCamToggle() {
    PATCHABLE(UI_Dance::OnClickCamToggle);
    // Stores the opposite of the toggle, matching how InitOptions reads it, while the dance is
    // given the toggle's own value.
    Clients().CPlayer().Switches().SetPlayerSwitch(EPlayerSwitch_DanceCameraMove, !toggleCam->Value());
    if (Dance()) Dance()->ChangeVirtualCameraState(toggleCam->Value());
}

void UI_Dance::OnClickMusicToggle() {
    PATCHABLE(UI_Dance::OnClickMusicToggle);
    Clients().CPlayer().Switches().SetPlayerSwitch(EPlayerSwitch_DanceMusic, !toggleMusic->Value());
    AudioManager::Instance().IsHitMute = !toggleMusic->Value();
}

void UI_Dance::OnClickNpcToggle() {
    PATCHABLE(UI_Dance::OnClickNpcToggle);
    Clients().CPlayer().Switches().SetPlayerSwitch(EPlayerSwitch_DanceNPC, !toggleNpc->Value());
    if (Dance()) Dance()->OnChangeNPCState(toggleNpc->Value());
}

void UI_Dance::OnClickOptimizeToggle() {
    PATCHABLE(UI_Dance::OnClickOptimizeToggle);
    // Stored without being inverted, as InitOptions reads it.
    Clients().CPlayer().Switches().SetPlayerSwitch(EPlayerSwitch_ScenePlayerEffects, toggleOptimize->Value());
    Events().FireNow(this, DancerHideCostumesEffectEventArgs::Create(toggleOptimize->Value()));
}

void UI_Dance::OnClickBubbleNumbToggle() {
    PATCHABLE(UI_Dance::OnClickBubbleNumbToggle);
    SettingManager::Instance().set_IsOpenBubbleNumb(toggleBubbleNumb->Value());
    Events().FireNow(this, BubbleChangeNumbActiveEventArgs::Create(toggleBubbleNumb->Value()));
}

void UI_Dance::OnChangeShowTimeState(const ChangeShowtimeStateEventArgs& event) {
    PATCHABLE(UI_Dance::OnChangeShowTimeState, event);
    // Read by OnClickSceneToggle, which refuses changes while show time is open.
    isInShowTime = event.IsOpen;
}

void UI_Dance::OnYachtSendStageReward(const YachtSendStageRewardEventArgs& event) {
    PATCHABLE(UI_Dance::OnYachtSendStageReward, event);
    // An empty reward opens no window.
    if (!event.RewardList.empty()) UI_ItemRewardWnd::CreateWnd(event.RewardList);
}

void UI_Dance::OnClickHideBtnList() {
    PATCHABLE(UI_Dance::OnClickHideBtnList);
    hideBtnRoot->SetActive(false);
    showBtnRoot->SetActive(true);
}

void UI_Dance::OnShowBtnListPress(Node& handle, bool pressed) {
    PATCHABLE(UI_Dance::OnShowBtnListPress, handle, pressed);
    // Runs for the release as well, since `pressed` is not looked at. That does no harm, as the
    // next press overwrites the position before a drag is measured.
    pressPos = PointerRouter::Get().Current().position;
}

// Only a drag to the right opens the list, so that a stray touch in mid-song does not.
void UI_Dance::OnShowBtnListDrag(Node& handle, Vec2 delta) {
    PATCHABLE(UI_Dance::OnShowBtnListDrag, handle, delta);
    // Measured from the press rather than from `delta`, so a slow drag made of small steps still
    // adds up.
    const Vec2 drag = PointerRouter::Get().Current().position - pressPos;
    // (60, 20) is about 63 pixels long and opens the list. (40, 10) is too short, (50, -60) is
    // more vertical than horizontal, and a drag to the left fails because its x is below 0.
    if (glm::length(drag) < kOpeningDragPixels || drag.x < std::abs(drag.y)) return;
    hideBtnRoot->SetActive(true);
    showBtnRoot->SetActive(false);
}

// ---- Leaving

void UI_Dance::onClickBackBtn() {
    PATCHABLE(UI_Dance::onClickBackBtn);
    // Leaving shows the loading window, whose picture decodes while the player answers.
    UIMessageMgr::DecodeLoadingPictureAhead();
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("您确定要退出游戏吗?"), Bind(this, &UI_Dance::OkHandle));
}

void UI_Dance::OkHandle() {
    PATCHABLE(UI_Dance::OkHandle);
    // An answer that comes after the end was sent must not quit a dance that is already ending.
    if (isEnding) return;
    // Quitting the room sends that message alone; the two calls below are for a player who stays
    // in the room.
    if (QuitsRoomToo()) return CurrentRoom().SendMsgQuitRoom();
    // The quit is sent before the dance is finished on this side.
    Clients().CDance().SendMsgQuitHalfway();
    Dances().FinishDance();
}

void UI_Dance::OnSendEndDance() {
    PATCHABLE(UI_Dance::OnSendEndDance);
    // The button goes first so that the question cannot be asked again, then isEnding disarms an
    // answer, and last the boxes that may still be open are taken down.
    btnBack->SetActive(false);
    isEnding = true;
    UIMessageMgr::HideMessageBoxImmediate();
    UIMessageMgr::HideFunctionMessageBoxImmediate();
}

}  // namespace Modules::UI
