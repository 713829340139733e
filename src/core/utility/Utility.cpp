/*
 * Looks up icons and item kinds in the item table and turns hex text into colours.
 */
#include "core/utility/Utility.h"

#include "data/tables/Config_t_item.h"

namespace Common::Utility {

using Engine::Color;

std::string GetHeadFrameName(uint32_t headFrameId) {
    const auto item = Config_t_item::Instance()->GetConfig(headFrameId);
    // Id 0 means the default frame, whatever the table holds.
    return headFrameId != 0 && item ? item->f_IconName : std::string(DefaultHeadFrameName);
}

std::vector<uint32_t> RemoveVehicle(const std::vector<uint32_t>& listItems) {
    std::vector<uint32_t> kept;
    for (const uint32_t id : listItems) {
        const auto item = Config_t_item::Instance()->GetConfig(id);
        // Ids that the table does not know are dropped too; the rest keep their order and
        // duplicates.
        if (item && item->Part() != ItemCoustum_2rdType::Vehicle) kept.push_back(id);
    }
    return kept;
}

Color ConvertHex2Color(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    // Short forms double each digit: "#F80" becomes "#FF8800".
    const bool isShort = hex.size() == 3 || hex.size() == 4;
    std::string digits = "#";
    for (const char digit : hex) digits.append(isShort ? 2 : 1, digit);
    return Color::FromText(digits).value_or(Color::kWhite);
}

}  // namespace Common::Utility
