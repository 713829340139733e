/// A widget that shows a whole texture, or a rectangle of it. A pure black colour draws it in shades of grey.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace Engine {

class Texture;

class Picture final : public Widget {
    REFLECTED(Picture, Widget)

    /// Without a texture it shows nothing.
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(const std::shared_ptr<Texture>& texture);

    const Rect& Uv() const { return m_uv; }
    void SetUv(const Rect& uv) { Change(m_uv, uv); }

    /// Takes the size of the part of the texture that it shows, a unit to a pixel.
    void UseNativeSize();

    /// The texture to be loaded for this picture when its window is shown.
    std::string mAssetPath;

private:
    void BuildShape(Shape& shape) const override;
    const Texture* ShapeTexture() const override { return m_texture.get(); }

    std::shared_ptr<Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
    FIELDS(mAssetPath, m_texture, m_uv)
};

}  // namespace Engine
