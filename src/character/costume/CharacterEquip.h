/// An accessory: a hat, wings, a ring, something in the hand. Its slot decides the bone on which it hangs.
#pragma once

#include "character/costume/RigidCostume.h"

namespace Modules {

class CharacterEquip final : public RigidCostume {
public:
    CharacterEquip() : RigidCostume(CostumeType::Equip) {}

    /// The whole accessory counts as an effect.
    void ChangeCostumesEffectState() override;

private:
    Handle<Node> OnPutOn(Player& owner) override;
};

}  // namespace Modules
