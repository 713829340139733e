/// The 3D scenes, by the ids that rooms and the server use.
#pragma once

#include "data/Table.h"
#include "types/SceneType.h"

namespace Common {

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

/// What it takes to load a scene. The empty value stands for no scene.
struct SceneParam {
    SceneParam() = default;
    explicit SceneParam(const Item_t_scene& row)
        : name(row.f_Resources),
          utility_name(row.f_Resources + "_utility"),
          extend(row.f_Decorate),
          cameraEffect(row.f_CameraEffect),
          type(row.f_SceneType),
          config(&row) {}

    bool operator==(const SceneParam&) const = default;

    const std::string& Name() const { return name; }
    const std::string& UtilityName() const { return utility_name; }
    const std::string& Extend() const { return extend; }
    const std::string& CameraEffect() const { return cameraEffect; }
    SceneType Type() const { return type; }

    std::string name;
    std::string utility_name;
    /// The decoration.
    std::string extend;
    std::string cameraEffect;
    SceneType type = SceneType::None;
    Found<const Item_t_scene> config;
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
