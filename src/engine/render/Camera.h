/// A view of the world from a node, along its z. The node's scale does not count.
#pragma once

#include <array>
#include <memory>

#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/render/DrawCall.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class RenderTexture;
class StillLayers;
class StillScenery;

namespace Graphics {
const DrawList& Collect(const Camera& camera, float aspect);
}

/// `Sky` clears to the background colour while the scene has no sky. `Depth` keeps what earlier cameras drew.
NAMED_ENUM(ClearMode, int, Sky, Color, Depth, Nothing);

class Camera : public Component {
    REFLECTED(Camera, Component)

    static constexpr int kLayerCount = 32;

    Camera();
    ~Camera() override;

    /// The enabled cameras, in the order in which they draw.
    static std::vector<Camera*> All();
    /// The first enabled camera that sees `layer`; null when there is none.
    static Camera* ForLayer(int layer);

    bool Sees(int layer) const { return layer >= 0 && layer < kLayerCount && (layerMask >> layer & 1) != 0; }
    /// Of the target, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 CameraToWorld() const;
    Mat4 ViewProjection() const { return ViewProjection(Aspect()); }
    Mat4 ViewProjection(float aspect) const;

    // Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points to `PixelSize`.
    // The z of both is the distance in front of the camera.
    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor = Color::kBlack;
    uint32_t layerMask = ~0u;
    float depth = 0;  ///< Cameras that have a target draw first; then those of lower depth.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height.
    float fieldOfView = 60;      ///< Vertical.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    FIELDS(clearMode, backgroundColor, layerMask, depth, orthographic, orthographicSize, fieldOfView, nearPlane,
           farPlane)

    /// Where the drawing keeps the pictures of its still layers (`StillLayers`); null while it keeps none.
    std::unique_ptr<StillLayers>& KeptStillLayers() const { return m_stillLayers; }
    /// The same for the picture of its still scenery (`StillScenery`).
    std::unique_ptr<StillScenery>& KeptStillScenery() const { return m_stillScenery; }

    std::array<float, kLayerCount> layerCullDistances{};  ///< A nearer far plane for some layers; 0 for the others.
    std::shared_ptr<RenderTexture> target;                ///< Null draws to the screen.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend const DrawList& Graphics::Collect(const Camera& camera, float aspect);

    Vec2 HalfExtentAt(float distance, float aspect) const;

    /// What the last view collected held. The next one is collected into it, so that collecting a view takes memory
    /// only when it holds more calls than any view of this camera before.
    mutable DrawList m_view;
    /// The pictures of its still layers, where it keeps them.
    mutable std::unique_ptr<StillLayers> m_stillLayers;
    mutable std::unique_ptr<StillScenery> m_stillScenery;
};

/// Works on the picture of the camera on its node, including whatever earlier cameras left there.
class PostEffect : public Component {
    REFLECTED(PostEffect, Component)

    virtual void Process(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace Engine
