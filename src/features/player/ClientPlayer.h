/// The local player: the role, the server's clock and the progress on the level road.
#pragma once

#include <memory>

#include "core/DateTime.h"
#include "core/module/IClientSystem.h"
#include "data/Found.h"
#include "features/player/RoleInfoData.h"

namespace Modules::Client {

// TODO(player): the login sequence, the pushes and the requests.
class ClientPlayer final : public IClientSystem {
    REFLECTED(ClientPlayer, IClientSystem)

    /// Nothing before the first login. The next login replaces it, so do not keep it.
    Found<RoleInfoData> RoleInfo() const;
    /// Takes the role that a login brings, and sets the server's clock by it.
    void SetRoleInfo(const RoleInfoData& role);
    bool IsSelf(uint32_t roleID) const;

    /// Server seconds, running on from the last synchronisation; 0 before the first login.
    int32_t SavedServerTime() const;
    void set_SavedServerTime(int32_t seconds);
    DateTime CurDtServerTime() const;

    /// Server seconds at which a finished level road hides.
    uint32_t LevelRoadHideTime() const;

    /// The role's level at the login, or after the last level push.
    uint16_t NowLevel = 0;
    /// The levels up to which the rewards of the free and the paid track have been taken.
    uint16_t GotLVBasicReward = 0;
    uint16_t GotLVAdvanceReward = 0;
    /// The paid track has been bought.
    bool IsLvRecharege = false;
    /// Server seconds of the last reward.
    uint32_t LevelRoadGotTime = 0;
    bool IsShowLevelRoadTime = false;
    FIELDS(NowLevel, GotLVBasicReward, GotLVAdvanceReward, IsLvRecharege, LevelRoadGotTime, IsShowLevelRoadTime)

private:
    std::shared_ptr<RoleInfoData> m_RoleInfo;
    /// Real seconds since start-up when the server's time was last stored.
    double m_TimeSinceStartup = 0;
};

}  // namespace Modules::Client
