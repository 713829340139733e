/// The layers that the game's cameras and nodes use, and the tags of scene nodes.
#pragma once

#include <cstdint>
#include <string_view>

namespace Common::Utility {

/// Unscoped, because a layer is used as its number: `node.SetLayer(CameraLayer::UI)`.
struct CameraLayer {
    enum : int32_t {
        NONE = -1,
        Default = 0,
        UI = 5,
        UI_2 = 8,
        UIModle = 9,
        Scene = 10,
        ScenePlayer = 11,
        SceneLightmap = 12,
        Obstacles = 15,
        Ground = 16,
    };
};

namespace TagName {
inline constexpr std::string_view Obstacles = "Obstacles";
inline constexpr std::string_view VOSBtn = "VOSBtn";
}  // namespace TagName

}  // namespace Common::Utility
