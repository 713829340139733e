/// What a widget looks like: quadrilaterals in its own space, cut from one texture or from the glyph sheet.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

class Texture;

/// A part of a texture and the rectangle that shows it.
struct Patch {
    Rect box;
    Rect uv;  ///< A negative width or height mirrors it.

    Vec2 UvAt(Vec2 point) const { return uv.Min() + (point - box.Min()) / box.Size() * uv.Size(); }
};

struct Shape {
    /// Added to u to say that a vertex reads the glyph sheet, so that text and sprites can share a draw call.
    static constexpr float kGlyphSheetU = 2;

    void Add(const Patch& patch, Color32 color);
    void AddFromGlyphSheet(Patch patch, Color32 color);
    /// Empties the shape but keeps its memory.
    void Clear();
    /// The smallest rectangle round the vertices.
    Rect Bounds() const;

    std::vector<Vertex> vertices;  ///< Four to a quadrilateral.
    std::shared_ptr<Texture> texture;
    bool usesGlyphSheet = false;
    bool admitsGlyphs = true;    ///< False when its own u may reach `kGlyphSheetU`.
    bool snapsToPixels = false;  ///< Its vertices lie on the pixel grid, provided that its origin does.
};

}  // namespace Engine
