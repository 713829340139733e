/// The times of day at which tool chests appear in the club scene.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_yacht_toolchest_refresh {
    uint32_t f_ID = 0;
    std::string f_RefreshStartTime;
    std::string f_RefreshEndTime;
    uint32_t f_RefreshPointNum = 0;
    uint32_t f_RegulationCoefficient = 0;
    uint32_t f_RefreshProbability = 0;
    uint32_t f_RefreshInterval = 0;
    FIELDS(f_ID, f_RefreshStartTime, f_RefreshEndTime, f_RefreshPointNum, f_RegulationCoefficient, f_RefreshProbability,
           f_RefreshInterval)
};

class Config_t_yacht_toolchest_refresh : public Table<Config_t_yacht_toolchest_refresh, Item_t_yacht_toolchest_refresh,
                                                      &Item_t_yacht_toolchest_refresh::f_ID> {};

}  // namespace Common
