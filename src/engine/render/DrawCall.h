/// What renderers hand to a camera, and the camera to the device. A view's calls point into its renderers, so they are
/// read while the view is drawn and not after.
#pragma once

#include <span>
#include <vector>

#include "engine/base/AffineRows.h"

namespace Engine {

class Material;
class Mesh;
class PropertyBlock;
class Texture;

/// A rectangle outside which an interface shader draws nothing.
struct ClipRegion {
    Mat4 worldToLocal{1};
    Vec2 center{0};
    Vec2 size{0};
    Vec2 softness{0};  ///< How far inside each edge the fading begins.

    bool operator==(const ClipRegion&) const = default;
};

/// A view collects a crowd's calls and sorts them, so a call points at its matrices where they are kept, in the
/// renderer or its node, rather than carrying copies.
struct DrawCall {
    static constexpr size_t kMaxClipRegions = 4;
    static inline const Mat4 kNoPlacement{1};
    static inline const Vec4 kWholeLightmap{1, 1, 0, 0};

    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;  ///< Values that go before the material's.
    const Texture* mainTexture = nullptr;       ///< Goes before both.
    const Mat4* objectToWorld = &kNoPlacement;
    std::span<const AffineRows> bones;  ///< From the mesh's space to the world, for a skinned mesh.
    const Texture* lightmap = nullptr;
    const Vec4* lightmapScaleOffset = &kWholeLightmap;
    std::span<const ClipRegion> clipRegions;
    uint32_t submesh = 0;
    int pass = 0;

    int sortingOrder = 0;
    int queue = 0;
    float distance = 0;  ///< Along the camera's line of sight.
};

/// The draw calls of one view.
struct DrawList {
    Mat4 cameraToWorld{1};
    std::vector<DrawCall> calls;
    /// For each call as it was last sorted, its place as it was submitted: the next view of a camera mostly comes out
    /// in the same order, which is tried before the calls are sorted again.
    std::vector<uint32_t> sortedFrom;
};

/// What all the draw calls of a view share.
struct ViewSettings {
    static constexpr size_t kMaxPointLights = 4;

    Mat4 viewProjection{1};
    Vec3 cameraPosition{0};
    Vec3 portraitDirection{0, 1, 0};
    Vec3 keyDirection{0, 1, 0};  ///< Towards the light.
    Vec3 keyColor{0};
    Vec3 skyLight{1};
    Vec3 groundLight{1};
    std::vector<Vec4> pointPlaces;  ///< Position and range.
    std::vector<Vec3> pointColors;
    Vec3 fog{0};  ///< Start, end and mode; the mode is 0 without fog.
    Vec3 fogColor{0};
};

}  // namespace Engine
