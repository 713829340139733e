/// Questionnaires. A row's position says what triggers it.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_questionnaire {
    uint32_t f_ID = 0;
    std::string f_MaleReward;
    std::string f_FemaleReward;
    std::string f_Url;
    /// Minutes from the role's creation.
    uint32_t f_StartTime = 0;
    uint32_t f_EndTime = 0;
    FIELDS(f_ID, f_MaleReward, f_FemaleReward, f_Url, f_StartTime, f_EndTime)
};

class Config_t_activity_questionnaire : public Table<Config_t_activity_questionnaire, Item_t_activity_questionnaire,
                                                     &Item_t_activity_questionnaire::f_ID> {};

}  // namespace Common
