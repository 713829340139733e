/// A widget that shows a sprite of an atlas. A pure black colour draws it in shades of grey.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/ui/Widget.h"

namespace Engine {

class Atlas;
struct AtlasSprite;

/// `Sliced` stretches only what lies inside the sprite's border, and so all of a sprite that has none.
NAMED_ENUM(SpriteMode, int, Sliced, Simple, Tiled);
/// The way in which a partly filled sprite grows: rightward, upward, or clockwise from the top.
NAMED_ENUM(SpriteFill, int, None, Horizontal, Vertical, Radial);

class Sprite final : public Widget {
    REFLECTED(Sprite, Widget)

    const std::shared_ptr<Atlas>& GetAtlas() const { return m_atlas; }
    void SetAtlas(const std::shared_ptr<Atlas>& atlas);

    /// An empty name shows nothing. One that the atlas lacks is logged when it comes to be drawn.
    const std::string& SpriteName() const { return m_sprite; }
    void SetSpriteName(const std::string& name);
    /// Null without an atlas that has the sprite.
    const AtlasSprite* FindSprite() const;
    /// Takes the size at which the sprite was drawn, when there is one.
    void UseNativeSize();

    void SetMode(SpriteMode mode);
    void SetFlip(bool horizontally, bool vertically);

    SpriteFill Fill() const { return m_fill; }
    void SetFill(SpriteFill fill, bool reversed = false);
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Change(m_fillAmount, Clamp01(amount)); }

    /// The atlas to be loaded for this sprite when its window is shown, and whether each language has its own.
    std::string mAtlasPath;
    bool m_isLocalize = false;

private:
    void BuildShape(Shape& shape) const override;
    const Texture* ShapeTexture() const override;
    void OnResized() override {
        if (m_mode == SpriteMode::Tiled) ReserveForKind();
    }
    /// Makes room for as many patches as its mode and its sprite can cut, so that it takes no memory when shown.
    void ReserveForKind();
    Rect FilledPart(Rect whole) const;

    std::shared_ptr<Atlas> m_atlas;
    std::string m_sprite;
    SpriteMode m_mode = SpriteMode::Sliced;
    bool m_flipX = false;
    bool m_flipY = false;
    SpriteFill m_fill = SpriteFill::None;
    float m_fillAmount = 1;
    bool m_fillReversed = false;
    FIELDS(mAtlasPath, m_isLocalize, m_atlas, m_sprite, m_mode, m_flipX, m_flipY, m_fill, m_fillAmount, m_fillReversed)
};

}  // namespace Engine
