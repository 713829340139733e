/// The client's records of friends, applicants and players found by a search. Each wraps the record that its message
/// decoded, uncopied; windows, cells and events share them, so a record stays whole while anybody holds it, also after
/// it has left the friend system's lists.
#pragma once

#include <memory>

#include "features/friend/FriendMessages.h"

namespace Modules::Client {

class ClientFriendData {
public:
    explicit ClientFriendData(Network::FriendInfoPtr info);

    uint32_t RoleID() const;
    SexType Sex() const;
    uint8_t VipLevel() const;
    uint16_t Level() const;
    uint8_t HeadPhoto() const;
    uint32_t HeadFrame() const;
    const std::string& Name() const;
    uint8_t NameColor() const;
    EFriendState State() const;
    bool IsOnline() const;
    uint32_t OffLineTime() const;
    uint32_t JoinTime() const;
    /// Whether gold has not yet gone to this friend since `todayTime`, the server second at which today began.
    bool CanSendGold(int32_t todayTime) const;
    void SetSendGoldTime(int32_t time);
    void UpdateState(EFriendState state, uint32_t time);
    /// Blank when nothing is wrapped.
    PlayerBaseInfo GetBaseInfo() const;

private:
    Network::FriendInfoPtr friendInfo;
    FIELDS(friendInfo)
};

using FriendDataPtr = std::shared_ptr<ClientFriendData>;

/// A player found by name, id or nearness, with where they are.
class ClientSearchPlayerData {
public:
    ClientSearchPlayerData(Network::PlayerInfoPtr player, std::shared_ptr<CRoleGPSPosition> where);

    uint32_t RoleID() const;
    SexType Sex() const;
    uint8_t VipLevel() const;
    uint16_t Level() const;
    uint8_t HeadPhoto() const;
    uint32_t HeadFrame() const;
    const std::string& Name() const;
    uint8_t NameColor() const;
    float Longitude() const;
    float Dimension() const;

private:
    Network::PlayerInfoPtr baseInfo;
    std::shared_ptr<CRoleGPSPosition> position;
    FIELDS(baseInfo, position)
};

using SearchPlayerPtr = std::shared_ptr<ClientSearchPlayerData>;

}  // namespace Modules::Client
