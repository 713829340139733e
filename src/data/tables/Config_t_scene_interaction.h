/// The places in scenes where a player can perform an action.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_scene_interaction {
    uint32_t f_Index = 0;
    uint32_t f_SceneID = 0;
    std::string f_FurnitureName;
    /// The point's number within its scene.
    uint32_t f_FurnitureIndex = 0;
    uint8_t f_Type = 0;
    /// 1 when the furniture moves along with the player.
    uint32_t f_Animate = 0;
    uint32_t f_CardID = 0;
    FIELDS(f_Index, f_SceneID, f_FurnitureName, f_FurnitureIndex, f_Type, f_Animate, f_CardID)
};

class Config_t_scene_interaction : public KeyedTable<Config_t_scene_interaction, &Item_t_scene_interaction::f_Index> {
public:
    Found<const Row> GetConfig(uint32_t sceneId, uint8_t index) const {
        return ConfigDic().FirstWhere(
            [=](const Row& row) { return row.f_SceneID == sceneId && row.f_FurnitureIndex == index; });
    }
};

}  // namespace Common
