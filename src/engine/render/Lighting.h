/// The light of the scene: lamps on nodes, and the settings that hold everywhere.
#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/render/DrawCall.h"
#include "engine/scene/Component.h"

namespace Engine {

NAMED_ENUM(LightKind, int, Directional, Point);
/// The exponential modes are all but opaque at the end distance.
NAMED_ENUM(FogMode, int, Linear = 1, Exponential, ExponentialSquared);

/// A view is lit by the brightest directional light and the first four point lights that share a layer with its
/// camera. Without a directional light it gets a white one from over the viewer's shoulder.
class Light : public Component {
    REFLECTED(Light, Component)

    LightKind kind = LightKind::Directional;  ///< A directional light shines along its node's z.
    Color color;
    float intensity = 1;
    float range = 10;
    uint32_t layerMask = ~0u;
    FIELDS(kind, color, intensity, range, layerMask)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Baked light. The shaders are not directional, so they read only `color`.
struct Lightmap {
    std::shared_ptr<Texture> color;
    std::shared_ptr<Texture> direction;
    std::shared_ptr<Texture> shadowMask;
};

struct Fog {
    bool enabled = false;
    Color color = Color::kGrey;
    FogMode mode = FogMode::Linear;
    float startDistance = 0;
    float endDistance = 300;
};

struct Lighting {
    static Lighting& Current();

    /// Null for an index that has no lightmap.
    const Texture* LightmapAt(int index) const;
    /// Fills in the light and fog of a view of the layers in `layerMask`.
    void Illuminate(ViewSettings& view, const Mat4& cameraToWorld, uint32_t layerMask) const;

    Color ambientFromAbove{0.66f, 0.65f, 0.74f};
    Color ambientFromBelow{0.48f, 0.43f, 0.54f};
    Fog fog;
    std::shared_ptr<Material> sky;
    std::vector<Lightmap> lightmaps;
};

}  // namespace Engine
