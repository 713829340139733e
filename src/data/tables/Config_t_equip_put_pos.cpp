/*
 * Turns the placement texts of a row into vectors, one for each sex and kind.
 */
#include "data/tables/Config_t_equip_put_pos.h"

#include <string_view>

#include "data/Cells.h"

namespace Common {

namespace {

void ReadPlacement(std::string_view cell, Engine::Vec3& vector) {
    // An empty cell leaves the vector untouched, at its initial zero.
    if (!cell.empty()) Cells::ReadVector(cell, '|', vector, "t_equip_put_pos placement");
}

}  // namespace

void Item_t_equip_put_pos::ParseData() {
    ReadPlacement(f_Pos_Boy, BoyPos);
    ReadPlacement(f_Pos_Girl, GirlPos);
    ReadPlacement(f_Rotate_Boy, BoyRotate);
    ReadPlacement(f_Rotate_Girl, GirlRotate);
}

}  // namespace Common
