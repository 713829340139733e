/// The rewards behind gift codes, by the id that the server answers with.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_gift_code_exchange {
    uint16_t f_TID = 0;
    std::string f_MaleReward;
    std::string f_FemaleReward;
    std::string f_name_old;
    FIELDS(f_TID, f_MaleReward, f_FemaleReward, f_name_old)

    std::string f_name() const { return Localized(f_name_old); }
};

class Config_t_gift_code_exchange : public KeyedTable<Config_t_gift_code_exchange, &Item_t_gift_code_exchange::f_TID> {
};

}  // namespace Common
