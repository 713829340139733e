/*
 * Builds the ridden vehicle under the avatar's model root, names the rider's matching clips and
 * plays the vehicle's own. The state returned by the last CrossFade is kept in m_animState, and
 * CheckAnimSync moves its time to the rider's. A vehicle without a ClipPlayer stays still, as the
 * play and sync calls then do nothing.
 */
#include "character/costume/CharacterVehicle.h"

#include "character/Player.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_equip.h"
#include "engine/animation/ClipPlayer.h"

namespace Modules {
namespace {

constexpr float kSyncToleranceSeconds = 0.01f;

}  // namespace

Handle<Node> CharacterVehicle::OnPutOn(Player& owner) {
    Node& vehicle = Build(owner.ModelRoot());
    m_itemAnim = vehicle.GetComponent<ClipPlayer>();
    if (m_itemAnim) {
        // Playback is left to PlayIdleAnim and PlayMoveAnim, so that m_animState refers to what is
        // running.
        m_itemAnim->autoplay.clear();
        m_itemAnim->Stop();
    }
    return vehicle;
}

void CharacterVehicle::OnPutOff() {
    m_itemAnim = nullptr;
    m_animState = nullptr;
}

std::string CharacterVehicle::GetAnimIdleName() const {
    return Utility::Text::Format(Sex() == SexType::Boy ? "ride_{0}_daiji_b" : "ride_{0}_daiji_g", ItemID());
}

std::string CharacterVehicle::GetAnimMoveName() const {
    if (!EquipConfig().f_CanAction) return GetAnimIdleName();
    return Utility::Text::Format(Sex() == SexType::Boy ? "ride_{0}_zoulu_b" : "ride_{0}_zoulu_g", ItemID());
}

void CharacterVehicle::PlayIdleAnim() {
    if (m_itemAnim) m_animState = m_itemAnim->CrossFade("idle");
}

void CharacterVehicle::PlayMoveAnim() {
    if (!m_itemAnim || !m_itemAnim->HasClip("move")) return PlayIdleAnim();
    m_animState = m_itemAnim->CrossFade("move");
}

void CharacterVehicle::CheckAnimSync() {
    if (!IsPutOn() || !m_animState || !CostumeObj() || !CostumeObj()->IsActiveSelf()) return;

    const std::shared_ptr<ClipState>& rider = Owner()->CurrentAnimState();
    // With the rider at 1.250 s, a vehicle at 1.235 s is set to 1.250, while one at 1.245 s is
    // left alone.
    if (rider && std::abs(m_animState->time - rider->time) > kSyncToleranceSeconds) m_animState->time = rider->time;
}

}  // namespace Modules
