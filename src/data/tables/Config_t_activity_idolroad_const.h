/// The battle pass: prices of levels and of task refreshes.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_idolroad_const {
    uint32_t f_ActivityID = 0;
    uint32_t f_ID = 0;
    uint32_t f_OneExpToGem = 0;
    // A text, while `f_OneExpToGem` is a number, so only this price has to be parsed by its user.
    std::string f_RefreshPirce;
    uint8_t f_CurrencyType = 0;
    uint8_t f_TaskCount = 0;
    uint32_t f_ExpCoefficient = 0;
    std::string f_ShowBoy;
    std::string f_ShowGril;
    FIELDS(f_ActivityID, f_ID, f_OneExpToGem, f_RefreshPirce, f_CurrencyType, f_TaskCount, f_ExpCoefficient, f_ShowBoy,
           f_ShowGril)
};

// The key leaves out `f_ID`: the activity alone finds the row, and these values hold for the whole
// activity.
class Config_t_activity_idolroad_const : public Table<Config_t_activity_idolroad_const, Item_t_activity_idolroad_const,
                                                      &Item_t_activity_idolroad_const::f_ActivityID> {};

}  // namespace Common
