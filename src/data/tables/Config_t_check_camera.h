/// How a model preview is framed while an item is worn.
#pragma once

#include "data/Table.h"
#include "engine/base/Math.h"

namespace Common {

struct Item_t_check_camera {
    /// These two give way to the texts below where those hold three numbers.
    Engine::Vec3 offsetV3{};
    Engine::Vec3 petOffsetV3{};
    uint32_t f_ItemID = 0;
    /// Of the worn items, the one with the highest rank decides.
    uint8_t f_Rank = 0;
    float f_CameraDistance = 0;
    /// Degrees about the vertical axis.
    float f_OriginalRotate = 0;
    std::string f_OffsetPos;
    std::string f_PetOffsetPos;
    FIELDS(offsetV3, petOffsetV3, f_ItemID, f_Rank, f_CameraDistance, f_OriginalRotate, f_OffsetPos, f_PetOffsetPos)

    void ParseData();
};

class Config_t_check_camera : public KeyedTable<Config_t_check_camera, &Item_t_check_camera::f_ItemID> {};

}  // namespace Common
