/// What it takes to load a scene. The empty value stands for no scene.
#pragma once

#include <any>
#include <string>

#include "data/tables/Config_t_scene.h"
#include "ui/window/UIFlag.h"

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

/// Where to go, for whoever wants to hand that on.
struct EnterSceneParam {
    int32_t SceneID = 0;
    std::any Extra;
};

/// A window to open, for whoever wants to hand that on.
struct ShowUIParam {
    Modules::UI::UIFlag UIFlag = Modules::UI::UIFlag::none;
    std::any Extra;
};

}  // namespace Common
