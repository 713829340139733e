/// What an avatar is built from.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "types/SexType.h"

namespace Modules {

struct PlayerData {
    SexType sex = SexType::Boy;
    /// The body parts, as ids of `Config_t_character_repaint`.
    std::vector<uint16_t> defaultCloths;
    /// The items that are worn over them.
    std::vector<uint32_t> putonCloths;
    /// From 0 to 100, for the face groups from 1 on.
    std::vector<uint8_t> defaultFacialValues;
    Handle<Node> parent;
    bool loadVehicle = true;
};

}  // namespace Modules
