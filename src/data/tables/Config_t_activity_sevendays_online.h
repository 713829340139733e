/// The seven-day event's rewards for seconds spent online.
#pragma once

#include "data/Table.h"

namespace Common {

// Pairs a number of online seconds with male and female reward texts; rows are keyed by
// f_RewardID, so finding a reward by time means comparing f_OnlineTime.
struct Item_t_activity_sevendays_online {
    uint32_t f_RewardID = 0;
    uint32_t f_OnlineTime = 0;
    std::string f_MaleOnlineRewards;
    std::string f_FemaleOnlineRewards;
    FIELDS(f_RewardID, f_OnlineTime, f_MaleOnlineRewards, f_FemaleOnlineRewards)
};

class Config_t_activity_sevendays_online
    : public Table<Config_t_activity_sevendays_online, Item_t_activity_sevendays_online,
                   &Item_t_activity_sevendays_online::f_RewardID> {};

}  // namespace Common
