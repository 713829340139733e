#include "engine/ui/Batcher.h"

#include <emmintrin.h>
#include <bit>
#include <numeric>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/ui/RectMath.h"

namespace Engine {
namespace {

constexpr size_t kMaxAreas = 64;
constexpr std::array<uint32_t, 6> kQuadCorners{0, 1, 2, 2, 3, 0};

bool Accepts(const Batch& batch, const Shape& shape) {
    if (shape.texture && batch.texture && shape.texture != batch.texture) return false;
    return (batch.admitsGlyphs || !shape.usesGlyphSheet) && (shape.admitsGlyphs || !batch.usesGlyphSheet);
}

bool Overlaps(const Batch& batch, const Rect& area) {
    // The latest are the likeliest, since widgets that follow each other tend to lie near each other.
    return std::any_of(batch.areas.rbegin(), batch.areas.rend(), [&](const Rect& own) { return own.Overlaps(area); });
}

/// Notes an area. The older ones are merged as their number grows, which keeps the overlap test short.
void Cover(std::vector<Rect>& areas, const Rect& area) {
    if (areas.size() == kMaxAreas) {
        const auto olderEnd = areas.begin() + kMaxAreas / 2;
        areas.front() = std::accumulate(areas.begin(), olderEnd, areas.front(), Union);
        areas.erase(areas.begin() + 1, olderEnd);
    }
    areas.push_back(area);
}

/// Where a vertex of a shape, which is flat, lies in the panel's space.
struct Placing {
    explicit Placing(const Mat4& toPanel) : right(toPanel[0]), up(toPanel[1]), origin(toPanel[3]) {}

    Vec3 operator()(const Vec3& position) const { return origin + right * position.x + up * position.y; }

    Vec3 right;
    Vec3 up;
    Vec3 origin;
};

/// Takes the vertices of a shape into the panel's space as `target`, which may be `source` itself, and fades them by
/// `alpha`.
void PlaceVertices(std::span<const Vertex> source, std::span<Vertex> target, const Mat4& toPanel, float alpha) {
    const Placing place(toPanel);
    for (size_t index = 0; index < source.size(); ++index) {
        const Vertex& from = source[index];
        Vertex& vertex = target[index];
        vertex.position = place(from.position);
        vertex.uv = from.uv;
        vertex.color = from.color;
        if (alpha < 1) vertex.color.a = static_cast<uint8_t>(vertex.color.a * alpha + 0.5f);
    }
}

/// The vertices are packed, so their bytes are all that they hold; the indices follow from their count.
size_t Digest(std::span<const Vertex> vertices) {
    static_assert(sizeof(Vertex) == sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32));
    const auto bytes = std::as_bytes(vertices);
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

/// What the shapes put in two batches, without the digests of what each holds on the device. The indices follow from
/// the vertices' count.
void SwapContents(Batch& one, Batch& other) {
    std::swap(one.mesh.vertices, other.mesh.vertices);
    std::swap(one.texture, other.texture);
    std::swap(one.usesGlyphSheet, other.usesGlyphSheet);
    std::swap(one.admitsGlyphs, other.admitsGlyphs);
    std::swap(one.areas, other.areas);
}

/// Every mesh is a run of quadrilaterals, so the indices of the last build stay valid.
void FitIndices(Mesh& mesh) {
    const size_t known = mesh.indices.size();
    mesh.indices.resize(mesh.vertices.size() / 4 * kQuadCorners.size());
    for (size_t index = known; index < mesh.indices.size(); ++index) {
        const auto quad = static_cast<uint32_t>(index / kQuadCorners.size());
        mesh.indices[index] = quad * 4 + kQuadCorners[index % kQuadCorners.size()];
    }
}

}  // namespace

void Batcher::Begin(bool isFlat, size_t room) {
    // In powers of two, so that the batches grow seldom.
    m_room = std::max(m_room, std::bit_ceil(room));
    for (const std::unique_ptr<Batch>& batch : m_batches) {
        batch->mesh.vertices.clear();
        Reserve(*batch);
        batch->texture.reset();
        batch->usesGlyphSheet = false;
        batch->admitsGlyphs = true;
        batch->areas.clear();
    }
    m_count = m_closed = 0;
    m_isFlat = isFlat;
}

Batcher::Placement Batcher::Add(const Shape& shape, const Rect& bounds, const Mat4& toPanel, float alpha) {
    if (shape.vertices.empty()) return {};
    const Rect area = Transformed(bounds, toPanel);
    Batch& batch = Choose(shape, area);
    if (shape.texture && !batch.texture) batch.texture = shape.texture;
    batch.usesGlyphSheet |= shape.usesGlyphSheet;
    batch.admitsGlyphs &= shape.admitsGlyphs;
    Cover(batch.areas, area);
    std::vector<Vertex>& vertices = batch.mesh.vertices;
    const size_t first = vertices.size();
    vertices.insert(vertices.end(), shape.vertices.begin(), shape.vertices.end());
    const auto added = std::span(vertices).subspan(first);
    PlaceVertices(added, added, toPanel, alpha);
    return {&batch, first};
}

void Batcher::Rewrite(const Placement& placement, const Shape& shape, const Mat4& toPanel, float alpha) {
    // In one pass from the shape's own vertices, which are read once and each written once.
    PlaceVertices(shape.vertices, Written(placement, shape), toPanel, alpha);
    placement.batch->mesh.MarkChanged();
    placement.batch->builtVertices.reset();
}

// A crowd's plates move every frame, and fade only now and then. Each vertex is placed in one register, with the same
// products and sums in the same order as `Placing`'s, so it lands on the same bits.
void Batcher::Move(const Placement& placement, const Shape& shape, const Mat4& toPanel) {
    const std::span<Vertex> target = Written(placement, shape);
    // Through a span of its own: for all that the compiler knows, a vertex written could change the shape's list.
    const std::span<const Vertex> source = shape.vertices;
    const __m128 right = _mm_loadu_ps(&toPanel[0][0]);
    const __m128 up = _mm_loadu_ps(&toPanel[1][0]);
    const __m128 origin = _mm_loadu_ps(&toPanel[3][0]);
    for (size_t index = 0; index < target.size(); ++index) {
        // The shape is flat: only its x and y are read.
        const __m128 from = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&source[index].position)));
        const __m128 x = _mm_shuffle_ps(from, from, _MM_SHUFFLE(0, 0, 0, 0));
        const __m128 y = _mm_shuffle_ps(from, from, _MM_SHUFFLE(1, 1, 1, 1));
        const __m128 place = _mm_add_ps(_mm_add_ps(origin, _mm_mul_ps(right, x)), _mm_mul_ps(up, y));
        // Three floats, so that the texture coordinates after them are left alone.
        float* into = &target[index].position.x;
        _mm_storel_pi(reinterpret_cast<__m64*>(into), place);
        _mm_store_ss(into + 2, _mm_movehl_ps(place, place));
    }
    placement.batch->mesh.MarkChanged();
    placement.batch->builtVertices.reset();
}

