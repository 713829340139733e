/// Reads the shape of one layer of a recipe.
#pragma once

#include <functional>
#include <string>

#include "tools/content/pictures/Outline.h"
#include "tools/content/texts/Fonts.h"

namespace Content {

struct Shape {
    Outline outline;
    /// The point that `at` places and that the shape turns about.
    Vec2 anchor;
};

struct ShapeContext {
    /// The size of the picture or group that holds the layer.
    Vec2 box;
    const IconNames& icons;
    std::function<std::string(const Source& text)> translate;
};

/// `commonKeys` are what the layer may have besides its shape's own keys.
Shape ReadShape(const Source& layer, const ShapeContext& context, std::vector<std::string_view> commonKeys);

Vec2 ReadVec2(const Source& pair, Vec2 fallback);

}  // namespace Content
