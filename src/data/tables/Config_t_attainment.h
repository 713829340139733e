/// The achievements.
#pragma once

#include "data/Table.h"
#include "types/AttainmentTypes.h"

namespace Common {

// Describes an achievement's goal, rewards and texts, and lets callers list the types and events
// that occur in the table. The members ending in _old hold raw cells, which the methods of the
// same name without that ending pass through Localized on each call. Rows are keyed by
// f_AchieveID.
struct Item_t_attainment {
    uint16_t f_AchieveID = 0;
    EAttainmentType f_AchieveType{};
    std::string f_TypeExplain_old;
    std::string f_AchieveName_old;
    std::string f_AchieveDescribe_old;
    /// Achievements of one event share a counter.
    EAttainmentEvent f_AchieveEvent{};
    uint8_t f_EventOrder = 0;
    /// The icon.
    std::string f_EventRes;
    uint32_t f_Value = 0;
    uint32_t f_PointReward = 0;
    uint16_t f_TitleID = 0;
    std::string f_MaleReward;
    std::string f_FemaleReward;
    FIELDS(f_AchieveID, f_AchieveType, f_TypeExplain_old, f_AchieveName_old, f_AchieveDescribe_old, f_AchieveEvent,
           f_EventOrder, f_EventRes, f_Value, f_PointReward, f_TitleID, f_MaleReward, f_FemaleReward)

    std::string f_TypeExplain() const { return Localized(f_TypeExplain_old); }
    std::string f_AchieveName() const { return Localized(f_AchieveName_old); }
    std::string f_AchieveDescribe() const { return Localized(f_AchieveDescribe_old); }
};

class Config_t_attainment : public KeyedTable<Config_t_attainment, &Item_t_attainment::f_AchieveID> {
public:
    // Collected again on every call and returned by value, so a caller may change its copy freely.
    std::vector<EAttainmentType> AllAttainmentType() const { return ConfigDic().Distinct(&Row::f_AchieveType); }
    // An enum value that no row uses is missing from the result.
    std::vector<EAttainmentEvent> AllAttainmentEvent() const { return ConfigDic().Distinct(&Row::f_AchieveEvent); }
};

}  // namespace Common
