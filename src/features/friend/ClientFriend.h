/// The local player's blacklist. Putting a player on it or taking one off is confirmed first, and follows the server.
#pragma once

#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/friend/BlacklistMessages.h"

namespace Modules::Client {

class ClientFriend final : public IClientSystem {
    REFLECTED(ClientFriend, IClientSystem)

    void RegisterMessage() override;

    bool IsInBlackList(uint32_t roleId) const;
    void GetBlackList(std::vector<PlayerBaseInfo>& list) const;
    /// Asks the player first. A full list, or a player on it already, sends nothing.
    void AddInBlackList(uint32_t roleId, const std::string& roleName);
    void RemoveBlackList(uint32_t roleId);

    /// How many the blacklist holds at most.
    int MaxBlackListCount = 0;

private:
    void SendMsgAddBlacklist();
    void SendRemoveBlacklist();
    void OnPushMsgSyncBlacklist(const Network::GameMsg_S2C_SyncBlacklist& msg);
    void OnPushMsgNotifyAddBlacklist(const Network::GameMsg_S2C_NotifyAddBlacklist& msg);
    void OnAddBlacklistRes(const Network::GameMsg_S2C_AddBlacklistRes& msg);
    void OnRemoveBlacklistRes(const Network::GameMsg_S2C_RemoveBlacklistRes& msg);

    OrderedMap<uint32_t, PlayerBaseInfo> dicBlackList;
    uint32_t tempBlackRoleId = 0;
    FIELDS(MaxBlackListCount, tempBlackRoleId)
};

}  // namespace Modules::Client
