/// The product of two matrices, for the loops that work out a crowd's poses and place its name plates.
#pragma once

#include <xmmintrin.h>

#include "engine/base/AffineRows.h"

namespace Engine {

/// What `a * b` gives, to the bit: the same sums in the same order. glm's product reads each element of `b` with a
/// load of sixteen bytes, four bytes on from the last: sixteen loads that each wait, for a `b` that was just written
/// as a matrix made for the product is, until the writes are done. Here each column of `b` is read once, and its
/// elements are spread from it.
inline Mat4 MatrixProduct(const Mat4& a, const Mat4& b) {
    const __m128 a0 = _mm_loadu_ps(&a[0][0]);
    const __m128 a1 = _mm_loadu_ps(&a[1][0]);
    const __m128 a2 = _mm_loadu_ps(&a[2][0]);
    const __m128 a3 = _mm_loadu_ps(&a[3][0]);
    Mat4 product;
    for (int column = 0; column < 4; ++column) {
        const __m128 factors = _mm_loadu_ps(&b[column][0]);
        __m128 sum = _mm_mul_ps(a0, _mm_shuffle_ps(factors, factors, _MM_SHUFFLE(0, 0, 0, 0)));
        sum = _mm_add_ps(sum, _mm_mul_ps(a1, _mm_shuffle_ps(factors, factors, _MM_SHUFFLE(1, 1, 1, 1))));
        sum = _mm_add_ps(sum, _mm_mul_ps(a2, _mm_shuffle_ps(factors, factors, _MM_SHUFFLE(2, 2, 2, 2))));
        sum = _mm_add_ps(sum, _mm_mul_ps(a3, _mm_shuffle_ps(factors, factors, _MM_SHUFFLE(3, 3, 3, 3))));
        _mm_storeu_ps(&product[column][0], sum);
    }
    return product;
}

/// The first three rows of `a * b`, to the bit, for a product whose last row is 0, 0, 0, 1: the same sums in the same
/// order as `MatrixProduct`'s, from the rows of `b`, that is `b` transposed. Each row of the product is a sum of the
/// rows of `b`, so the three that a skin's shader takes are worked out with three quarters of the products and written
/// in three quarters of the room.
///
/// Written straight into `rows`: a product kept in a local first was copied out of it a float at a time.
inline void WriteMatrixProductRows(const Mat4& a, const Mat4& rowsOfB, AffineRows& rows) {
    const __m128 b0 = _mm_loadu_ps(&rowsOfB[0][0]);
    const __m128 b1 = _mm_loadu_ps(&rowsOfB[1][0]);
    const __m128 b2 = _mm_loadu_ps(&rowsOfB[2][0]);
    const __m128 b3 = _mm_loadu_ps(&rowsOfB[3][0]);
    const __m128 a0 = _mm_loadu_ps(&a[0][0]);
    const __m128 a1 = _mm_loadu_ps(&a[1][0]);
    const __m128 a2 = _mm_loadu_ps(&a[2][0]);
    const __m128 a3 = _mm_loadu_ps(&a[3][0]);
    const auto row = [&](float* into, auto spread) {
        __m128 sum = _mm_mul_ps(spread(a0), b0);
        sum = _mm_add_ps(sum, _mm_mul_ps(spread(a1), b1));
        sum = _mm_add_ps(sum, _mm_mul_ps(spread(a2), b2));
        sum = _mm_add_ps(sum, _mm_mul_ps(spread(a3), b3));
        _mm_storeu_ps(into, sum);
    };
    row(&rows[0][0], [](__m128 column) { return _mm_shuffle_ps(column, column, _MM_SHUFFLE(0, 0, 0, 0)); });
    row(&rows[1][0], [](__m128 column) { return _mm_shuffle_ps(column, column, _MM_SHUFFLE(1, 1, 1, 1)); });
    row(&rows[2][0], [](__m128 column) { return _mm_shuffle_ps(column, column, _MM_SHUFFLE(2, 2, 2, 2)); });
}

inline AffineRows MatrixProductRows(const Mat4& a, const Mat4& rowsOfB) {
    AffineRows rows;
    WriteMatrixProductRows(a, rowsOfB, rows);
    return rows;
}

}  // namespace Engine
