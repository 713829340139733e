/*
 * A small software renderer for icons. DrawPortrait turns the surface, scales it to a square grid
 * of samples and draws it material by material into a Film, which keeps the nearest colour for
 * each sample. Develop then averages blocks of samples into pixels, which smooths the edges, and
 * lays the picture over a soft halo.
 */
#include "tools/content/models/Portrait.h"

#include <glm/gtx/transform.hpp>

namespace Content::Models {
namespace {

constexpr int kDefaultSize = 128;
// Each pixel averages 3 by 3 samples, so a picture of 128 is drawn at 384.
constexpr int kSamplesPerSide = 3;
// The rest of the picture is a margin, which leaves room for the halo.
constexpr float kFilledShare = 0.88f;
constexpr float kHaloPixels = 4;
constexpr Engine::Color kHaloColor{0.92f, 0.88f, 1, 0.85f};
const Vec3 kDefaultTurn{8, -18, 0};
// Given in the turned model's axes, where x runs to the viewer's left, so the light comes from the
// upper left.
const Vec3 kTowardsLight = glm::normalize(Vec3(0.45f, 0.6f, 0.75f));
const Vec3 kShadowTone{0.66f, 0.6f, 0.78f};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec4 Texel(const Bitmap& bitmap, Vec2 uv) {
    // The fraction repeats the picture, and the minus is there because its rows run downwards:
    // (1.25, 0.25) on 64 by 64 reads column 16, row 48. Rounding can make the fraction reach 1, so
    // the result is held to the last texel.
    const glm::ivec2 at = glm::min(glm::ivec2(glm::fract(Vec2(uv.x, -uv.y)) * Vec2(bitmap.size)), bitmap.size - 1);
    return Vec4(bitmap.At(at.x, at.y)) / 255.0f;
}

/// Keeps dark things in sight on a dark cell.
Canvas WithHalo(const Canvas& picture) {
    Mask halo = picture.Coverage();
    halo.Blur(kHaloPixels);
    Canvas result(picture.Area().Size());
    for (int y = 0; y < result.Area().max.y; ++y) {
        for (int x = 0; x < result.Area().max.x; ++x) {
            result.Put(x, y, Premultiply(kHaloColor) * halo.At(x, y), Blend::Normal);
            result.Put(x, y, picture.At(x, y), Blend::Normal);
        }
    }
    return result;
}

/// A depth-buffered grid of samples. Points come in with x and y in samples, and z towards the viewer.
class Film {
public:
    // Every depth starts infinitely far away, so the first surface to reach a sample is always
    // taken.
    explicit Film(int side) : m_side(side), m_colors(side * side), m_depths(side * side, -INFINITY) {}

    void Draw(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c, const Bitmap* texture) {
        const Vec2 ab = b.position - a.position;
        const Vec2 ac = c.position - a.position;
        const float area = Cross(ab, ac);
        // A triangle seen edge-on covers nothing, and its area is a divisor below.
        if (area == 0) return;

        // Limited to the film, since a `window` can leave parts of the model outside it.
        const glm::ivec2 min = glm::max(glm::min(a.position, glm::min(b.position, c.position)), 0.0f);
        const glm::ivec2 max = glm::min(glm::max(a.position, glm::max(b.position, c.position)), m_side - 1.0f);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                const Vec2 offset = Vec2(x, y) + 0.5f - Vec2(a.position);
                // These are the shares of b and c at the sample's centre. Dividing by the signed
                // area makes them positive inside for either winding, so triangles facing away are
                // drawn too.
                const float u = Cross(offset, ac) / area;
                const float v = Cross(ab, offset) / area;
                if (u < 0 || v < 0 || u + v > 1) continue;
                const auto blend = [&](auto field) { return a.*field * (1 - u - v) + b.*field * u + c.*field * v; };
                const Vec4 color =
                    blend(&SurfacePoint::color) * (texture ? Texel(*texture, blend(&SurfacePoint::uv)) : Vec4(1));
                Expose(y * m_side + x, blend(&SurfacePoint::position).z, blend(&SurfacePoint::normal), color);
            }
        }
    }

