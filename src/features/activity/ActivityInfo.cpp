#include "features/activity/ActivityInfo.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "engine/base/Log.h"
#include "features/player/ClientPlayer.h"
#include "features/player/ClientPlayerClock.h"

namespace Modules::Client {

constexpr int32_t kSecondsPerDay = 86400;

int32_t LeftTimeOf(const Item_t_activity& row, uint32_t roleCreated, int32_t now) {
    switch (row.f_LimitType) {
        case EActivityLimitType::eCreatRole:
            return static_cast<int32_t>(roleCreated + row.f_LimitValue * kSecondsPerDay - static_cast<uint32_t>(now));
        case EActivityLimitType::eNo: {
            const auto end = DateTime::TryParse(row.f_EndDate);
            if (!end) {
                Log::Warning("activity {}: its end \"{}\" is not a date", row.f_ID, row.f_EndDate);
                return 0;
            }
            return static_cast<int32_t>(Utility::ConvertTime::Stamp(*end) - now);
        }
        default: return 0;
    }
}

EActivityType ActivityInfo::ActivityType() const {
    PATCHABLE(ActivityInfo::ActivityType);
    return config->f_Type;
}

int32_t ActivityInfo::LeftTime() const {
    PATCHABLE(ActivityInfo::LeftTime);
    const ClientPlayer& player = Clients().CPlayer();
    return LeftTimeOf(*config, player.RoleInfo()->CretaeRoleTime, player.Clock().SavedServerTime());
}

int32_t ActivityInfo::LimitCoverToDay() const {
    PATCHABLE(ActivityInfo::LimitCoverToDay);
    return LeftTime() / kSecondsPerDay;
}

bool ActivityInfo::IsOpen() const {
    PATCHABLE(ActivityInfo::IsOpen);
    return LeftTime() > 0;
}

std::vector<std::string> ActivityInfo::Pics() const {
    PATCHABLE(ActivityInfo::Pics);
    std::vector<std::string> pics;
    for (const std::string_view pic : Split(config->f_Pic, '|')) pics.emplace_back(pic);
    return pics;
}

}  // namespace Modules::Client
