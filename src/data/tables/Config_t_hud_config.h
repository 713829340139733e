/// The order of the main screen's icons. An icon without a row is not shown.
#pragma once

#include "data/Table.h"
#include "types/HUDIconEnum.h"

namespace Common {

struct Item_t_hud_config {
    /// The name of a `HUDIconEnum`.
    std::string f_FuncKey;
    int8_t f_Order = 0;
    FIELDS(f_FuncKey, f_Order)
};

class Config_t_hud_config : public Table<Config_t_hud_config, Item_t_hud_config, &Item_t_hud_config::f_FuncKey> {
public:
    static constexpr int8_t kInactive = -1;

    int8_t GetOrder(HUDIconEnum eKey) const;
    bool IsHUDIconActive(HUDIconEnum eKey) const { return GetOrder(eKey) != kInactive; }

private:
    const RowIndex<HUDIconEnum, Row>& DicKey2Sort() const;

    Cached<RowIndex<HUDIconEnum, Row>> m_dicKey2Sort;
};

}  // namespace Common
