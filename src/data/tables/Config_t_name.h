/// The halves from which random role names are put together.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_name {
    int32_t f_key = 0;
    std::string f_name1;
    std::string f_name2;
    std::string f_name3;
    FIELDS(f_key, f_name1, f_name2, f_name3)
};

class Config_t_name : public Table<Config_t_name, Item_t_name, &Item_t_name::f_key> {
public:
    /// The first half of one row and the last half of another, in the player's language; empty when there are no rows.
    std::string GetRandomName() const;
};

}  // namespace Common
