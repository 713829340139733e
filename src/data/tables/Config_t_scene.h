/// The 3D scenes, by the ids that rooms and the server use.
#pragma once

#include "data/Table.h"
#include "types/SceneType.h"

namespace Common {

struct SceneParam;

struct Item_t_scene {
    uint32_t f_SceneID = 0;
    SceneType f_SceneType{};
    std::string f_SceneName_old;
    std::string f_Resources;
    std::string f_Decorate;
    std::string f_CameraEffect;
    std::string f_Icon;
    std::string f_Coordinates;
    FIELDS(f_SceneID, f_SceneType, f_SceneName_old, f_Resources, f_Decorate, f_CameraEffect, f_Icon, f_Coordinates)

    std::string f_SceneName() const { return Localized(f_SceneName_old); }
};

class Config_t_scene : public KeyedTable<Config_t_scene, &Item_t_scene::f_SceneID> {
public:
    /// These answer an unknown id with an empty value.
    SceneParam GetSceneParamByID(uint32_t id) const;
    std::string GetSceneRes(uint32_t id) const;
    SceneType GetSceneTypeByID(uint32_t id) const;

    RowList<Row> GetSceneListByType(SceneType type) const;
};

}  // namespace Common
