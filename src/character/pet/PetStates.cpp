/*
 * Holds the behaviour behind a pet's states, each of which drives the pet through its clip methods
 * and, where it moves, its model. The states that follow or stand in for a player share a pastime,
 * which alternates between a wait and one show of the skill and has to be ended before the pet
 * runs. A state sets itself up on entering and lets go of its targets on leaving, so that it can
 * serve again.
 */
#include "character/pet/PetStates.h"

#include <cmath>

#include "character/Player.h"
#include "character/pet/Pet.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Time.h"

namespace Modules {
namespace {

/// Seconds before its end at which the skill's clip gives way.
constexpr float kSkillLead = 0.01f;

/// How much further from the target than its place a pet may be.
constexpr float kFollowSlack = 1;
constexpr float kFollowSpeed = 2;
constexpr int kFramesBetweenPaths = 5;
constexpr float kFollowAcceleration = 40;
constexpr float kShareOfTargetSpeed = 0.95f;
constexpr float kSpeedWithoutTargetAgent = 3;

constexpr float kMinDecisionWait = 3;
constexpr float kMaxDecisionWait = 8;
constexpr float kWanderRadius = 8;
constexpr float kWanderSpeed = 0.5f;
constexpr float kWanderArrival = 0.1f;

}  // namespace

void PetPastime::Begin(Pet& pet) {
    pet.PlayIdleAnim();
    m_actionEnd.Clear();
    // The integer range leaves out its upper end, hence the 1: waits of 10 and 19 give a whole
    // number of seconds from 10 to 19.
    m_untilAction = static_cast<float>(Random::Shared().Range(m_minWait, m_maxWait + 1));
}

void PetPastime::End() {
    m_untilAction.reset();
    m_actionEnd.Clear();
}

void PetPastime::Update(Pet& pet) {
    if (m_actionEnd.IsDue()) return Begin(pet);
    if (!m_untilAction) return;
    *m_untilAction -= Time::Delta();
    if (*m_untilAction > 0) return;
    // An empty countdown marks the show as running; left at 0 or below, it would start the clip
    // again on the next frame.
    m_untilAction.reset();
    m_actionEnd.Start(pet.PlaySkillAnim(), -kSkillLead);
}

void PetIdleState::Enter() {
    PetCtrl->PlayIdleAnim();
}

void PetSkillState::Enter() {
    m_actionEnd.Start(PetCtrl->PlaySkillAnim(), -kSkillLead);
}

void PetSkillState::Update() {
    if (m_actionEnd.IsDue()) PetCtrl->ChangeIdleState();
}

// ---- Following

void PetFollowState::Enter() {
    m_pastime.Begin(*PetCtrl);
    m_playerAgent = followTarget ? followTarget->GetComponent<NavAgent>() : nullptr;
    m_petAgent = PetCtrl->ModelRoot()->GetOrAddComponent<NavAgent>();
    m_petAgent->speed = kFollowSpeed;
    m_petAgent->acceleration = kFollowAcceleration;
    m_petAgent->SetEnabled(false);
    if (m_playerAgent) m_petAgent->agentTypeId = m_playerAgent->agentTypeId;
}

// While the pet walks, the pastime has been ended and its update does nothing. When steering
// reports that the walk is over, the pastime begins again, which also brings back the idle clip.
void PetFollowState::Update() {
    if (followTarget) KeepUp();
    if (m_walk.Steer()) {
        m_walk.End();
        m_pastime.Begin(*PetCtrl);
    }
    m_pastime.Update(*PetCtrl);
}

void PetFollowState::KeepUp() {
    const Vec3 carryPos = getCarryPos();
    const float distance = glm::distance(PetCtrl->ModelRoot()->Position(), followTarget->Position());
    // The count rises only in frames where the pet is too far away, since the distance is tested
    // first. With a carry position of length 2, the pet may be 3 away; beyond that, four frames
    // are let pass and the fifth sets a new destination, which spares a path search on every
    // frame.
    if (distance <= glm::length(carryPos) + kFollowSlack || ++m_resetPointCount < kFramesBetweenPaths) return;
    m_resetPointCount = 0;
    BeginMove(followTarget->ToWorld(carryPos));
}

void PetFollowState::BeginMove(const Vec3& followPos) {
    // A walk under way only gets a new destination, so the run clip does not start over each time
    // the target moves on. The speed is likewise read once per walk: a player's agent at speed 4
    // gives the pet 3.8.
    if (!m_walk.IsUnderWay()) {
        PetCtrl->PlayMoveAnim();
        m_walk.Begin(m_petAgent);
        m_walk.SetSpeed(m_playerAgent ? kShareOfTargetSpeed * m_playerAgent->speed : kSpeedWithoutTargetAgent);
    }
    m_walk.HeadFor(followPos);
    // Otherwise a show that came due on the way would replace the run clip.
    m_pastime.End();
}

void PetFollowState::Exit() {
    m_walk.End();
    if (m_petAgent) m_petAgent->SetEnabled(false);
    m_pastime.End();
    followTarget = nullptr;
    getCarryPos = nullptr;
    m_petAgent = nullptr;
    m_playerAgent = nullptr;
}

// ---- Standing in

void PetAvatarState::Enter() {
    // Makes the check that follows see a change, so that a pet standing in for a player who is
    // already running runs at once.
    m_playerState = PlayerStateType::None;
    CheckPlayerState();
}

void PetAvatarState::Exit() {
    m_pastime.End();
    PlayerCtrl = nullptr;
}

void PetAvatarState::Update() {
    CheckPlayerState();
    m_pastime.Update(*PetCtrl);
}

void PetAvatarState::CheckPlayerState() {
    if (!PlayerCtrl || PlayerCtrl->CurrentStateType() == m_playerState) return;
    m_playerState = PlayerCtrl->CurrentStateType();
    if (m_playerState == PlayerStateType::Idle) return m_pastime.Begin(*PetCtrl);
    // Other player states are remembered but leave the pet's clip and pastime as they were; the
    // next change to idle or moving takes effect again.
    if (m_playerState != PlayerStateType::Move) return;
    m_pastime.End();
    PetCtrl->PlayMoveAnim();
}

// ---- Working

Vec3 PetWorkState::GetRandomPos(float radius) {
    // The square root spreads the points evenly over the disc instead of crowding them at the
    // middle. A quarter of the area lies within half the radius, and a draw of 0.25 with radius 8
    // indeed gives a distance of 4.
    const float distance = radius * std::sqrt(Random::Shared().Value());
    return AngleAxis(Random::Shared().Range(0.0f, 360.0f), kUp) * kForward * distance;
}

void PetWorkState::Enter() {
    // The first tick takes this below 0, so the pet decides what to do right away.
    m_untilDecision = 0;
    PlayIdle();
}

void PetWorkState::Exit() {
    Root = nullptr;
    m_actionEnd.Clear();
}

void PetWorkState::Update() {
    m_untilDecision -= Time::Delta();
    if (m_untilDecision < 0) {
        m_untilDecision = Random::Shared().Range(kMinDecisionWait, kMaxDecisionWait);
        // The countdown runs on during walks and shows, and a decision that falls due then only
        // draws the next wait.
        if (m_workType == WorkType::Idle) RandomWorkType();
    }
    if (m_workType == WorkType::Action && m_actionEnd.IsDue()) PlayIdle();
    if (m_workType == WorkType::Move) Wander();
}

void PetWorkState::PlayIdle() {
    m_workType = WorkType::Idle;
    PetCtrl->PlayIdleAnim();
}

void PetWorkState::RandomWorkType() {
    // Repeated entries are the odds: two in five to walk, two in five to show the skill, one in
    // five to go on standing until the next decision.
    constexpr std::array kDraws{WorkType::Move, WorkType::Move, WorkType::Action, WorkType::Action, WorkType::Idle};
    m_workType = kDraws[Random::Shared().Range(0, static_cast<int>(kDraws.size()))];
    if (m_workType == WorkType::Action) return m_actionEnd.Start(PetCtrl->PlaySkillAnim(), -kSkillLead);
    if (m_workType != WorkType::Move) return;
    m_targetPos = Root->ToWorld(GetRandomPos(kWanderRadius));
    PetCtrl->PlayMoveAnim();
}

void PetWorkState::Wander() {
    Node& model = *PetCtrl->ModelRoot();
    // Moves in a straight line without a navigation agent. At half a unit a second, a walk of 4
    // units takes about 8 seconds, and only arrival ends it.
    model.SetPosition(MoveTowards(model.Position(), m_targetPos, kWanderSpeed * Time::Delta()));
    TurnTowards(model, m_targetPos);
    if (glm::distance(model.Position(), m_targetPos) < kWanderArrival) PlayIdle();
}

}  // namespace Modules
