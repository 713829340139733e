/// The local player's couple: the partner, the anniversary and the love declaration, the confessions that wait for an
/// answer, and the cool-down after a break-up, during which no new couple can be formed.
#pragma once

#include <optional>
#include <vector>

#include "core/module/IClientSystem.h"
#include "features/family/CoupleMessages.h"

namespace Modules::Client {

class ClientFamily final : public IClientSystem {
    REFLECTED(ClientFamily, IClientSystem)

    void RegisterMessage() override;

    bool IsHasCp() const;
    /// The partner; 0 without a couple.
    uint32_t SelfCpRoleId() const;
    bool IsCp(uint32_t roleId) const;
    /// No couple, and the break-up's cool-down still runs.
    bool CoupleIsInCD() const;
    /// The red dot of the confessions that wait.
    void SetCPRedPoint();
    /// Drops the confessions of players on the blacklist.
    void CheckBlackListByLoveMsg();

    void SendCPBreakUp(uint32_t cpId);
    /// Fires `GetCPDataResEventArgs` with that player's couple.
    void SendGetCPData(uint32_t roleId);
    void SendChangeLoveDeclaration(uint32_t cpId, const std::string& strDec);

    std::optional<FamilyCPData> CPData;
    /// Empty until the first confession arrives.
    std::optional<std::vector<FamilyLoveMessageData>> CurrLoveMessageList;
    /// Server seconds until which the cool-down runs.
    uint32_t CoupleCDTime = 0;

private:
    void OnSyncCPData(const Network::GameMsg_S2C_SyncCPData& msg);
    void OnSyncLoveMessage(const Network::GameMsg_S2C_SyncLoveMessage& msg);
    void OnSyncCoupleCDTime(const Network::GameMsg_S2C_SyncCoupleCDTime& msg);
    void OnNotifyCPBreakUp(const Network::GameMsg_S2C_NotifyCPBreakUp& msg);
    void OnSyncLoveDeclaration(const Network::GameMsg_S2C_SyncLoveDeclaration& msg);
    void CPBreakUpRes(const Network::GameMsg_S2C_CPBreakUpRes& msg);
    void GetCPDataRes(const Network::GameMsg_S2C_GetCPDataRes& msg);
    void ChangeLoveDeclarationRes(const Network::GameMsg_S2C_ChangeLoveDeclarationRes& msg);

    FIELDS(CPData, CoupleCDTime)
};

}  // namespace Modules::Client
