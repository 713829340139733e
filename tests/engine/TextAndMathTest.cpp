/*
 * Checks UTF-8 conversion, rotations, the fast matrix product and the frustum's sphere test. The
 * matrix and frustum tests draw their inputs from generators with fixed seeds, so a failing trial
 * comes up again in the next run, and compare with a plain reference: glm's product or a loop over
 * six planes. Those comparisons are exact, while the rotation tests allow for rounding.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Math.h"
#include "engine/base/MatrixProduct.h"
#include "engine/base/Utf8.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

TEST(Utf8, RoundTripsAndCountsUtf16Units) {
    const std::string text = "aé舞💃";
    EXPECT_EQ(Utf8::Decode(text), U"aé舞💃");
    EXPECT_EQ(Utf8::Encode(U"aé舞💃"), text);
    // The first three characters take one UTF-16 unit each and the dancer takes a surrogate pair:
    // 3 + 2 = 5. A prefix of 4 units would split that pair, so it ends after 3.
    EXPECT_EQ(Utf8::Utf16Length(text), 5u);
    EXPECT_EQ(Utf8::Utf16Prefix(text, 4), "aé舞");
}

TEST(Utf8, MalformedBytesReadAsReplacements) {
    // In turn: a continuation byte with no lead, a three-byte sequence cut short, an overlong
    // slash, an encoded surrogate, and a byte that UTF-8 never uses.
    for (const char* text : {"\x80", "\xE8\x88", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_EQ(Utf8::Decode(text).find_first_not_of(Utf8::kReplacement), std::u32string::npos);
    }
}

TEST(Math, AQuarterTurnPointsForwardToTheRight) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    EXPECT_NEAR(ToEuler(LookRotation(kRight)).y, 90, 1e-3f);
}

// Poses and their bounds are worked out with the fast products and compared with pictures made before them, so they
// must agree to the bit.
TEST(Math, TheFastMatrixProductGivesGlmsProductToTheBit) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> element(-1000, 1000);
    for (int trial = 0; trial < 1000; ++trial) {
        Mat4 a, b;
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                a[column][row] = element(random) / static_cast<float>(1 + trial % 7);
                b[column][row] = element(random) * static_cast<float>(1 + trial % 5);
            }
        }
        const Mat4 expected = a * b;
        const Mat4 fast = MatrixProduct(a, b);
        // Comparing bytes also tells 0 from -0, which == would take as equal.
        ASSERT_EQ(std::memcmp(&expected, &fast, sizeof(Mat4)), 0) << "trial " << trial;
        // The rows that a skin's pose keeps, and the bounds that they place.
        const AffineRows rows = MatrixProductRows(a, glm::transpose(b));
        const AffineRows expectedRows = RowsOf(expected);
        ASSERT_EQ(std::memcmp(&expectedRows, &rows, sizeof(AffineRows)), 0) << "trial " << trial;
        AffineRows written;
        WriteMatrixProductRows(a, glm::transpose(b), written);
        ASSERT_EQ(std::memcmp(&expectedRows, &written, sizeof(AffineRows)), 0) << "trial " << trial;
        // glm indexes by column first, so the translation is column 3 and its y is expected[3][1];
        // by rows, the same number is the last of row 1.
        ASSERT_EQ(rows[1][3], expected[3][1]) << "the second row ends with the second element of the translation";
        const BoundingSphere sphere{{element(random), element(random), element(random)},
                                    static_cast<float>(1 + trial % 3)};
        const BoundingSphere byRows = sphere.Transformed(rows);
        const BoundingSphere byMatrix = sphere.Transformed(expected);
        ASSERT_EQ(std::memcmp(&byRows, &byMatrix, sizeof(BoundingSphere)), 0) << "trial " << trial;
    }
}

// What is culled, and what counts as near the view, must not change with the way the planes are measured against.
TEST(Math, TheFrustumMeasuresSpheresAsAPlainLoopOverItsPlanesDoes) {
    // Gives the largest signed distance by which the sphere lies outside a plane: with radius 2, a
    // centre 5 outside gives 3 and a centre 5 inside gives -7. The w row plus and minus another
    // row yields two opposite planes whose normals point inwards.
    const auto plainClearance = [](const Mat4& viewProjection, const BoundingSphere& sphere) {
        const Mat4 rows = glm::transpose(viewProjection);
        float clearance = -std::numeric_limits<float>::infinity();
        for (int axis = 0; axis < 3; ++axis) {
            for (const Vec4& side : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
                const Vec4 plane = side / glm::length(Vec3(side));
                // The order of the arguments matters: std::max returns its first when the second
                // is NaN. A centre with NaN so leaves minus infinity, which can be compared for
                // equality, where NaN could not.
                clearance = std::max(clearance, -glm::dot(plane, Vec4(sphere.center, 1)) - sphere.radius);
            }
        }
        return clearance;
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-200, 200);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int trial = 0; trial < 200; ++trial) {
        const Vec3 eye(coordinate(random), coordinate(random), coordinate(random));
        // The fixed 1 along z keeps the view direction from having no length.
        const Mat4 viewProjection = glm::perspective(glm::radians(20.0f + trial % 60), 0.5f + trial % 3, 0.1f, 300.0f) *
                                    glm::lookAt(eye, eye + Vec3(coordinate(random), coordinate(random), 1), kUp);
        const Frustum frustum(viewProjection);
        for (int sphere = 0; sphere < 50; ++sphere) {
            BoundingSphere bounds{{coordinate(random), coordinate(random), coordinate(random)},
                                  std::abs(coordinate(random)) / 10};
            // Now and then a sphere without a place or a size.
            if (sphere == 0) bounds.center.x = nan;
            if (sphere == 1) bounds.center.y = inf;
            if (sphere == 2) bounds.radius = inf;
            const float expected = plainClearance(viewProjection, bounds);
            ASSERT_EQ(frustum.Clearance(bounds), expected) << "trial " << trial << ", sphere " << sphere;
        }
    }
}

TEST(Math, EulerAnglesRoundTrip) {
    // Angles have to come back as 300 and 350, not as -60 and -10. At a pitch of 90, yaw and roll
    // turn about the same axis, and a roll of 0 picks one of the many equal answers.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
}

}  // namespace
}  // namespace Engine
