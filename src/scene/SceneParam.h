/// What it takes to load a scene. The empty value stands for no scene.
#pragma once

#include <string>

#include "data/tables/Config_t_scene.h"

namespace Common {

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

    std::string name;
    std::string utility_name;
    /// The decoration.
    std::string extend;
    std::string cameraEffect;
    SceneType type = SceneType::None;
    Found<const Item_t_scene> config;
};

}  // namespace Common
