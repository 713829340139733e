/// Named sprites cut from one texture. An ".atlas" file describes them as JSON, in pixels from the picture's top left:
///
///     {"texture": "common.png", "scale": 2,
///      "sprites": {"button": {"rect": [x, y, w, h], "border": [l, b, r, t], "bleed": [l, b, r, t]}}}
///
/// "scale" is the number of pixels to a unit of the interface. It, "border" and "bleed" may be left out.
#pragma once

#include <map>
#include <memory>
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

    Vec2 NativeSize() const { return size - bleed.low - bleed.high; }
};

class Atlas final : public Asset {
public:
    explicit Atlas(std::shared_ptr<Texture> texture) : m_texture(std::move(texture)) {}

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

    void Add(std::string name, const AtlasSprite& sprite) { m_sprites[std::move(name)] = sprite; }
    /// Null when there is no such sprite.
    const AtlasSprite* Find(std::string_view name) const;
    /// The names that begin with `prefix`, shorter ones first, so that "run2" comes before "run10".
    std::vector<std::string> Names(std::string_view prefix = {}) const;

private:
    std::shared_ptr<Texture> m_texture;
    std::map<std::string, AtlasSprite, std::less<>> m_sprites;
};

}  // namespace Engine
