/*
 * Gathers a body's part ids into one list and picks the body row for a sex.
 */
#include "data/tables/Config_t_character.h"

namespace Common {

const std::vector<uint16_t>& Item_t_character::GetClothList() const {
    return m_clothList.Get([this] {
        std::vector<uint16_t> parts{f_Hair, f_Clothes, f_Trousers, f_Shoes,   f_skin,
                                    f_face, f_Hands,   f_Eye,      f_Eyeblow, f_Lip};
        // Parts 5, 0, 7 become 5, 7, so a position does not tell the part.
        std::erase(parts, 0);
        return parts;
    });
}

Found<const Item_t_character> Config_t_character::LastOf(SexType sex) const {
    const auto bodies = RowsWhere([sex](const Row& row) { return row.f_Gender == sex; });
    return bodies.empty() ? nullptr : bodies.back();
}

}  // namespace Common
