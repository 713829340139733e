/// Inviting friends: the levels that count, and the rewards by number of invitees.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_invitefriend {
    uint32_t f_ActivityID = 0;
    // The three levels are 16 bits wide and go up to 65535. An empty cell gives level 0.
    uint16_t f_MaxWriteCodeLV = 0;
    uint16_t f_GetCodeLV = 0;
    uint16_t f_ProcessLV = 0;
    // A text and not a count, so it needs parsing. Men and women have separate numbers as well as
    // separate rewards; a change to one side does not reach the other.
    std::string f_MaleProcessNumber;
    std::string f_MaleProcessRewrads;
    std::string f_FemaleProcessNumber;
    std::string f_FemaleProcessRewrads;
    FIELDS(f_ActivityID, f_MaxWriteCodeLV, f_GetCodeLV, f_ProcessLV, f_MaleProcessNumber, f_MaleProcessRewrads,
           f_FemaleProcessNumber, f_FemaleProcessRewrads)
};

// Keyed by the activity alone, so all its reward steps must fit into the text columns of one row.
class Config_t_activity_invitefriend : public Table<Config_t_activity_invitefriend, Item_t_activity_invitefriend,
                                                    &Item_t_activity_invitefriend::f_ActivityID> {};

}  // namespace Common
