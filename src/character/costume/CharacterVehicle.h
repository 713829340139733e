/// What an avatar rides.
#pragma once

#include "character/costume/RigidCostume.h"

namespace Engine {
class ClipPlayer;
class ClipState;
}  // namespace Engine

namespace Modules {

class CharacterVehicle final : public RigidCostume {
public:
    CharacterVehicle() : RigidCostume(CostumeType::Vehicle) {}

    // The rider's animations.
    std::string GetAnimIdleName() const;
    std::string GetAnimMoveName() const;

    // The vehicle's own.
    void PlayIdleAnim();
    void PlayMoveAnim();
    /// Keeps the vehicle's animation in step with the rider's.
    void CheckAnimSync();

private:
    Handle<Node> OnPutOn(Player& owner) override;
    void OnPutOff() override;

    Handle<ClipPlayer> m_itemAnim;
    std::shared_ptr<ClipState> m_animState;
};

}  // namespace Modules
