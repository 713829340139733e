/// The client's copy of the local player's role. A new one is made at every login.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/reflect/Fields.h"
#include "types/SexType.h"

namespace Modules::Network::Util {
class ReadBuffer;
}

namespace Modules::Client {

struct RoleInfoData {
    /// Reads the role push's attribute packet, and gives its time zone to the time utilities.
    void SerializeAttr(Network::Util::ReadBuffer& packet);
    void SetLabelGroup(uint32_t packedLabels);

    /// Server seconds at the last synchronisation.
    int32_t ServerTime = 0;
    /// Seconds.
    int32_t TimeZone = 8;
    int32_t LoginLine = 0;
    uint32_t RoleID = 0;
    std::string RoleName;
    SexType RoleSex = SexType::Boy;
    uint16_t RoleLevel = 0;
    uint32_t RoleExp = 0;
    int32_t GoldCount = 0;
    uint32_t PetCoinCount = 0;
    uint32_t GemCount = 0;
    uint32_t PtCount = 0;
    uint8_t HeadIcon = 1;
    uint32_t HeadFrame = 0;
    /// The three mood labels.
    std::vector<uint32_t> LabelGroup;
    std::string Signature;
    /// The repaint ids of the body parts.
    std::vector<uint16_t> RoleClothData;
    std::vector<uint8_t> RoleFaceData;
    /// Server seconds.
    uint32_t CretaeRoleTime = 0;
    FIELDS(ServerTime, TimeZone, LoginLine, RoleID, RoleName, RoleSex, RoleLevel, RoleExp, GoldCount, PetCoinCount,
           GemCount, PtCount, HeadIcon, HeadFrame, LabelGroup, Signature, RoleClothData, RoleFaceData, CretaeRoleTime)
};

}  // namespace Modules::Client
