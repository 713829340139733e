/// Another player's record as it was fetched, shared by the cache and the windows that show it.
#pragma once

#include <memory>

#include "commons/player/PlayerInfo.h"

namespace Modules::Client {

class ClientPlayerData {
public:
    static std::shared_ptr<ClientPlayerData> Create(const PlayerInfo& record, int32_t time);

    const PlayerBaseInfo& BaseInfo() const;
    uint32_t RoleID() const;
    SexType Sex() const;
    uint8_t VipLevel() const;
    uint16_t Level() const;
    uint32_t Exp() const;
    uint32_t HeadFrame() const;
    uint8_t HeadIcon() const;
    const std::string& Name() const;
    uint8_t NameColor() const;
    uint32_t AnimCardID() const;
    uint8_t Background() const;
    const std::string& Signature() const;
    const std::vector<VisitorInfo>& VisitorList() const;
    const std::vector<uint32_t>& PutonCostumeList() const;
    const std::vector<uint16_t>& DefaultCostumeList() const;
    const std::vector<uint8_t>& FaceData() const;
    uint32_t DanceClubId() const;
    const std::string& DanceClubName() const;
    uint32_t RewardValue() const;
    uint32_t CpRoleId() const;
    uint8_t CarryPetID() const;
    uint8_t CarryPetStar() const;
    /// The three mood labels.
    const std::vector<uint32_t>& LabelGroup() const;
    void set_Exp(uint32_t exp);

    /// Server seconds at which the record arrived.
    int32_t InitTime = 0;

private:
    PlayerInfo playerInfo;
    std::vector<uint32_t> labelGroupList;
    FIELDS(playerInfo, labelGroupList, InitTime)
};

}  // namespace Modules::Client
