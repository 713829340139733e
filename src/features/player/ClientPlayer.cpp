#include "features/player/ClientPlayer.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/scene/Time.h"

namespace Modules::Client {

REFLECT(ClientPlayer);
CLIENT_SYSTEM(ClientPlayer, CPlayer);

Found<RoleInfoData> ClientPlayer::RoleInfo() const {
    PATCHABLE(ClientPlayer::RoleInfo);
    return m_RoleInfo.get();
}

void ClientPlayer::SetRoleInfo(const RoleInfoData& role) {
    PATCHABLE(ClientPlayer::SetRoleInfo, role);
    m_RoleInfo = std::make_shared<RoleInfoData>(role);
    NowLevel = role.RoleLevel;
    set_SavedServerTime(m_RoleInfo->ServerTime);
}

bool ClientPlayer::IsSelf(uint32_t roleID) const {
    PATCHABLE(ClientPlayer::IsSelf, roleID);
    return m_RoleInfo && m_RoleInfo->RoleID == roleID;
}

int32_t ClientPlayer::SavedServerTime() const {
    PATCHABLE(ClientPlayer::SavedServerTime);
    if (!m_RoleInfo) return 0;
    return m_RoleInfo->ServerTime + static_cast<int32_t>(Time::RealNow() - m_TimeSinceStartup);
}

void ClientPlayer::set_SavedServerTime(int32_t seconds) {
    PATCHABLE(ClientPlayer::set_SavedServerTime, seconds);
    if (!m_RoleInfo) return;
    m_RoleInfo->ServerTime = seconds;
    m_TimeSinceStartup = Time::RealNow();
}

DateTime ClientPlayer::CurDtServerTime() const {
    PATCHABLE(ClientPlayer::CurDtServerTime);
    return Utility::ConvertTime::ConvertIntDateTime(SavedServerTime());
}

uint32_t ClientPlayer::LevelRoadHideTime() const {
    PATCHABLE(ClientPlayer::LevelRoadHideTime);
    return LevelRoadGotTime + Config_t_popular_config::Instance()->First().f_LevelRoadHideTime;
}

}  // namespace Modules::Client
