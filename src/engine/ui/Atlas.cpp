/*
 * Reads atlas descriptions from JSON and turns their pixel rectangles into texture coordinates and
 * interface units. Decoding gets the pages first, because each sprite is checked against the size
 * of its page and divided by it, and then adds the sprites by name. A separate scan of a bundle
 * lists the pictures that such loads would read at once, and it has to choose them as the decoder
 * does.
 */
#include "engine/ui/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/reflect/ReadJson.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::string_view kAtlasExtension = ".atlas";

struct SpriteEntry {
    Rect rect;
    Vec4 border{0};
    Vec4 bleed{0};
    size_t page = 0;
    FIELDS(rect, border, bleed, page)
};

struct PageEntry {
    std::string texture;
    glm::ivec2 size{0};
    FIELDS(texture, size)
};

// Either `texture` or `pages` is filled, and which of them is empty tells the two kinds of atlas
// apart.
struct AtlasFile {
    std::string texture;
    std::vector<PageEntry> pages;
    float scale = 1;
    std::map<std::string, SpriteEntry> sprites;
    FIELDS(texture, pages, scale, sprites)
};

Margins ToMargins(const Vec4& sides) {
    return {{sides.x, sides.y}, {sides.z, sides.w}};
}

// The file counts y down from the top and texture coordinates count it up from the bottom, so the
// rectangle's lower edge gives the low corner. In a texture 256 high, a sprite at y 10 with a
// height of 40 spans 206 to 246 from the bottom.
AtlasSprite ReadSprite(const std::string& name, const SpriteEntry& entry, Vec2 textureSize, float scale) {
    const Vec2 corner(entry.rect.x, textureSize.y - entry.rect.Max().y);
    const Vec2 farCorner = corner + entry.rect.Size();
    if (corner != glm::max(corner, Vec2(0)) || farCorner != glm::min(farCorner, textureSize)) {
        Fail("the sprite '{}' lies outside the texture", name);
    }
    const AtlasSprite sprite{Rect::FromCorners(corner / textureSize, farCorner / textureSize),
                             entry.rect.Size() / scale, ToMargins(entry.border / scale),
                             ToMargins(entry.bleed / scale)};
    // The bleed counts against the size: 40 pixels at a scale of 2 are 20 units, and bleeds of 8
    // pixels on both sides leave 12. Bleeds that use up the whole sprite are refused.
    if (sprite.NativeSize().x <= 0 || sprite.NativeSize().y <= 0) Fail("the sprite '{}' has no size", name);
    return sprite;
}

/// The first page is read as the atlas loads, as a one-page atlas is, and may have been decoded ahead or be shared with
/// another bundle; the others wait until they are drawn, unless the bundle cannot read them again.
std::vector<std::shared_ptr<Texture>> ReadPages(const AtlasFile& file, Bundle& bundle) {
    if (file.pages.empty()) return {bundle.Resolve<Texture>(file.texture)};
    if (!file.texture.empty()) Fail("an atlas names either a texture or pages");
    std::vector<std::shared_ptr<Texture>> pages;
    for (const PageEntry& page : file.pages) {
        if (page.size.x <= 0 || page.size.y <= 0) Fail("the page '{}' has no size", page.texture);
        std::shared_ptr<Texture> texture;
        // A waiting page is made from the size in the file, since its picture has not been read.
        // Where this gives null, the page is read at once like the first. Pages keep the file's
        // order, as sprites refer to them by index.
        if (!pages.empty()) texture = Texture::ReadWhenDrawn(bundle, page.texture, page.size.x, page.size.y);
        if (!texture) texture = bundle.Resolve<Texture>(page.texture);
        pages.push_back(std::move(texture));
    }
    return pages;
}

std::shared_ptr<Asset> DecodeAtlas(AssetSource& source) {
    AtlasFile file;
    ReadJson(RefTo(file), ParseJson(source.bytes));
    // Checked before any sprite is read, since every length is divided by it.
    if (file.scale <= 0) Fail("the scale must be above 0");

    auto atlas = std::make_shared<Atlas>(ReadPages(file, *source.bundle));
    for (const auto& [name, entry] : file.sprites) {
        // An atlas with a single texture has an empty page list, yet its sprites are on page 0, so
        // that number passes here. Page 1 of such an atlas fails, as does page 2 of an atlas of
        // two.
        if (entry.page >= file.pages.size() && entry.page > 0) Fail("the sprite '{}' has no page {}", name, entry.page);
        const Texture& page = *atlas->TextureOf({.page = entry.page});
        AtlasSprite sprite = ReadSprite(name, entry, Vec2(page.Width(), page.Height()), file.scale);
        sprite.page = entry.page;
        atlas->Add(name, sprite);
    }
    return atlas;
}

const AssetFormat kAtlasFormat = AssetFormat::Of<Atlas>(kAtlasExtension, &DecodeAtlas);

}  // namespace

std::vector<std::string> PicturesReadAsAtlasesLoad(const Bundle& bundle) {
    std::vector<std::string> pictures;
    for (const std::string& entry : bundle.Entries()) {
        // A loaded atlas holds its first page already; reading its description again would cost a window's opening
        // about a millisecond for the common atlas alone.
        if (!entry.ends_with(kAtlasExtension) || bundle.IsDecoded(entry)) continue;
        try {
            AtlasFile file;
            ReadJson(RefTo(file), ParseJson(bundle.Read(entry)));
            // Has to match what `ReadPages` reads at once. Two atlases that share a picture name
            // it twice.
            pictures.push_back(file.pages.empty() ? file.texture : file.pages.front().texture);
        } catch (const std::exception&) {
            // Its load says what is wrong with it.
        }
    }
    return pictures;
}

// The pointer stays valid as other sprites are added, since a map does not move its entries.
// Adding the same name again changes the sprite that it points to.
const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : &found->second;
}

std::vector<std::string> Atlas::Names(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto it = m_sprites.lower_bound(prefix); it != m_sprites.end() && it->first.starts_with(prefix); ++it) {
        names.push_back(it->first);
    }
    // The map gives run1, run10, run2, and sorting by length makes that run1, run2, run10. The
    // sort must be stable to keep names of equal length in alphabetical order.
    std::ranges::stable_sort(names, {}, &std::string::size);
    return names;
}

}  // namespace Engine
