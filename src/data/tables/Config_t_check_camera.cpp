/*
 * Fills the two preview offsets from their texts; a text without exactly three pieces, such as
 * "1,2", leaves the offset as it was.
 */
#include "data/tables/Config_t_check_camera.h"

#include <string_view>

#include "data/Cells.h"

namespace Common {

namespace {

void ReadOffset(std::string_view cell, Engine::Vec3& offset) {
    if (Split(cell, ',').size() != 3) return;
    Cells::ReadVector(cell, ',', offset, "t_check_camera offset");
}

}  // namespace

void Item_t_check_camera::ParseData() {
    ReadOffset(f_OffsetPos, offsetV3);
    ReadOffset(f_PetOffsetPos, petOffsetV3);
}

}  // namespace Common
