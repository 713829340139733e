/// Which activity each activity task belongs to.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_task_activity {
    uint32_t f_TaskId = 0;
    std::string f_StartTime;
    std::string f_EndTime;
    uint32_t f_Type = 0;
    /// 6 is bingo, 12 the battle pass.
    uint32_t f_ActivityId = 0;
    FIELDS(f_TaskId, f_StartTime, f_EndTime, f_Type, f_ActivityId)
};

class Config_t_task_activity : public KeyedTable<Config_t_task_activity, &Item_t_task_activity::f_TaskId> {
public:
    const Index& ActivityTaskConfigDic() const { return ConfigDic(); }
};

}  // namespace Common
