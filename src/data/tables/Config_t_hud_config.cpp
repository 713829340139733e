/*
 * Answers which place an icon takes on the main screen. The rows carry icon names as text, so
 * `DicKey2Sort` parses them into an index by enum value, and `GetOrder` looks the icon up there.
 */
#include "data/tables/Config_t_hud_config.h"

#include "engine/base/Log.h"

namespace Common {

int8_t Config_t_hud_config::GetOrder(HUDIconEnum eKey) const {
    const auto row = DicKey2Sort().Find(eKey);
    // A row whose order is -1 counts as inactive, just like a missing row.
    return row ? row->f_Order : kInactive;
}

const RowIndex<HUDIconEnum, Item_t_hud_config>& Config_t_hud_config::DicKey2Sort() const {
    return m_dicKey2Sort.Get([this] {
        RowIndex<HUDIconEnum, Row> icons;
        for (const Row& row : Array()) {
            const HUDIconEnum icon = ParseStr2Enum(row.f_FuncKey);
            if (icon == HUDIconEnum::None) {
                Engine::Log::Error("Config_t_hud_config DicKey2Sort, eIcon can not be parse : {}", row.f_FuncKey);
            } else if (!icons.Add(icon, row)) {
                Engine::Log::Error("Config_t_hud_config DicKey2Sort, duplicate icon : {}", row.f_FuncKey);
            }
        }
        return icons;
    });
}

}  // namespace Common
