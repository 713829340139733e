/// Paints pictures from recipes: layers of shapes, icons and texts with gradients, borders, shadows and glows.
/// docs/content.md describes the language.
#pragma once

#include <functional>
#include <string>

#include "tools/content/macros/Macros.h"
#include "tools/content/pictures/Canvas.h"
#include "tools/content/pictures/Palette.h"
#include "tools/content/texts/Fonts.h"

namespace Content {

class Painter {
public:
    using Translate = std::function<std::string(const Source& text)>;

    /// Reads the palette and the shared recipes.
    static Painter Load(Reader& reader);
    /// A painter that also knows the given recipes.
    Painter WithRecipes(const Source& recipes) const;

    /// The recipe with its `use` replaced by what that stands for.
    Source Resolve(const Source& recipe) const;
    /// Paints a recipe's `layers` on its `size` plus `bleed`. Its own `scale` holds over `pixelsPerUnit`.
    Bitmap Paint(const Source& recipe, float pixelsPerUnit = 1, const Translate& translate = {}) const;

private:
    friend class Painting;

    Palette m_palette;
    std::shared_ptr<const IconNames> m_icons;
    Macros m_recipes;
};

}  // namespace Content
