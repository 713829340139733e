/// The supplies that can be bought on a journey.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_yacht_supply {
    uint8_t f_SupplyID = 0;
    /// The currency.
    uint32_t f_SupplyType = 0;
    uint32_t f_SupplyCost = 0;
    FIELDS(f_SupplyID, f_SupplyType, f_SupplyCost)
};

class Config_t_yacht_supply : public KeyedTable<Config_t_yacht_supply, &Item_t_yacht_supply::f_SupplyID> {};

}  // namespace Common
