/// The angel box: a purchase that takes part in a draw for a shared pool.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_angelbox {
    uint32_t f_ActivityID = 0;
    std::string f_CodeRewardGradient;
    std::string f_Winners;
    std::string f_BisectionRatio;
    // An empty cell leaves 0, so a row cannot tell "not filled in" from a written 0. The same
    // holds for the other numbers here.
    uint32_t f_PurchaseLimitCount = 0;
    uint32_t f_RechargeID = 0;
    uint32_t f_BaseGemCount = 0;
    uint32_t f_PourIntoGemCount = 0;
    std::string f_Reward;
    // The text as stored. For display use `f_Dic()`, which passes it to `Localized` on each call
    // and keeps no result.
    std::string f_Dic_old;
    std::string f_MRewardShow;
    std::string f_FRewardShow;
    std::string f_pool;
    FIELDS(f_ActivityID, f_CodeRewardGradient, f_Winners, f_BisectionRatio, f_PurchaseLimitCount, f_RechargeID,
           f_BaseGemCount, f_PourIntoGemCount, f_Reward, f_Dic_old, f_MRewardShow, f_FRewardShow, f_pool)

    std::string f_Dic() const { return Localized(f_Dic_old); }
};

// Keyed by the activity alone, so one row has to carry everything about an activity's draw.
class Config_t_activity_angelbox
    : public Table<Config_t_activity_angelbox, Item_t_activity_angelbox, &Item_t_activity_angelbox::f_ActivityID> {};

}  // namespace Common
