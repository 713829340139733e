/*
 * Runs the window in which a player fights a hooked fish, with FishingFight holding the rules and
 * this code feeding it input and drawing its state. Showing the window prepares the fight and
 * starts a wait, after which BeginFight sets it going; presses and drags on the dial turn the rod,
 * and OnUpdate steps the fight by the frame. A lost fight goes straight to LoseSequence, while a
 * caught fish first asks the server for the reward, whose reply event picks the closing sequence.
 * OnHideWnd stops whichever routine is still waiting, together with the sound.
 */
#include "features/fishing/ui/UI_Fishing.h"

#include "character/Player.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/audio/AudioManager.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_fishing_fishtype.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/fishing/ClientFishing.h"
#include "features/fishing/FishingEvents.h"
#include "resources/loaders/ModelLoaders.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Event;

namespace {

constexpr std::string_view kEffectFolder = "Fishing_UI/";
constexpr const char* kCameraEffect = "DiaoYu_Camera";
constexpr const char* kDialEffect = "DiaoYu_BaiDong";
constexpr const char* kPullRodSound = "pull_rod";
/// Where the dial's hint sits on the dial, and how its two halves are narrowed.
constexpr Vec3 kDialEffectPosition{5, -80, 0};
constexpr Vec3 kDialEffectHalfScale{0.8f, 1, 1};
/// The camera's effect, in front of the camera, in metres.
constexpr Vec3 kCameraEffectPosition{0, 0, 3};
/// The swimming wiggle: slow without pull, quick from this pull upwards.
constexpr float kWiggleSlow = 2, kWiggleQuick = 0.15f, kWiggleQuickPull = 10;

}  // namespace

WINDOW(UI_Fishing, ui_fishing);

UI_Fishing::UI_Fishing() = default;
UI_Fishing::~UI_Fishing() = default;

void UI_Fishing::Create(uint8_t fishType) {
    PATCHABLE_STATIC(UI_Fishing::Create, fishType);
    UIManager::Show<UI_Fishing>(fishType);
}

// Read-only access: outsiders can look at the running fight but change it only through the
// window's input.
const FishingFight& UI_Fishing::Fight() const {
    SCRIPT_CALLABLE(UI_Fishing::Fight);
    return fight;
}

