#include "engine/ui/Sprite.h"

#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/SpritePatches.h"

namespace Engine {
namespace {

void CutPatches(SpriteMode mode, const AtlasSprite& sprite, const Rect& box, std::vector<Patch>& patches) {
    if (mode == SpriteMode::Sliced) return SlicedPatches(sprite, box, patches);
    if (mode == SpriteMode::Tiled) return TiledPatches(sprite, box, patches);
    StretchedPatches(sprite, box, patches);
}

}  // namespace

REFLECT(Sprite);

const AtlasSprite* Sprite::FindSprite() const {
    return m_atlas ? m_atlas->Find(m_sprite) : nullptr;
}

void Sprite::SetAtlas(const std::shared_ptr<Atlas>& atlas) {
    if (atlas == m_atlas) return;
    Change(m_atlas, atlas);
    ReserveForKind();
    // Another texture may need another draw call.
    TellPanelOfNeeds();
}

void Sprite::SetSpriteName(const std::string& name) {
    const Texture* before = ShapeTexture();
    Change(m_sprite, name);
    ReserveForKind();
    // A sprite of another page may need another draw call.
    if (ShapeTexture() != before) TellPanelOfNeeds();
}

void Sprite::SetMode(SpriteMode mode) {
    Change(m_mode, mode);
    ReserveForKind();
}

void Sprite::UseNativeSize() {
    if (const AtlasSprite* sprite = FindSprite()) SetSize(sprite->NativeSize());
}

void Sprite::SetFlip(bool horizontally, bool vertically) {
    Change(m_flipX, horizontally);
    Change(m_flipY, vertically);
}

void Sprite::SetFill(SpriteFill fill, bool reversed) {
    Change(m_fill, fill);
    Change(m_fillReversed, reversed);
    ReserveForKind();
}

const Texture* Sprite::ShapeTexture() const {
    const AtlasSprite* sprite = FindSprite();
    return sprite ? m_atlas->TextureOf(*sprite).get() : m_atlas ? m_atlas->GetTexture().get() : nullptr;
}

void Sprite::ReserveForKind() {
    if (m_fill == SpriteFill::Radial) return ReserveShape(kMostSectorQuads);
    const AtlasSprite* sprite = FindSprite();
    if (!sprite) return;
    if (m_mode == SpriteMode::Tiled && sprite->size.x > 0 && sprite->size.y > 0) {
        const glm::ivec2 tiles(glm::ceil(Size() / sprite->size));
        return ReserveShape(static_cast<size_t>(std::max(tiles.x, 0)) * static_cast<size_t>(std::max(tiles.y, 0)));
    }
    if (m_mode != SpriteMode::Sliced) return;
    // A border on a side adds a row or a column of patches.
    const auto slices = [&](int axis) {
        return size_t{1} + (sprite->border.low[axis] > 0) + (sprite->border.high[axis] > 0);
    };
    ReserveShape(slices(0) * slices(1));
}

void Sprite::BuildShape(Shape& shape) const {
    const AtlasSprite* sprite = FindSprite();
    if (!sprite && m_atlas && !m_sprite.empty()) {
        Log::Error("Sprite, the atlas '{}' has no sprite '{}' for {}", m_atlas->Name(), m_sprite, GetNode().Path());
    }
    const Rect box = LocalRect();
    const float amount = m_fill == SpriteFill::None ? 1 : m_fillAmount;
    if (!sprite || IsEmpty(box)) return;

    const bool isRadial = m_fill == SpriteFill::Radial;
    // Shapes are rebuilt whenever a sprite changes, so the patches live on between them.
    thread_local std::vector<Patch> patches;
    CutPatches(isRadial ? SpriteMode::Simple : m_mode, *sprite, box, patches);
    // A sprite that fills up, such as a bar, keeps room for all of itself from the start.
    if (m_fill != SpriteFill::None) shape.vertices.reserve(4 * (isRadial ? kMostSectorQuads : patches.size()));
    if (amount == 0) return;
    Mirror(patches, box, m_flipX, m_flipY);
    shape.texture = m_atlas->TextureOf(*sprite);
    // Its page may not have been read yet, or have been let go after its upload to a device that has since gone.
    shape.texture->ReadAhead();
    const Color32 color = Color32::From(GetColor().WithAlpha(1));
    if (isRadial) return AddSector(shape, patches.front(), m_fillReversed ? -amount : amount, color);

    if (amount < 1) Crop(patches, FilledPart(box));
    for (const Patch& patch : patches) shape.Add(patch, color);
}

/// Open on the three sides that are not being filled, so that the sprite's bleed stays there.
Rect Sprite::FilledPart(Rect whole) const {
    const int axis = m_fill == SpriteFill::Horizontal ? 0 : 1;
    const Vec2 margin = FindSprite()->size + whole.Size();
    Vec2 min = whole.Min() - margin;
    Vec2 max = whole.Max() + margin;
    const float filled = whole.Size()[axis] * m_fillAmount;
    if (m_fillReversed) {
        min[axis] = whole.Max()[axis] - filled;
    } else {
        max[axis] = whole.Min()[axis] + filled;
    }
    return Rect::FromCorners(min, max);
}

}  // namespace Engine
