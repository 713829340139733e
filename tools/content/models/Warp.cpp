/*
 * Adds up, for each point of a surface, the offsets that a list of warp recipes gives it. The
 * cookbook resolves a recipe, and a Warp then measures how its change would move the point and
 * weakens that with distance from a box. Every warp sees the surface unmoved, so none builds on
 * the result of another.
 */
#include "tools/content/models/Warp.h"

#include <glm/gtx/transform.hpp>

namespace Content::Models {
namespace {

const Vec3 kMirror{-1, 1, 1};

class Warp {
public:
    // The change scales first, then turns, then moves, all relative to `at`.
    explicit Warp(const Source& warp)
        : m_center(ReadVec3(warp["at"])),
          m_core(ReadVec3(warp["core"])),
          m_fade(ReadVec3(warp["fade"])),
          m_change(glm::translate(ReadVec3(warp["move"])) * glm::mat4_cast(Engine::FromEuler(ReadVec3(warp["turn"]))) *
                   glm::scale(ReadVec3(warp["scale"], Vec3(1)))),
          m_tag(warp["tag"].Or("")),
          m_strength(warp["strength"].Or(1.0f)),
          m_side(warp["side"].Or("right")) {
        warp.AllowKeys({"at", "core", "fade", "move", "turn", "scale", "heights", "tag", "strength", "side"});
        if (m_side != "right" && m_side != "left" && m_side != "both")
            warp["side"].Fail("expected right, left or both");
        for (const Source& row : warp["heights"].Items()) m_heights.push_back(ReadVec2(row, {}));
    }

    Vec3 OffsetOf(const SurfacePoint& point) const {
        if (!m_tag.empty() && point.tag != m_tag) return Vec3(0);
        Vec3 offset(0);
        if (m_side != "left") offset += OffsetAt(point.position);
        // The left side is worked out on the right and mirrored back: a point at x = -0.5 is
        // looked up at 0.5, and an offset of 0.1 in x returns as -0.1.
        if (m_side != "right") offset += OffsetAt(point.position * kMirror) * kMirror;
        return offset * m_strength;
    }

private:
    Vec3 OffsetAt(const Vec3& position) const {
        const Vec3 local = position - m_center;
        // Subtracting the local position leaves only the displacement, which can then be faded and
        // summed.
        const Vec3 offset = Vec3(m_change * Vec4(local, 1)) - local + Engine::kUp * LiftAt(position.y);
        return offset * GripAt(local);
    }

    /// Full inside the box `core`, and gone `fade` beyond it. Without a fade the warp holds everywhere.
    float GripAt(const Vec3& local) const {
        if (m_fade == Vec3(0)) return 1;
        // With a core of 1 and a fade of 2, a point 2 from the centre along x is 0.5 beyond and
        // keeps half the offset.
        const Vec3 beyond = glm::max(glm::abs(local) - m_core, Vec3(0)) / m_fade;
        return 1 - glm::smoothstep(0.0f, 1.0f, glm::length(beyond));
    }

    /// `heights` lists, from the bottom up, where points of some heights go; those between follow.
    float LiftAt(float height) const {
        // Rows (0, 0) and (1, 2) send height 0.5 to 1, a lift of 0.5. Heights outside the rows get
        // no lift.
        for (size_t i = 1; i < m_heights.size(); ++i) {
            const Vec2 below = m_heights[i - 1];
            const Vec2 above = m_heights[i];
            if (height < below.x || height > above.x) continue;
            return glm::mix(below.y, above.y, Engine::InverseLerp(below.x, above.x, height)) - height;
        }
        return 0;
    }

    Vec3 m_center;
    Vec3 m_core;
    Vec3 m_fade;
    Mat4 m_change;
    std::vector<Vec2> m_heights;
    std::string m_tag;
    float m_strength;
    std::string m_side;
};

}  // namespace

std::vector<Vec3> WarpOffsets(const Source& warps, const Surface& surface, const Cookbook& cookbook) {
    std::vector<Vec3> offsets(surface.points.size(), Vec3(0));
    for (const Source& recipe : warps.OneOrMany()) {
        const Warp warp(cookbook.Resolve(recipe));
        for (size_t i = 0; i < offsets.size(); ++i) offsets[i] += warp.OffsetOf(surface.points[i]);
    }
    return offsets;
}

}  // namespace Content::Models
