/// Packs sprites into one texture.
#pragma once

#include <vector>

#include "tools/content/pictures/Canvas.h"

namespace Content {

struct PackedAtlas {
    Bitmap texture;
    /// The top left pixel of each sprite, in the order given.
    std::vector<glm::ivec2> places;
};

/// Each sprite's outermost pixels are repeated around it, so that filtering never mixes in a neighbour.
PackedAtlas PackAtlas(const std::vector<Bitmap>& sprites);

}  // namespace Content
