/*
 * Draws the part of a texture that the uv rectangle picks as one quadrilateral over the widget's
 * rectangle.
 */
#include "engine/ui/Picture.h"

#include "engine/reflect/Class.h"
#include "engine/render/Texture.h"
#include "engine/ui/Shape.h"

namespace Engine {

REFLECT(Picture);

void Picture::SetTexture(const std::shared_ptr<Texture>& texture) {
    if (texture == m_texture) return;
    Change(m_texture, texture);
    // Another texture may need another draw call.
    TellPanelOfNeeds();
}

void Picture::UseNativeSize() {
    // A mirroring uv has a negative size, hence the abs: -0.5 by 1 of a 200 by 100 texture gives
    // 100 by 100.
    if (m_texture) SetSize(glm::abs(m_uv.Size()) * Vec2(m_texture->Width(), m_texture->Height()));
}

void Picture::BuildShape(Shape& shape) const {
    if (!m_texture) return;
    shape.texture = m_texture;
    shape.admitsGlyphs = false;
    shape.Add({LocalRect(), m_uv}, Color32::From(GetColor().WithAlpha(1)));
}

}  // namespace Engine