void UI_Fishing::InitWndOnAwake() {
    PATCHABLE(UI_Fishing::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    Listener& dial = Listener::Of(btnDashBoard);
    dial.onPress.Add(Bind(this, &UI_Fishing::OnDialPress));
    dial.onDrag.Add(Bind(this, &UI_Fishing::OnDialDrag));
    WhenClicked(btnCancelFishing, Bind(this, &UI_Fishing::OnClickCancel));
}

void UI_Fishing::Listen(Listening& on) {
    PATCHABLE(UI_Fishing::Listen, on);
    on.Event(Bind(this, &UI_Fishing::OnGetManualRewardRes));
}

// Puts back what an earlier fight may have left behind, such as a turned arrow, a flipped fish, a
// result picture or a hidden cancel button, because the same window can be shown again.
void UI_Fishing::OnShow(const uint8_t* type) {
    PATCHABLE(UI_Fishing::OnShow, type);
    // The module, the scene or the player may be absent. selfPlayer is then null, and the fight
    // runs without the player's animations, so each use tests it.
    const Handle<SceneBase> scene = AppInterface::SceneModule ? AppInterface::SceneModule->CurrentScene() : nullptr;
    selfPlayer = scene ? scene->SelfPlayer() : nullptr;
    btnCancelFishing->SetActive(true);
    fishType = type ? *type : 0;
    const auto row = Config_t_fishing_fishtype::Instance()->GetConfig(fishType);
    if (!row) Log::Error("UI_Fishing OnShow, fish type {} is not in the fish table", fishType);
    // A fish the table does not know, or one without a readable phase, still fights: it only pulls when it flees.
    if (row)
        fight.Prepare(*row);
    else
        fight.Prepare(Common::Item_t_fishing_fishtype{.f_FishType = fishType});
    // The identity rotation, as Quat takes w first.
    dashBoardArrow->SetLocalRotation(Quat(1, 0, 0, 0));
    spFish->SetFlip(false, false);
    tpFish->SetEnabled(false);
    // Read after fight.Prepare, so that the fish stands where the prepared fight has it.
    fishTrans->SetLocalPosition(fight.fishPosition);
    winObj->SetActive(false);
    loseObj->SetActive(false);
    sliderFishHp->SetValue(1);
    LoadEffects();
}

void UI_Fishing::OnReadShow() {
    PATCHABLE(UI_Fishing::OnReadShow);
    OpenedWith::OnReadShow();
    // The handle is kept so that OnHideWnd can end the wait. Otherwise a window closed within the
    // 3.5 seconds would still start the sound and the rod animation.
    beginning = StartRoutine(WaitThenBegin());
}

Routine UI_Fishing::WaitThenBegin() {
    PATCHABLE_ROUTINE(UI_Fishing::WaitThenBegin);
    co_await Seconds(kWaitBeforeFight);
    BeginFight();
}

void UI_Fishing::LoadEffects() {
    PATCHABLE(UI_Fishing::LoadEffects);
    // The asset pointer marks the loading as done, so a later show reuses the effect nodes and
    // only hides them again at the end.
    if (!cameraEffectAsset) {
        cameraEffectAsset = std::make_unique<EffectAssetBundleItem>(kEffectFolder, kCameraEffect);
        cameraEffectAsset->Load();
        const Handle<Camera> camera = AppInterface::SceneModule ? AppInterface::SceneModule->SceneCamera() : nullptr;
        if (cameraEffectAsset->Template && camera) {
            Node& effect = InstantiateInactive(cameraEffectAsset->Template->Root(), camera->GetNode());
            effect.SetLocalPosition(kCameraEffectPosition);
            // This node hangs under the scene camera, not under the window, so OnDestroy has to
            // remove it explicitly.
            cameraEffect = effect;
        }
    }
    if (!dialEffectAsset) {
        dialEffectAsset = std::make_unique<EffectAssetBundleItem>(kEffectFolder, kDialEffect);
        dialEffectAsset->Load();
        if (dialEffectAsset->Template) {
            Node& effect = InstantiateInactive(dialEffectAsset->Template->Root(), *btnDashBoard);
            effect.SetLocalPosition(kDialEffectPosition);
            effect.SetLayerOfTree(btnDashBoard->Layer());
            // An effect with any other number of children keeps its own scale.
            if (effect.Children().size() == 2)
                for (Node* half : effect.Children()) half->SetLocalScale(kDialEffectHalfScale);
            effect.AddComponent<Common::UIParticlesEffectAutoSort>();
            dialEffect = effect;
        }
    }
    // Both wait for their moment: the dial's hint for BeginFight, the camera's effect for
    // WinSequence.
    SetEffectsShown(false);
}

void UI_Fishing::SetEffectsShown(bool shown) {
    PATCHABLE(UI_Fishing::SetEffectsShown, shown);
    if (cameraEffect) cameraEffect->SetActive(shown);
    if (dialEffect) dialEffect->SetActive(shown);
}

void UI_Fishing::BeginFight() {
    PATCHABLE(UI_Fishing::BeginFight);
    // OnUpdate passes the same clock to fight.Step, so the fight's times can be compared with this
    // start.
    fight.Begin(float(Time::Now()));
    AudioManager::Instance().PlayAudio(kPullRodSound, AudioChannel::Effect, {}, true);
    tpFish->SetEnabled(true);
    tpFish->Play(true);
    if (selfPlayer) selfPlayer->PlayPullRodStartAnim();
    if (dialEffect) dialEffect->SetActive(true);
}

// ---- The rod

void UI_Fishing::OnDialPress(Node& dial, bool pressed) {
    PATCHABLE(UI_Fishing::OnDialPress, dial, pressed);
    if (!pressed) return;
    // The hint has served its purpose once the player touches the dial. The rod turns on the press
    // itself, before any drag.
    if (dialEffect) dialEffect->SetActive(false);
    TurnRod();
}

void UI_Fishing::OnDialDrag(Node& dial, Vec2 delta) {
    PATCHABLE(UI_Fishing::OnDialDrag, dial, delta);
    TurnRod();
}

// Works from the pointer's absolute position, not from the drag's delta, so a press and a drag
// share this one path and no error adds up over many small moves.
void UI_Fishing::TurnRod() {
    PATCHABLE(UI_Fishing::TurnRod);
    if (!fight.isMoving) return;
    const Handle<UiRoot> root = UiRoot::Current();
    if (!root) return;
    const Vec3 touch = root->ScreenToWorld(PointerRouter::Get().Current().position);
    const Vec3 arrow = dashBoardArrow->Position();
    // The vector runs from the arrow to the touch in world space: a touch at (4, 6) with the arrow
    // at (1, 2) gives (3, 4). A side comes back only when there is a pull animation to play.
    const std::optional<PullDir> side = fight.TurnRod(Vec2(touch.x - arrow.x, touch.y - arrow.y));
    // nowAngle is in degrees and glm wants radians, so 90 becomes about 1.571, turned about the z
    // axis.
    dashBoardArrow->SetLocalRotation(glm::angleAxis(glm::radians(fight.nowAngle), Vec3(0, 0, 1)));
    if (side && selfPlayer) selfPlayer->PlayLeftOrRightPullRodAnim(*side == PullDir::Left);
}

// ---- The fight

void UI_Fishing::OnUpdate() {
    PATCHABLE(UI_Fishing::OnUpdate);
    if (!fight.isMoving) return;
    const FishingFight::Outcome outcome = fight.Step(float(Time::Now()), Time::Delta());
    // The frame that decides the fight skips ShowFish, so EndFight must bring the bar to its final
    // state itself.
    if (outcome != FishingFight::Outcome::Running) return EndFight(outcome);
    ShowFish();
}

void UI_Fishing::ShowFish() {
    PATCHABLE(UI_Fishing::ShowFish);
    spFish->SetFlip(fight.totalForce > 0, false);
    const float pull = std::abs(fight.fishDirForce);
    // A linear blend from 2 down to 0.15 seconds: pull 0 gives 2, pull 5 gives 2 - 1.85 * 0.5 =
    // 1.075, and pull 10 or more stays at 0.15.
    tpFish->duration = kWiggleSlow + (kWiggleQuick - kWiggleSlow) * std::clamp(pull / kWiggleQuickPull, 0.0f, 1.0f);
    fishTrans->SetLocalPosition(fight.fishPosition);
    // Health below zero is shown as an empty bar.
    sliderFishHp->SetValue(std::max(fight.nowFishHp, 0.0f) / FishingFight::maxFishHp);
}

// A catch is not yet a win here: the window stays open until OnGetManualRewardRes brings the
// server's answer.
void UI_Fishing::EndFight(FishingFight::Outcome outcome) {
    PATCHABLE(UI_Fishing::EndFight, outcome);
    AudioManager::Instance().Stop(AudioChannel::Effect, true);
    if (outcome == FishingFight::Outcome::Caught) {
        sliderFishHp->SetValue(0);
        return Clients().CFishing().SendMsgFishingGetReward();
    }
    sequence = StartRoutine(LoseSequence());
}

void UI_Fishing::OnGetManualRewardRes(const GetManualRewardResEventArgs& event) {
    PATCHABLE(UI_Fishing::OnGetManualRewardRes, event);
    // A closing sequence that already runs is left alone, so a repeated or late reply cannot start
    // a second one.
    if (sequence.IsRunning()) return;
    // A reply without a list counts as a loss, whereas a list that is present but empty still
    // leads to the win.
    if (!event.rewardList) {
        sequence = StartRoutine(LoseSequence());
        return;
    }
    sequence = StartRoutine(WinSequence(*event.rewardList));
}

// Takes the rewards by value: the coroutine outlives the event that brought them, and a reference
// would dangle after the first wait. The camera effect comes at 0.2 seconds, the win picture at
// 0.5 and the closing at 2.
Routine UI_Fishing::WinSequence(std::vector<ItemInfo> rewards) {
    PATCHABLE_ROUTINE(UI_Fishing::WinSequence, rewards);
    btnCancelFishing->SetActive(false);
    if (selfPlayer) selfPlayer->PlayPullRodEndAnim();
    co_await Seconds(0.2);
    if (cameraEffect) cameraEffect->SetActive(true);
    co_await Seconds(0.3);
    winObj->SetActive(true);
    co_await Seconds(1.5);
    PlayerIdle();
    Close();
    Client::ClientFishing& fishing = Clients().CFishing();
    // The answers are bound to the fishing system, not to this window, which is already closed
    // when the player chooses.
    UI_ItemRewardWnd::CreateCatchWnd(rewards, Bind(&fishing, &Client::ClientFishing::SendMsgContinueFishingStart),
                                     Bind(&fishing, &Client::ClientFishing::SendMsgFishingCancel));
}

// The cancel button goes first, so that the player cannot cancel while the result is shown; the
// question whether to go on appears two seconds later.
Routine UI_Fishing::LoseSequence() {
    PATCHABLE_ROUTINE(UI_Fishing::LoseSequence);
    btnCancelFishing->SetActive(false);
    loseObj->SetActive(true);
    PlayerIdle();
    co_await Seconds(2);
    Close();
    Client::ClientFishing& fishing = Clients().CFishing();
    UIMessageMgr::ShowFunctionMessageBox_OKCancel(
        Localize("垂钓失败再接再厉，是否继续？"), Bind(&fishing, &Client::ClientFishing::SendMsgContinueFishingStart),
        Bind(&fishing, &Client::ClientFishing::SendMsgFishingCancel), {}, Localize("继续"), Localize("退出"));
}

void UI_Fishing::PlayerIdle() {
    PATCHABLE(UI_Fishing::PlayerIdle);
    if (!selfPlayer) return;
    if (const Handle<Player> model = selfPlayer->PlayerMode()) model->PlayIdleAnim();
}

void UI_Fishing::OnClickCancel() {
    PATCHABLE(UI_Fishing::OnClickCancel);
    Clients().CFishing().SendMsgFishingCancel();
    Close();
}

void UI_Fishing::OnHideWnd() {
    PATCHABLE(UI_Fishing::OnHideWnd);
    selfPlayer = nullptr;
    // Turns OnUpdate and TurnRod into no-ops while the window is hidden.
    fight.isMoving = false;
    // Needed besides the stop in EndFight, because the cancel button closes the window without
    // passing through there.
    AudioManager::Instance().Stop(AudioChannel::Effect, true);
    beginning.Stop();
    sequence.Stop();
    SetEffectsShown(false);
    OpenedWith::OnHideWnd();
}

void UI_Fishing::OnDestroy() {
    PATCHABLE(UI_Fishing::OnDestroy);
    // The instances go before the assets whose templates they were made from.
    if (cameraEffect) cameraEffect->Destroy();
    if (dialEffect) dialEffect->Destroy();
    cameraEffectAsset.reset();
    dialEffectAsset.reset();
    OpenedWith::OnDestroy();
}

}  // namespace Modules::UI
