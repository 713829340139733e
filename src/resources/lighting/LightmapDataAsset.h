/// A stage's baked light, fog and sky, which are stored apart from its template in a ".lightmap" record.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Lighting.h"

struct CustomLightmapData {
    CustomLightmapData() = default;
    explicit CustomLightmapData(const Engine::Lightmap& lightmap);

    bool Equals(const Engine::Lightmap& lightmap) const;
    Engine::Lightmap GetLightmapData() const { return {LightmapColor, LightmapDir, ShadowMask}; }

    std::shared_ptr<Engine::Texture> LightmapColor;
    std::shared_ptr<Engine::Texture> LightmapDir;
    std::shared_ptr<Engine::Texture> ShadowMask;
    FIELDS(LightmapColor, LightmapDir, ShadowMask)
};

struct MeshLightmapData {
    Engine::Vec4 ScaleOffset{1, 1, 0, 0};
    CustomLightmapData CLightmapData;
    int32_t Index = 0;  ///< Of the marker that it is meant for.
    FIELDS(ScaleOffset, CLightmapData, Index)
};

struct CustomRenderSettings {
    bool UseFog = false;
    Engine::Color FogColor;
    Engine::FogMode FogMode = Engine::FogMode::Linear;
    float FogStartDistance = 0;
    float FogEndDistance = 0;
    std::shared_ptr<Engine::Material> SkyBox;
    FIELDS(UseFog, FogColor, FogMode, FogStartDistance, FogEndDistance, SkyBox)
};

class LightmapDataAsset final : public Engine::Asset {
    REFLECTED(LightmapDataAsset, Engine::Asset)

    std::vector<MeshLightmapData> Maps;  ///< In the order of their lightmap indices.
    CustomRenderSettings Settings;
    FIELDS(Maps, Settings)
};
