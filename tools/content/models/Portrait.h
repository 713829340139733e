/// Draws a surface into a small picture, so that an item's icon always shows the item as it is.
#pragma once

#include "tools/content/models/Surface.h"
#include "tools/content/pictures/Painter.h"

namespace Content::Models {

/// Fills a square with the surface as seen from the front. The recipe may `turn` it, show only the `window` (left,
/// bottom, right, top) of what is then seen, and give the picture's `size`.
Bitmap DrawPortrait(Surface surface, const Source& recipe, const Painter& painter);

}  // namespace Content::Models
