/*
 * Gathers the light and fog that a view is drawn with. Lights enter the roster when enabled and
 * leave it when disabled, so `Illuminate` sees just those in between. It walks the roster for one
 * key light and a limited number of point lights, then copies in the ambient colours and fog of
 * the scene's settings.
 */
#include "engine/render/Lighting.h"

#include "engine/reflect/Class.h"
#include "engine/render/Roster.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

const Vec3 kOverTheShoulder = glm::normalize(Vec3(-0.45f, 0.55f, -0.7f));
constexpr float kStandInIntensity = 0.45f;

Vec3 Rgb(const Color& color) {
    return Vec3(color.ToVec4());
}

}  // namespace

REFLECT(Light);

void Light::OnEnable() {
    Roster<Light>::Add(this);
}

void Light::OnDisable() {
    Roster<Light>::Remove(this);
}

Lighting& Lighting::Current() {
    return Service<Lighting>();
}

const Texture* Lighting::LightmapAt(int index) const {
    return index >= 0 && index < std::ssize(lightmaps) ? lightmaps[index].color.get() : nullptr;
}

void Lighting::Illuminate(ViewSettings& view, const Mat4& cameraToWorld, uint32_t layerMask) const {
    const Light* key = nullptr;
    for (const Light* light : Roster<Light>::All()) {
        if ((light->layerMask & layerMask) == 0) continue;
        if (light->kind == LightKind::Directional) {
            // Of equally bright lights, the first in the roster stays.
            if (!key || light->intensity > key->intensity) key = light;
        } else if (view.pointPlaces.size() < ViewSettings::kMaxPointLights) {
            // Both lists grow together, so one index finds a light's place and its colour.
            view.pointPlaces.emplace_back(light->GetNode().Position(), light->range);
            view.pointColors.push_back(Rgb(light->color) * light->intensity);
        }
    }
    view.portraitDirection = glm::mat3(cameraToWorld) * kOverTheShoulder;
    // The view holds the direction towards the light, so the node's forward is turned round.
    view.keyDirection = key ? -key->GetNode().Forward() : view.portraitDirection;
    view.keyColor = key ? Rgb(key->color) * key->intensity : Vec3(kStandInIntensity);
    view.skyLight = Rgb(ambientFromAbove);
    view.groundLight = Rgb(ambientFromBelow);
    // `FogMode` starts at 1, which leaves 0 to mean no fog.
    view.fog = {fog.startDistance, fog.endDistance, fog.enabled ? static_cast<int>(fog.mode) : 0};
    view.fogColor = Rgb(fog.color);
}

}  // namespace Engine
