/// Gathers the shapes of a panel's widgets into as few meshes as give the same picture.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Shape.h"

namespace Engine {

/// What one draw call draws.
struct Batch {
    Mesh mesh;
    std::shared_ptr<Texture> texture;
    bool usesGlyphSheet = false;
    bool admitsGlyphs = true;
    /// Rectangles that between them cover everything in the mesh.
    std::vector<Rect> areas;
    /// A digest of the vertices as the last build left them; none once they are written over in place.
    std::optional<size_t> builtVertices;
};

class Batcher {
public:
    /// Where `Add` put a shape's vertices: none for a shape without any.
    struct Placement {
        Batch* batch = nullptr;
        size_t first = 0;
    };

    /// With `isFlat`, a shape may join an earlier batch when it overlaps nothing drawn since. That holds only for
    /// shapes that are seen square on. `room` is the most vertices that the shapes to come can hold.
    void Begin(bool isFlat, size_t room);
    /// Adds a shape over those added before. `bounds` are the shape's own.
    Placement Add(const Shape& shape, const Rect& bounds, const Mat4& toPanel, float alpha);
    void End();
    /// Shapes added from now on draw after every batch made so far, which none of them joins. Gives the number of those
    /// batches.
    size_t Close();
    /// Writes a shape of the last build again where it went, moved or faded since, with its vertices as they were. The
    /// batches of shapes that are not flat do not depend on where the shapes lie, so only those may be rewritten.
    void Rewrite(const Placement& placement, const Shape& shape, const Mat4& toPanel, float alpha);
    /// The same for a shape that has only moved since it was last written, at the same alpha: only the positions are
    /// written, since its colours and texture coordinates are as they were.
    void Move(const Placement& placement, const Shape& shape, const Mat4& toPanel);
    bool IsFlat() const { return m_isFlat; }

    /// Makes the batches and the room that a panel's members may need, ahead of the frame that first draws them.
    /// `room` is as for `Begin`.
    void Prepare(size_t batches, size_t room);
    /// Draws nothing and lets the textures go, but keeps the batches and their memory for the next showing.
    void Forget();

    /// In drawing order.
    std::span<const std::unique_ptr<Batch>> Batches() const { return {m_batches.data(), m_count}; }

private:
    Batch& Choose(const Shape& shape, const Rect& area);
    /// Where a shape of the last build went, for writing it again.
    std::span<Vertex> Written(const Placement& placement, const Shape& shape) const;
    void Reserve(Batch& batch) const;
    void AddBatch();

    // Batches past the count are kept for their memory.
    std::vector<std::unique_ptr<Batch>> m_batches;
    size_t m_count = 0;
    /// The batches before it take no more shapes.
    size_t m_closed = 0;
    /// The room that every batch keeps. Shapes move between batches as they change, and grow up to what they have
    /// reserved, so each batch keeps room for all of them, and a panel whose widgets change takes no memory.
    size_t m_room = 0;
    bool m_isFlat = true;
};

}  // namespace Engine
