/*
 * Turns the raw cells of a dancer's row into id lists on demand, looking ids up in the item and
 * preset tables, which therefore have to be loaded before the first call.
 */
#include "data/tables/Config_t_dance_partner.h"

#include "data/Cells.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_preinstall_character.h"

namespace Common {

const std::vector<uint32_t>& Item_t_dance_partner::ClothesList() const {
    return m_clothesList.Get([this] {
        auto clothes = Cells::Numbers<uint32_t>(f_Clothes, '|', "t_dance_partner f_Clothes");
        // An id without an item row is dropped; the remaining ids keep their order.
        std::erase_if(clothes, [](uint32_t id) { return !Config_t_item::Instance()->GetConfig(id); });
        return clothes;
    });
}

const std::vector<uint16_t>& Item_t_dance_partner::DefaultClothesList() const {
    return m_defaultClothesList.Get([this] {
        std::vector<uint16_t> repaintIds;
        if (const auto preset = Config_t_preinstall_character::Instance()->GetConfig(f_Face)) {
            // Without a preset for `f_Face` this loop is skipped and the list is empty.
            for (const auto& [part, repaintId] : preset->Cloths()) repaintIds.push_back(repaintId);
        }
        return repaintIds;
    });
}

}  // namespace Common
