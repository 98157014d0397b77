/*
 * Pins down the arithmetic helpers where plain C++ is undefined or easily wrong: conversions out
 * of range, signed overflow, the ends of curves, rectangle edges, the order of turns and sign
 * extension. Expected values are exact except after the rotation, which allows 1e-5.
 */
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "library/graph/Graph.h"
#include "library/type/Matrix.h"
#include "library/type/Rect.h"
#include "library/util/BitUtil.h"
#include "library/util/Numeric.h"

namespace kabbit {
namespace {

TEST(Numeric, ConversionsAreDefinedForEveryInput) {
    const std::pair<double, int> cases[] = {{2.9, 2}, {-2.9, -2}, {NAN, 0}, {INFINITY, INT_MAX}, {-1e30, INT_MIN}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(ToInt(value), expected) << value;
    EXPECT_EQ(ToLong(0x1p63), LLONG_MAX);
    EXPECT_EQ(WrapAdd(INT_MAX, 1), INT_MIN);
    // The full product is 0x100010000, and keeping its low 32 bits leaves 0x10000.
    EXPECT_EQ(WrapMul(0x10001, 0x10000), 0x10000);
}

TEST(Graph, EasingBulgesAndStaysInRange) {
    // Frames outside the run are clamped: 1000 of 4 gives the end value and -1000 the start. A
    // length of 0 gives the end value instead of dividing by zero.
    const std::array<int, 6> cases[] = {
        {0, 100, 10, 5, 0, 50},  {0, 100, 10, 5, 50, 65}, {100, 0, 10, 5, 50, 34}, {0, 10, 4, 2, 1000, 10},
        {0, 10, 4, 1, -1000, 0}, {3, 9, 0, 0, 0, 9},      {3, 9, 5, -1, 0, 3},
    };
    for (const auto& [start, end, length, frame, edging, expected] : cases) {
        EXPECT_EQ(Graph::Easing(start, end, length, frame, edging), expected);
    }
    EXPECT_EQ(Graph::Easing(0, 1.0f, 4, 1, 0), 0.25f) << "one float argument selects the float form";
}

TEST(Graph, CurvesPassThroughTheirKnownPoints) {
    // At 2048 the three points weigh 1/4, 1/2 and 1/4: x is 10/2 + 40/4 = 15 and y is 8/4 - 20/2 +
    // 8/4 = -6.
    EXPECT_EQ(Graph::BezierF(0, 8, 10, -20, 40, 8, 2048), (std::array{15.0f, -6.0f}));
    EXPECT_EQ(Graph::BezierF(0, 8, 10, -20, 40, 8, 9999), (std::array{40.0f, 8.0f}));
    // A quarter of 1003 is 250.75, cut toward zero for both signs.
    EXPECT_EQ(Graph::Bezier(0, 0, 0, 0, 1003, -1003, 2048), (std::array{250, -250}));
    EXPECT_EQ(Graph::Lerp(0, 100, 4, 1), 40);
    EXPECT_EQ(Graph::Lerp(0, 100, 4, 99), 90);
}

TEST(Geometry, RectanglesIncludeTheirEdges) {
    Rect rect(0, 0, 10, 4);
    rect[3] = 10;
    EXPECT_TRUE(rect.CheckHit(10, 10));
    EXPECT_FALSE(rect.CheckHit(11, 10));
    EXPECT_THROW(rect[4], std::out_of_range);
}

TEST(Geometry, TransformsTurnAndMirrorPoints) {
    EXPECT_EQ(Matrix3x2::Mirror(true, false, 10, 10).Transform(7, 3), (std::array{13.0f, 3.0f}));
    const Vector3D turned = Matrix4x4::Rotate(90).GetVector(Matrix4x4::RotateXY(90).GetVector({2, 0, 0}));
    EXPECT_NEAR(turned.z, 2, 1e-5);

    Vector3D v{3, 0, 0};
    // (3,0,0) x (0,2,0) is (0,0,6), and both calls change v in place.
    v.Cross({0, 2, 0});
    v.Normalize();
    EXPECT_EQ(v, (Vector3D{0, 0, 1}));
}

TEST(BitUtil, NegativeHalvesSurviveSplitAndJoin) {
    const auto [high, low] = BitUtil::Split(std::int64_t{0x1FFFFFFFE});
    EXPECT_EQ(low, -2);
    // Join must not sign-extend the low half, or the upper bits of -2 would overwrite the high
    // half.
    EXPECT_EQ(BitUtil::Join(high, low), 0x1FFFFFFFE);
    EXPECT_EQ(BitUtil::Join(std::int8_t{1}, std::int8_t{-1}), 0x1FF);
}

}  // namespace
}  // namespace kabbit
