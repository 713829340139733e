#include "character/states/FishingStates.h"

#include "character/Player.h"
#include "engine/animation/ClipPlayer.h"

namespace Modules {
namespace {

/// The avatar's clips, by `FishingState`.
constexpr std::array kFishingAnimNames{
    "",
    "diaoyu_qishi",
    "diaoyu_daiji",
    "diaoyu_jieshu",
    "diaoyu_lagan_qishi",
    "diaoyu_lagan_daiji",
    "diaoyu_lagan_daiji_l",
    "diaoyu_lagan_daiji_r",
};

/// Seconds before a clip's end at which the next step begins.
constexpr float kStepLead = 0.05f;

}  // namespace

std::string PlayerFishingState::GetPlayerAnimName(FishingState step) {
    return kFishingAnimNames.at(static_cast<size_t>(step));
}

std::string PlayerFishingState::GetFishingRodName(FishingState step) const {
    if (step == FishingState::None) return {};
    return GetPlayerAnimName(step) + BySex(PlayerCtrl->PlayerSex(), "_b", "_g");
}

void PlayerFishingState::Enter() {
    PlayerCtrl->RideDownVehicle();
    if (targetPoint) {
        PlayerCtrl->ModelRoot()->SetPosition(targetPoint->Position());
        PlayerCtrl->ModelRoot()->SetRotation(targetPoint->Rotation());
    }
    m_stateQueue = {FishingState::Start, FishingState::Idle};

    const int clipCount = static_cast<int>(m_lastStep);
    m_pendingLoads = clipCount + 1;
    const Action<> onLoaded = DuringVisit([this] { OnLoadFinished(); });
    PlayerCtrl->LoadActionItem(std::string(Str_FishingRodName), onLoaded);
    for (int step = 1; step <= clipCount; ++step) PlayerCtrl->PrepareAnim(kFishingAnimNames[step], onLoaded);
}

void PlayerFishingState::OnLoadFinished() {
    if (--m_pendingLoads > 0) return;
    const Handle<Node> rod = PlayerCtrl->CardItemObj();
    if (!rod) return;
    m_fishingRodAnim = rod->GetComponent<ClipPlayer>();
    m_waterEffectObj = rod->FindDescendant(Str_WaterEffectName);
}

void PlayerFishingState::AddFishingState(FishingState step, bool isClear) {
    if (isClear) {
        m_currentState = FishingState::None;
        m_stateQueue.clear();
    }
    m_stateQueue.push_back(step);
}

void PlayerFishingState::Update() {
    if (m_pendingLoads > 0 || m_stateQueue.empty()) return;
    if (m_currentState == FishingState::None || m_stepEnd.IsDue()) PlayNextState();
}

void PlayerFishingState::PlayNextState() {
    m_currentState = m_stateQueue.front();
    m_stateQueue.pop_front();
    m_stepEnd.Start(PlayerCtrl->CharacterCrossAnim(GetPlayerAnimName(m_currentState)), -kStepLead);
    if (m_fishingRodAnim) m_fishingRodAnim->CrossFade(GetFishingRodName(m_currentState));
    if (m_currentState == FishingState::Idle && m_waterEffectObj) m_waterEffectObj->SetActive(true);
}

void PlayerFishingState::Exit() {
    PlayerCtrl->ClearActionCard();
    m_stateQueue.clear();
    m_currentState = FishingState::None;
}

void PlayerManualFishingState::PlayPullRodStartAnim() {
    AddFishingState(FishingState::PullRod_Start, true);
    AddFishingState(FishingState::PullRod_Idle, false);
}

void PlayerManualFishingState::PlayPullRodEndAnim() {
    AddFishingState(FishingState::PullRod_End, true);
}

void PlayerManualFishingState::PlayLeftOrRightPullRodAnim(bool isLeft) {
    AddFishingState(isLeft ? FishingState::PullRod_Idle_Left : FishingState::PullRod_Idle_Right, true);
}

}  // namespace Modules
