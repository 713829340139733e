/// The messages that create the role and bring it at every login.
#pragma once

#include <optional>

#include "commons/player/PlayerSwitch.h"
#include "commons/player/RoleInfoData.h"
#include "net/Message.h"
#include "types/GuideInfo.h"
#include "types/ItemTypes.h"

namespace Modules::Network {

/// Follows an accepted login whose account has no role yet.
struct GameMsg_S2C_RequireCreateRole : Message<GameMsg_S2C_RequireCreateRole, GameMsgType::MSG_S2C_RequireCreateRole> {
};

struct GameMsg_C2S_CreateRole : Message<GameMsg_C2S_CreateRole, GameMsgType::MSG_C2S_CreateRole> {
    std::string roleName;
    SexType roleSex = SexType::Boy;
    uint8_t deviceType = 0;
    /// The repaint id of each body part.
    OrderedMap<ItemCoustum_2rdType, uint16_t> listItem;
    std::vector<uint8_t> listFaceData;
    FIELDS(roleName, roleSex, deviceType, listItem, listFaceData)
};

struct GameMsg_S2C_CreateRoleFail : Message<GameMsg_S2C_CreateRoleFail, GameMsgType::MSG_S2C_CreateRoleFail> {
    uint32_t msgCode = 0;
    FIELDS(msgCode)
};

/// Every role push has this packet.
struct AttributePacket {
    static constexpr const char* kName = "Attribute";

    Client::RoleInfoData role;
    /// Travels in place of the role's three labels.
    uint32_t packedLabels = 0;

    void Layout(auto& wire) {
        wire(role.ServerTime, role.TimeZone, role.LoginLine, role.RoleID, role.RoleName, role.RoleSex, role.RoleLevel,
             role.RoleExp, role.GoldCount, role.PetCoinCount, role.GemCount, role.PtCount, role.HeadIcon,
             role.HeadFrame, packedLabels, role.Signature, role.RoleClothData, role.RoleFaceData, role.CretaeRoleTime);
    }
};

/// A role push may lack this one.
struct PlayerInfoPacket {
    static constexpr const char* kName = "PlayerInfo";

    PlayerSwitches switches;
    GuideInfo guide;
    uint32_t totalGiftValue = 0;
    uint32_t currentGiftValue = 0;
    uint32_t goldMasterValue = 0;
    FIELDS(switches, guide, totalGiftValue, currentGiftValue, goldMasterValue)
};

/// The role push. Despite its name it also follows every login and line switch.
struct GameMsg_S2C_CreateRoleSuc : Message<GameMsg_S2C_CreateRoleSuc, GameMsgType::MSG_S2C_CreateRoleSuc> {
    OrderedMap<std::string, std::vector<uint8_t>> rolePacketDatas;
    std::string strPayment;
    bool bSwitchLine = false;

    std::optional<ReadBuffer> GetPacketBuffer(const std::string& name) const;

    template <class Packet>
    void AddPacket(const Packet& packet) {
        WriteBuffer buffer(kMaxFrameSize);
        WireWriter{buffer}(packet);
        rolePacketDatas[Packet::kName].assign(buffer.Data().begin(), buffer.Data().end());
    }

    /// The count is one less than the number of packets, and each name comes after its data.
    void Layout(WireReader& wire);
    void Layout(WireWriter& wire) const;
};

}  // namespace Modules::Network
