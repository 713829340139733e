/*
 * Runs fishing as a queue of steps, each played on the avatar and on the rod it holds. `Enter`
 * queues the cast and the wait and requests the rod and the clips; `Update` holds the queue back
 * until all of these have reported. After that a step starts when the one before is nearly over,
 * or at once if the queue was cleared. The manual state steers the avatar only by adding steps to
 * this queue.
 */
#include "character/states/FishingStates.h"

#include <span>

#include "character/Player.h"
#include "engine/animation/ClipPlayer.h"

namespace Modules {
namespace {

/// The steps that the fishing states load, in this order.
constexpr std::array kLoadOrder{
    FishingState::Start,
    FishingState::Idle,
    FishingState::PullRod_End,
    FishingState::PullRod_Start,
    FishingState::PullRod_Idle,
    FishingState::PullRod_Idle_Left,
    FishingState::PullRod_Idle_Right,
};

/// The water under the rod; of several, the last in the order of the hierarchy.
Handle<Node> FindLast(Node& node, std::string_view name) {
    // Children are searched from last to first and before the node itself, so the first match
    // found is the last in the hierarchy. Of two children with the name, the second wins.
    const std::vector<Node*> children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Handle<Node> found = FindLast(**child, name)) return found;
    }
    return node.Name() == name ? Handle<Node>(node) : nullptr;
}

/// Seconds before a clip's end at which the next step begins.
constexpr float kStepLead = 0.05f;

}  // namespace

const std::map<FishingState, FishingAnimName>& PlayerFishingState::dicFishingName() {
    using enum FishingState;
    // Each row follows the field order of `FishingAnimName`: the girl's rod, the boy's rod, then
    // the avatar.
    static const std::map<FishingState, FishingAnimName> names{
        {Start, {"diaoyu_qishi_g", "diaoyu_qishi_b", "diaoyu_qishi"}},
        {Idle, {"diaoyu_daiji_g", "diaoyu_daiji_b", "diaoyu_daiji"}},
        {PullRod_End, {"diaoyu_jieshu_g", "diaoyu_jieshu_b", "diaoyu_jieshu"}},
        {PullRod_Start, {"diaoyu_lagan_qishi_g", "diaoyu_lagan_qishi_b", "diaoyu_lagan_qishi"}},
        {PullRod_Idle, {"diaoyu_lagan_daiji_g", "diaoyu_lagan_daiji_b", "diaoyu_lagan_daiji"}},
        {PullRod_Idle_Left, {"diaoyu_lagan_daiji_l_g", "diaoyu_lagan_daiji_l_b", "diaoyu_lagan_daiji_l"}},
        {PullRod_Idle_Right, {"diaoyu_lagan_daiji_r_g", "diaoyu_lagan_daiji_r_b", "diaoyu_lagan_daiji_r"}},
    };
    return names;
}

std::string PlayerFishingState::GetPlayerAnimName(FishingState step) {
    const auto found = dicFishingName().find(step);
    return found == dicFishingName().end() ? std::string() : std::string(found->second.PlayerAnimName);
}

std::string PlayerFishingState::GetFishingRodName(FishingState step) const {
    const auto found = dicFishingName().find(step);
    if (found == dicFishingName().end()) return {};
    const FishingAnimName& names = found->second;
    return std::string(PlayerCtrl->PlayerSex() == SexType::Boy ? names.FishingRodAnimName_Boy
                                                               : names.FishingRodAnimName_Gril);
}

void PlayerFishingState::Enter() {
    PlayerCtrl->RideDownVehicle();
    // Without a point the avatar fishes where it stands.
    if (targetPoint) {
        PlayerCtrl->ModelRoot()->SetPosition(targetPoint->Position());
        PlayerCtrl->ModelRoot()->SetRotation(targetPoint->Rotation());
    }
    m_stateQueue = {FishingState::Start, FishingState::Idle};

    // The automatic state takes 2 steps, `Start` and `Idle`; the manual one takes all 7. A step
    // outside this range must not be queued, as its clip is not requested here.
    const auto steps = std::span(kLoadOrder).first(m_clipCount);
    // One more for the rod, so 3 for the automatic state. The count is set before the first
    // request, so a load that finishes at once cannot bring it to zero early.
    m_pendingLoads = static_cast<int>(steps.size()) + 1;
    // A load that finishes after the state has been left must not count towards a later visit.
    const Action<> onLoaded = DuringVisit([this] { OnLoadFinished(); });
    PlayerCtrl->LoadActionItem(std::string(Str_FishingRodName), onLoaded);
    for (const FishingState step : steps) PlayerCtrl->PrepareAnim(GetPlayerAnimName(step), onLoaded);
}

void PlayerFishingState::OnLoadFinished() {
    if (--m_pendingLoads > 0) return;
    const Handle<Node> rod = PlayerCtrl->CardItemObj();
    // Without a rod the avatar still goes through its steps, and the rod and water are skipped.
    if (!rod) return;
    m_fishingRodAnim = rod->GetComponent<ClipPlayer>();
    m_waterEffectObj = FindLast(*rod, Str_WaterEffectName);
}

void PlayerFishingState::AddFishingState(FishingState step, bool isClear) {
    if (isClear) {
        // `None` makes the next `Update` start the new step without waiting for the present one to
        // end.
        m_currentState = FishingState::None;
        m_stateQueue.clear();
    }
    m_stateQueue.push_back(step);
}

void PlayerFishingState::Update() {
    // Steps added during loading wait in the queue; a clearing one replaces the cast itself.
    if (m_pendingLoads > 0 || m_stateQueue.empty()) return;
    if (m_currentState == FishingState::None || m_stepEnd.IsDue()) PlayNextState();
}

void PlayerFishingState::PlayNextState() {
    m_currentState = m_stateQueue.front();
    m_stateQueue.pop_front();
    m_stepEnd.Start(PlayerCtrl->CharacterCrossAnim(GetPlayerAnimName(m_currentState)), -kStepLead);
    if (m_fishingRodAnim) m_fishingRodAnim->CrossFade(GetFishingRodName(m_currentState));
    // Shown from the first wait on; later steps leave the water as it is.
    if (m_currentState == FishingState::Idle && m_waterEffectObj) m_waterEffectObj->SetActive(true);
}

void PlayerFishingState::Exit() {
    PlayerCtrl->ClearActionCard();
    m_fishingRodAnim = nullptr;
    m_waterEffectObj = nullptr;
    m_stateQueue.clear();
    m_currentState = FishingState::None;
    m_stepEnd.Clear();
}

void PlayerManualFishingState::PlayPullRodStartAnim() {
    // The clearing step goes first; in the other order it would wipe out the one that is to follow
    // it.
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
