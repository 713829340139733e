/// Notes about particle textures that effect templates may carry. Nothing reads them, but such templates must load.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

// Plain data in three levels: the component lists atlases, and each atlas pairs a material with
// its texture entries.
class ParticleAtlases : public Engine::Component {
    REFLECTED(ParticleAtlases, Engine::Component)

    struct TextureItem {
        std::string Name;
        std::string ShaderName;
        int32_t NumTilesX = 0;
        int32_t NumTilesY = 0;
        int32_t Index = 0;
        // The member bears the type's name, so the type is written with its namespace.
        Engine::Color Color;
        int32_t Depth = 0;
        FIELDS(Name, ShaderName, NumTilesX, NumTilesY, Index, Color, Depth)
    };

    struct Atlas {
        // Shared, so the component keeps the material alive.
        std::shared_ptr<Engine::Material> Material;
        std::vector<TextureItem> Textures;
        FIELDS(Material, Textures)
    };

    std::vector<Atlas> Atlases;
    FIELDS(Atlases)
};

// Two strings, with no behaviour of its own.
class ParticleLoader : public Engine::Component {
    REFLECTED(ParticleLoader, Engine::Component)

    std::string TextureName;
    std::string ShaderName;
    FIELDS(TextureName, ShaderName)
};
