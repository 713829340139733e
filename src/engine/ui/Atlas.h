/// Named sprites cut from one texture, or from several pages. An ".atlas" file describes them as JSON, in pixels from
/// the picture's top left:
///
///     {"texture": "common.png", "scale": 2,
///      "sprites": {"button": {"rect": [x, y, w, h], "border": [l, b, r, t], "bleed": [l, b, r, t]}}}
///
/// "scale" is the number of pixels to a unit of the interface. It, "border" and "bleed" may be left out. An atlas of
/// pages names them in place of "texture", with their sizes, and each sprite its page, counted from 0:
///
///     "pages": [{"texture": "common.qoi", "size": [w, h]}, {"texture": "common_1.qoi", "size": [w, h]}],
///     "sprites": {"badge": {"rect": [x, y, w, h], "page": 1}}
///
/// The first page holds the sprites that most windows draw, and is read as the atlas loads. The others are read only
/// when one of their sprites is first drawn, so that a window that draws none of them costs none of their memory.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace Engine {

class Texture;

/// Widths inward from the four sides of a rectangle.
struct Margins {
    Vec2 low{0};   ///< Left and bottom.
    Vec2 high{0};  ///< Right and top.
};

/// Lengths are in units of the interface.
struct AtlasSprite {
    Rect uv;
    Vec2 size{0};
    Margins border;  ///< The rim that slicing does not stretch.
    Margins bleed;   ///< The rim that is drawn outside the widget, for a shadow or a glow.
    size_t page = 0;

    Vec2 NativeSize() const { return size - bleed.low - bleed.high; }
};

class Atlas final : public Asset {
public:
    explicit Atlas(std::shared_ptr<Texture> texture) : m_pages{std::move(texture)} {}
    /// At least one.
    explicit Atlas(std::vector<std::shared_ptr<Texture>> pages) : m_pages(std::move(pages)) {}

    /// The first page, which holds every sprite of an atlas of one.
    const std::shared_ptr<Texture>& GetTexture() const { return m_pages.front(); }
    /// The page that the sprite is cut from.
    const std::shared_ptr<Texture>& TextureOf(const AtlasSprite& sprite) const { return m_pages.at(sprite.page); }

    void Add(std::string name, const AtlasSprite& sprite) { m_sprites[std::move(name)] = sprite; }
    /// Null when there is no such sprite.
    const AtlasSprite* Find(std::string_view name) const;
    /// The names that begin with `prefix`, shorter ones first, so that "run2" comes before "run10".
    std::vector<std::string> Names(std::string_view prefix = {}) const;

private:
    std::vector<std::shared_ptr<Texture>> m_pages;
    std::map<std::string, AtlasSprite, std::less<>> m_sprites;
};

class Bundle;

/// The pictures of a bundle that a load of its atlases reads at once: each one-page atlas's texture and the first page
/// of each atlas of pages. An atlas that cannot be read, or that is loaded already, names none.
std::vector<std::string> PicturesReadAsAtlasesLoad(const Bundle& bundle);

}  // namespace Engine
