/// Where each face part is stamped on the face texture.
#pragma once

#include "data/Cells.h"
#include "data/Table.h"
#include "engine/base/Math.h"

namespace Common {

struct Item_t_face {
    /// These two are overwritten from the texts below. `Rotate` is an angle and two scales.
    Engine::Vec2 Pos{};
    Engine::Vec3 Rotate{};
    uint32_t f_ItemID = 0;
    std::string f_Pos;
    std::string f_Rotate;
    FIELDS(Pos, Rotate, f_ItemID, f_Pos, f_Rotate)

    void ParseData() {
        Cells::ReadVector(f_Pos, ',', Pos, "t_face f_Pos");
        Cells::ReadVector(f_Rotate, ',', Rotate, "t_face f_Rotate");
    }
};

class Config_t_face : public KeyedTable<Config_t_face, &Item_t_face::f_ItemID> {};

}  // namespace Common
