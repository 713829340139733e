/// The clips from which show dances are put together.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

// A clip with its price, which `PriceInfo` parses from `f_Price` alone: a row with `f_Free` set
// can still yield a price, so callers must look at both.
struct Item_t_party_show_card {
    uint16_t f_ID = 0;
    std::string f_name;
    std::string f_res;
    std::string f_icon;
    uint16_t f_beat = 0;
    float f_lenght = 0;
    bool f_Free = false;
    std::string f_Price;
    FIELDS(f_ID, f_name, f_res, f_icon, f_beat, f_lenght, f_Free, f_Price)

    const std::optional<ItemInfo>& PriceInfo() const {
        return m_priceInfo.Get(Utility::ConvertExcel::ParseReward, f_Price);
    }

private:
    // Left out of `FIELDS` because it is derived from `f_Price` and is no column.
    Cached<std::optional<ItemInfo>> m_priceInfo;
};

class Config_t_party_show_card : public KeyedTable<Config_t_party_show_card, &Item_t_party_show_card::f_ID> {};

}  // namespace Common
