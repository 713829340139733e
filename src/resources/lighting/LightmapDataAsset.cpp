/*
 * Registers the ".lightmap" record format and converts an engine lightmap to its stored form.
 */
#include "resources/lighting/LightmapDataAsset.h"

#include "engine/assets/RecordFormat.h"
#include "engine/reflect/Class.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace {

const Engine::AssetFormat kFormat = Engine::RecordFormat<LightmapDataAsset>(".lightmap");

}  // namespace

REFLECT(LightmapDataAsset);

CustomLightmapData::CustomLightmapData(const Engine::Lightmap& lightmap)
    : LightmapColor(lightmap.color), LightmapDir(lightmap.direction), ShadowMask(lightmap.shadowMask) {}

// Compares pointers, not pixels: two separate textures with the same content differ, while two
// nulls are equal.
bool CustomLightmapData::Equals(const Engine::Lightmap& lightmap) const {
    return LightmapColor == lightmap.color && LightmapDir == lightmap.direction && ShadowMask == lightmap.shadowMask;
}
