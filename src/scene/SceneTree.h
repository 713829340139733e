/// The nodes that outlast every scene and every dance, and the layers that the scene camera draws.
#pragma once

#include <cstdint>

#include "core/Game.h"

namespace Engine {
class Node;
}

namespace Modules::SceneTree {

inline constexpr const char* kRoot = "SceneRoot";
// The root's children.
inline constexpr const char* kCamera = "SceneCamera";
inline constexpr const char* kCharacterRoot = "CharacterRoot";

/// Name plates and dance stages.
inline constexpr int kPlateLayer = 10;
inline constexpr int kAvatarLayer = 11;
inline constexpr int kCapitalLayer = 12;
inline constexpr uint32_t kDrawnLayers = 1u << 0 | 1u << kPlateLayer | 1u << kAvatarLayer | 1u << kCapitalLayer;
/// No camera draws it: models wait there for their place.
inline constexpr int kWingsLayer = 30;

inline constexpr float kFieldOfView = 40;

/// Makes the persistent root with its children.
Node& Create();

}  // namespace Modules::SceneTree
