#include "engine/ui/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/reflect/ReadJson.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

struct SpriteEntry {
    Rect rect;
    Vec4 border{0};
    Vec4 bleed{0};
    FIELDS(rect, border, bleed)
};

struct AtlasFile {
    std::string texture;
    float scale = 1;
    std::map<std::string, SpriteEntry> sprites;
    FIELDS(texture, scale, sprites)
};

Margins ToMargins(const Vec4& sides) {
    return {{sides.x, sides.y}, {sides.z, sides.w}};
}

AtlasSprite ReadSprite(const std::string& name, const SpriteEntry& entry, Vec2 textureSize, float scale) {
    const Vec2 corner(entry.rect.x, textureSize.y - entry.rect.Max().y);
    const Vec2 farCorner = corner + entry.rect.Size();
    if (corner != glm::max(corner, Vec2(0)) || farCorner != glm::min(farCorner, textureSize)) {
        Fail("the sprite '{}' lies outside the texture", name);
    }
    const AtlasSprite sprite{Rect::FromCorners(corner / textureSize, farCorner / textureSize),
                             entry.rect.Size() / scale, ToMargins(entry.border / scale),
                             ToMargins(entry.bleed / scale)};
    if (sprite.NativeSize().x <= 0 || sprite.NativeSize().y <= 0) Fail("the sprite '{}' has no size", name);
    return sprite;
}

std::shared_ptr<Asset> DecodeAtlas(AssetSource& source) {
    AtlasFile file;
    ReadJson(RefTo(file), ParseJson(source.bytes));
    if (file.scale <= 0) Fail("the scale must be above 0");

    const std::shared_ptr<Texture> texture = source.bundle->Resolve<Texture>(file.texture);
    const Vec2 textureSize(texture->Width(), texture->Height());
    auto atlas = std::make_shared<Atlas>(texture);
    for (const auto& [name, entry] : file.sprites) atlas->Add(name, ReadSprite(name, entry, textureSize, file.scale));
    return atlas;
}

const AssetFormat kAtlasFormat = AssetFormat::Of<Atlas>(".atlas", &DecodeAtlas);

}  // namespace

const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : &found->second;
}

std::vector<std::string> Atlas::Names(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto it = m_sprites.lower_bound(prefix); it != m_sprites.end() && it->first.starts_with(prefix); ++it) {
        names.push_back(it->first);
    }
    std::ranges::stable_sort(names, {}, &std::string::size);
    return names;
}

}  // namespace Engine
