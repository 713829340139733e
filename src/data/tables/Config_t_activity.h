/// The master table of timed activities. The server names the open ones by these ids.
#pragma once

#include "data/Table.h"
#include "types/ActivityTypes.h"

namespace Common {

struct Item_t_activity {
    /// Only ids that fit 8 bits can be opened.
    uint32_t f_ID = 0;
    EActivityType f_Type{};
    std::string f_Name_old;
    /// The name of the window's `UIFlag`.
    std::string f_Flag;
    std::string f_Relation;
    std::string f_Pic;
    std::string f_StartTime;
    std::string f_BeginDate;
    std::string f_EndDate;
    EActivityLimitType f_LimitType{};
    /// Days from the role's creation, where the limit counts from it.
    uint32_t f_LimitValue = 0;
    std::string f_Detail_old;
    uint32_t f_Sort = 0;
    EActivityShowType f_Activitytype{};
    std::string f_Remark;
    std::string f_IconCoordinate;
    std::string f_itemid_list;
    std::string f_str_list_old;
    std::string f_FuncKey;
    /// "HH:mm:ss", or "0" for all day.
    std::string f_DayBeginDate;
    std::string f_DayEndDate;
    FIELDS(f_ID, f_Type, f_Name_old, f_Flag, f_Relation, f_Pic, f_StartTime, f_BeginDate, f_EndDate, f_LimitType,
           f_LimitValue, f_Detail_old, f_Sort, f_Activitytype, f_Remark, f_IconCoordinate, f_itemid_list,
           f_str_list_old, f_FuncKey, f_DayBeginDate, f_DayEndDate)

    std::string f_Name() const { return Localized(f_Name_old); }
    std::string f_Detail() const { return Localized(f_Detail_old); }
    std::string f_str_list() const { return Localized(f_str_list_old); }
};

class Config_t_activity : public KeyedTable<Config_t_activity, &Item_t_activity::f_ID> {
public:
    const Index& AllActivityConfigDic() const { return ConfigDic(); }
};

}  // namespace Common