std::span<Vertex> Batcher::Written(const Placement& placement, const Shape& shape) const {
    if (m_isFlat) Fail("A flat panel's batches depend on where its shapes lie, and are built whole");
    std::vector<Vertex>& vertices = placement.batch->mesh.vertices;
    if (placement.first + shape.vertices.size() > vertices.size()) {
        Fail("A shape of {} vertices was rewritten past the end of its batch's {}", shape.vertices.size(),
             vertices.size());
    }
    return std::span(vertices).subspan(placement.first, shape.vertices.size());
}

// A flat panel builds all its batches again when one widget in it moves or fades, as a turning wheel does in every
// frame: a batch that comes out as it was is not sent to the device again, and what was drawn from it stays valid. A
// panel in the world builds only as its widgets come and go, and its batches then seldom come out as they were.
void Batcher::End() {
    for (const std::unique_ptr<Batch>& batch : Batches()) {
        FitIndices(batch->mesh);
        if (!m_isFlat) {
            batch->mesh.MarkChanged();
            batch->builtVertices.reset();
            continue;
        }
        const size_t digest = Digest(batch->mesh.vertices);
        if (std::exchange(batch->builtVertices, digest) != digest) batch->mesh.MarkChanged();
    }
}

size_t Batcher::Close() {
    return m_closed = m_count;
}

void Batcher::Prepare(size_t batches, size_t room) {
    m_room = std::max(m_room, std::bit_ceil(room));
    for (const std::unique_ptr<Batch>& batch : m_batches) Reserve(*batch);
    m_batches.reserve(batches);
    while (m_batches.size() < batches) AddBatch();
}

void Batcher::Forget() {
    for (const std::unique_ptr<Batch>& batch : m_batches) batch->texture.reset();
    m_count = 0;
}

void Batcher::AddBatch() {
    m_batches.push_back(std::make_unique<Batch>());
    m_batches.back()->areas.reserve(kMaxAreas);
    Reserve(*m_batches.back());
}

void Batcher::Reserve(Batch& batch) const {
    batch.mesh.vertices.reserve(m_room);
    batch.mesh.indices.reserve(m_room / 4 * kQuadCorners.size());
}

Batch& Batcher::Choose(const Shape& shape, const Rect& area) {
    // The shape must come after everything that it covers. Within that, the earlier the better, as it then leaves
    // more batches open to the shapes that will cover it.
    size_t firstFree = m_count;
    while (m_isFlat && firstFree > m_closed + 1 && !Overlaps(*m_batches[firstFree - 1], area)) --firstFree;
    for (size_t index = std::max(firstFree, m_closed + 1) - 1; index < m_count; ++index) {
        if (Accepts(*m_batches[index], shape)) return *m_batches[index];
    }

    // The batches after it hand their contents on to the next, and the spare's room comes to it: each batch keeps its
    // place in the drawing order from build to build, so that one which comes out as it was is still one as it was.
    // Handing the batches themselves on had every batch after a new one in the middle change in every build.
    if (m_count == m_batches.size()) AddBatch();
    for (size_t index = m_count++; index > firstFree; --index) SwapContents(*m_batches[index], *m_batches[index - 1]);
    return *m_batches[firstFree];
}

}  // namespace Engine
