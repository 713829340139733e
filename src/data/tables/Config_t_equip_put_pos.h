/// The bone on which each kind of accessory hangs, and how it sits there.
#pragma once

#include "data/Table.h"
#include "engine/base/Math.h"
#include "types/ItemTypes.h"

namespace Common {

struct Item_t_equip_put_pos {
    ItemCoustum_2rdType f_Part{};
    std::string f_Name_old;
    /// Empty hangs the accessory on the foot point.
    std::string f_BoneName_Boy;
    std::string f_BoneName_Girl;
    /// These four are "x|y|z", or empty for zero.
    std::string f_Pos_Boy;
    std::string f_Rotate_Boy;
    std::string f_Pos_Girl;
    std::string f_Rotate_Girl;
    FIELDS(f_Part, f_Name_old, f_BoneName_Boy, f_BoneName_Girl, f_Pos_Boy, f_Rotate_Boy, f_Pos_Girl, f_Rotate_Girl)

    std::string f_Name() const { return Localized(f_Name_old); }
    Engine::Vec3 BoyPos{};
    Engine::Vec3 GirlPos{};
    /// Euler angles in degrees.
    Engine::Vec3 BoyRotate{};
    Engine::Vec3 GirlRotate{};

    void ParseData();
};

class Config_t_equip_put_pos : public KeyedTable<Config_t_equip_put_pos, &Item_t_equip_put_pos::f_Part> {};

}  // namespace Common