    Bitmap Develop() const {
        Canvas canvas(glm::ivec2(m_side / kSamplesPerSide));
        for (int i = 0; i < std::ssize(m_colors); ++i) {
            // Sample 1157 on a side of 384 is column 5 of row 3 and goes to pixel (1, 1). Adding
            // ninths leaves a pixel with 5 covered samples at 5/9 opacity.
            canvas.Put(i % m_side / kSamplesPerSide, i / m_side / kSamplesPerSide, Share(i), Blend::Add);
        }
        return WithHalo(canvas).ToBitmap();
    }

private:
    void Expose(int sample, float depth, const Vec3& normal, const Vec4& color) {
        // At equal depth the earlier triangle stays.
        if (depth <= m_depths[sample]) return;
        // At -0.2 and below the shadow tone applies in full, from 0.8 on it is gone, and 0.3 lies
        // halfway. The soft range reaches past the point where a surface turns away from the
        // light.
        const float light = glm::smoothstep(-0.2f, 0.8f, glm::dot(Engine::Normalized(normal), kTowardsLight));
        m_depths[sample] = depth;
        // The opacity is set to 1, so see-through materials come out solid.
        m_colors[sample] = Vec4(Vec3(color) * glm::mix(kShadowTone, Vec3(1), light), 1);
    }

    Premultiplied Share(int sample) const { return m_colors[sample] / float{kSamplesPerSide * kSamplesPerSide}; }

    int m_side;
    std::vector<Premultiplied> m_colors;
    std::vector<float> m_depths;
};

Bounds ShownPart(const Surface& surface, const Source& window) {
    if (!window) return surface.GetBounds();
    // Left, bottom, right and top, measured after the model has been turned. Depth is left at 0,
    // as only width and height set the scale.
    const std::vector<float> edges = window.Floats(4);
    return {{edges[0], edges[1], 0}, {edges[2], edges[3], 0}};
}

void FitToFilm(Surface& surface, const Bounds& bounds, int side) {
    // The longer side decides: at 384 samples, bounds of 2 by 1 get a scale of 168.96 and fill
    // 337.92 across. Normals are not flipped along with the points, so they still fit
    // kTowardsLight.
    const float scale = side * kFilledShare / std::max(bounds.Size().x, bounds.Size().y);
    for (SurfacePoint& point : surface.points) {
        // Seen from the front, x runs to the left; and rows run downwards.
        point.position = (point.position - bounds.Center()) * Vec3(-scale, -scale, scale) + side / 2.0f;
    }
}

}  // namespace

Bitmap DrawPortrait(Surface surface, const Source& recipe, const Painter& painter) {
    if (surface.triangles.empty()) recipe.Fail("there is nothing to draw");
    const Vec3 turn = ReadVec3(recipe["turn"], kDefaultTurn);
    // Quaternions apply from right to left: first around the up axis, then the tilt, then the
    // roll.
    surface.Transform(
        glm::mat4_cast(Engine::AngleAxis(turn.z, Engine::kForward) * Engine::AngleAxis(turn.x, Engine::kRight) *
                       Engine::AngleAxis(turn.y, Engine::kUp)));
    // The size is read as a byte, so a picture has at most 255 pixels a side.
    const int side = recipe["size"].Or<uint8_t>(kDefaultSize) * kSamplesPerSide;
    FitToFilm(surface, ShownPart(surface, recipe["window"]), side);

    Film film(side);
    for (const Surface& piece : surface.SplitByMaterial()) {
        const Source picture = piece.triangles.front().material["texture"];
        // The picture is painted once for each material, and a material without one uses the
        // points' colours alone.
        const auto texture = picture ? std::optional(painter.Paint(picture)) : std::nullopt;
        for (const Triangle& triangle : piece.triangles) {
            const auto [a, b, c] = triangle.corners;
            film.Draw(piece.points[a], piece.points[b], piece.points[c], texture ? &*texture : nullptr);
        }
    }
    return film.Develop();
}

}  // namespace Content::Models
