/// Group buying: the product, and the cool-downs in seconds.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_groupbuy {
    uint32_t f_ActivityID = 0;
    uint32_t f_ID = 0;
    uint32_t f_RechargeID = 0;
    uint32_t f_InviteCD = 0;
    uint32_t f_JoinCD = 0;
    FIELDS(f_ActivityID, f_ID, f_RechargeID, f_InviteCD, f_JoinCD)
};

class Config_t_activity_groupbuy
    : public Table<Config_t_activity_groupbuy, Item_t_activity_groupbuy, &Item_t_activity_groupbuy::f_ActivityID,
                   &Item_t_activity_groupbuy::f_ID> {};

}  // namespace Common
