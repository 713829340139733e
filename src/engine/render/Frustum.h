/// The six planes of a camera's view, against which a view's renderers are culled.
#pragma once

#include <xmmintrin.h>

#include <array>
#include <limits>

#include "engine/render/Mesh.h"

namespace Engine {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        std::array<Vec4, kPlanes> planes;
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = rows[3] + rows[axis];
            planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
        for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
        // The lanes past the sixth plane hold planes that every sphere lies far inside of.
        alignas(16) std::array<std::array<float, kLanes>, 4> components{};
        components[3].fill(std::numeric_limits<float>::infinity());
        for (size_t plane = 0; plane < kPlanes; ++plane) {
            for (int component = 0; component < 4; ++component) components[component][plane] = planes[plane][component];
        }
        for (size_t half = 0; half < 2; ++half) {
            m_x[half] = _mm_load_ps(&components[0][half * 4]);
            m_y[half] = _mm_load_ps(&components[1][half * 4]);
            m_z[half] = _mm_load_ps(&components[2][half * 4]);
            m_w[half] = _mm_load_ps(&components[3][half * 4]);
        }
    }

    /// How far the sphere lies outside the farthest of the planes that it is outside of; not above 0 when it is inside
    /// them all. Four planes at a time, each with the same products and sums in the same order as `glm::dot` of the
    /// plane and the centre, so that the distances are the same to the bit; a plane whose distance is not a number
    /// counts for nothing, as in a plain loop of `std::max`.
    float Clearance(const BoundingSphere& sphere) const {
        const __m128 x = _mm_set1_ps(sphere.center.x);
        const __m128 y = _mm_set1_ps(sphere.center.y);
        const __m128 z = _mm_set1_ps(sphere.center.z);
        const __m128 radius = _mm_set1_ps(sphere.radius);
        const __m128 sign = _mm_set1_ps(-0.0f);
        __m128 farthest = _mm_set1_ps(-std::numeric_limits<float>::infinity());
        for (size_t half = 0; half < 2; ++half) {
            const __m128 dot = _mm_add_ps(_mm_add_ps(_mm_mul_ps(m_x[half], x), _mm_mul_ps(m_y[half], y)),
                                          _mm_add_ps(_mm_mul_ps(m_z[half], z), m_w[half]));
            const __m128 clearance = _mm_sub_ps(_mm_xor_ps(dot, sign), radius);
            // The second operand is taken where either is not a number, so such a lane keeps what it had.
            farthest = _mm_max_ps(clearance, farthest);
        }
        farthest = _mm_max_ps(farthest, _mm_shuffle_ps(farthest, farthest, _MM_SHUFFLE(1, 0, 3, 2)));
        farthest = _mm_max_ps(farthest, _mm_shuffle_ps(farthest, farthest, _MM_SHUFFLE(2, 3, 0, 1)));
        return _mm_cvtss_f32(farthest);
    }

private:
    static constexpr size_t kPlanes = 6;
    static constexpr size_t kLanes = 8;

    // Each component of the planes side by side, four planes to a register.
    std::array<__m128, 2> m_x;
    std::array<__m128, 2> m_y;
    std::array<__m128, 2> m_z;
    std::array<__m128, 2> m_w;
};

}  // namespace Engine
