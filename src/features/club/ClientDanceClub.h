/// The local player's dance club, as the server last sent it, and the finding of other clubs.
#pragma once

#include <optional>
#include <vector>

#include "core/module/IClientSystem.h"
#include "features/club/DanceClubEvents.h"
#include "features/club/DanceClubMessages.h"
#include "types/ItemInfo.h"

namespace Modules::Client {

class ClientDanceClub final : public IClientSystem {
    REFLECTED(ClientDanceClub, IClientSystem)

    void RegisterMessage() override;

    bool IsJoinDanceClub() const;
    uint32_t CurrMemberCount() const;
    /// The leader, when the club has one.
    std::optional<DanceTroupeMember> LeaderInfo() const;
    /// 0 for a level the table does not have.
    uint32_t GetMemberLimitByLevel(uint32_t level) const;
    /// None for role id 0 and outside a club.
    std::optional<DanceTroupeMember> GetMemberById(uint32_t roleId) const;
    /// The club's own record of the post; none outside a club.
    std::optional<DanceTroupePost> GetPostInfoById(uint32_t postId) const;
    /// Answers with `ShowDanceClubInfoEventArgs`, or a tip when there is no such club.
    void SendSearchDanceTroupe(uint32_t danceTroupeId, Event::SearchClubType type);

    /// None outside a club.
    std::optional<DanceTroupeInfo> DanceClubInfo;

    // ---- The club's lucky draw
    /// The club pet's level; 0 outside a club.
    uint16_t PetLevel() const;
    /// What the draw can give at a pet level, for the local role's sex; its drops from the last to the first.
    std::vector<ItemInfo> GetRewardListByPetLevel(uint32_t level) const;
    /// The first pet level at which the draw can give the item; the number of levels when none can.
    uint16_t GetLuckDrawUnlockById(uint32_t itemId) const;

private:
    void OnSyncDanceTroupeInfo(const Network::GameMsg_S2C_DanceTroupe_SyncInfo& msg);
    void OnNotifyMemberIn(const Network::GameMsg_S2C_DanceTroupe_NotifyMemberIn& msg);
    void OnNotifyMemberOut(const Network::GameMsg_S2C_DanceTroupe_NotifyMemberOut& msg);
    void OnNotifyDismiss(const Network::GameMsg_S2C_DanceTroupe_NotifyDismiss& msg);
    void OnSearchDanceTroupeRes(const Network::GameMsg_S2C_DanceTroupe_SearchTroupeRes& msg);

    Event::SearchClubType currSearchClubType = Event::SearchClubType::None;
    FIELDS(DanceClubInfo, currSearchClubType)
};

}  // namespace Modules::Client
