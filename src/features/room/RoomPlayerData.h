/// A player as a seat's model preview shows them.
#pragma once

#include "character/PlayerData.h"
#include "engine/reflect/Fields.h"

namespace Common {

// Carries one player's details as plain serialised fields and hands the part that shapes the body
// to the character code as a `PlayerData`.
struct RoomPlayerData {
    Modules::PlayerData GetPlayerData() const {
        // `putonCloths` is not named, so it keeps its default: this record knows no clothes beyond
        // the default costumes.
        return {.sex = sex, .defaultCloths = defaultCostumes, .defaultFacialValues = facialValues};
    }

    uint32_t roleID = 0;
    std::string roleName;
    uint32_t FrameID = 0;
    uint8_t HeadIcon = 0;
    SexType sex = SexType::Boy;
    uint16_t roleLevel = 0;
    std::vector<uint8_t> facialValues;
    std::vector<uint16_t> defaultCostumes;
    Vec3 playerPos{};
    FIELDS(roleID, roleName, FrameID, HeadIcon, sex, roleLevel, facialValues, defaultCostumes, playerPos)
};

}  // namespace Common
