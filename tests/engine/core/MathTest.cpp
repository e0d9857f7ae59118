/*
 * Checks rotations, blending, rounding, smoothing, curves, bounds and random draws against values
 * that can be worked out by hand. Angles are in degrees, with x to the right, y up and z forward.
 * Rotations are mostly compared by what they do to a direction, because different Euler angles can
 * describe the same rotation. Much of the input sits at an edge, such as zero vectors, opposite
 * directions and empty ranges.
 */
#include <gmock/gmock.h>

#include "engine/core/Bounds.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace {

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Text::Of(actual) << " is not " << Text::Of(expected);
}

TEST(Rotation, YawTurnsRightPitchLooksDownAndRollComesFirst) {
    EXPECT_TRUE(Near(FromEuler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler(90, 0, 0) * kForward, -kUp));
    EXPECT_TRUE(Near(FromEuler(0, 0, 90) * kRight, kUp));
    // Roll takes x to y, pitch takes y to z, yaw takes z to x; every other order ends elsewhere for x or z.
    EXPECT_TRUE(Near(FromEuler(90, 90, 90) * kRight, kRight));
    EXPECT_TRUE(Near(FromEuler(90, 90, 90) * kForward, -kUp));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
    EXPECT_NEAR(SignedAngle(kForward, {-1, 0, 1}, kUp), -45, 1e-3);
}

TEST(Rotation, EulerAnglesReadBackWithinOneTurn) {
    EXPECT_TRUE(Near(ToEuler(FromEuler(-10, -90, 380)), {350, 270, 20}));
    // Adding 360 to so small a negative angle rounds to 360 in a float, which is outside the
    // range, so it has to read as 0.
    EXPECT_EQ(ToEuler(FromEuler(0, -1e-6f, 0)), Vec3());
    // Near a pitch of 90 or -90, yaw and roll turn about the same axis and the angles are not
    // unique, so the rotations are compared instead of the numbers.
    for (const float pitch : {-90.f, -89.99f, -89.9f, -30.f, 0.f, 89.9f, 89.99f, 89.999f, 90.f, 135.f}) {
        for (float yaw = -180; yaw < 360; yaw += 67) {
            const Quat rotation = FromEuler(pitch, yaw, yaw / 3 + 5);
            const Vec3 angles = ToEuler(rotation);
            EXPECT_LT(Angle(FromEuler(angles), rotation), 0.05f) << pitch << " " << yaw;
            for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(angles[axis] >= 0 && angles[axis] < 360);
        }
    }
}

TEST(Rotation, LookingAndTurningReachEveryDirection) {
    // Includes directions along the up axis, where up gives no sideways direction, and almost
    // straight back, where the turning axis is nearly undefined.
    for (const Vec3& to : {kUp, -kUp, kForward, -kForward, Vec3(3, -4, 12), Vec3(1e-4f, 1, 0), Vec3(2e-3f, 0, -1)}) {
        EXPECT_TRUE(Near(LookAlong(to) * kForward, Normalized(to)));
        EXPECT_TRUE(Near(LookAlong(to, {}) * kForward, Normalized(to)));
        EXPECT_TRUE(Near(RotationBetween(kForward, to) * kForward, Normalized(to)));
        EXPECT_TRUE(Near(RotationBetween(to, -to) * Normalized(to), -Normalized(to)));
    }
    EXPECT_NEAR((LookAlong({3, -4, 12}) * kRight).y, 0, 1e-5);
}

TEST(Numbers, DegenerateInputGivesNeutralResults) {
    EXPECT_EQ(Normalized(Vec3(1e-7f, 0, 0)), Vec3());
    EXPECT_EQ(ClampLength(Vec3(), 0), Vec3());
    EXPECT_EQ(Angle(kUp, Vec3()), 0);
    EXPECT_EQ(InverseLerp(2, 2, 2), 0);
    EXPECT_EQ(Wrap(5, 0), 0);
    for (const Quat& none : {LookAlong({}), AroundAxis({}, 30), RotationBetween({}, kUp), Normalized(Quat(0, 0, 0, 0))})
        EXPECT_EQ(none, Quat());
}

TEST(Numbers, BlendsClampTheirFactorAndTakeTheShortWay) {
    EXPECT_EQ(Lerp(2.f, 4.f, 7), 4);
    EXPECT_EQ(Lerp(kUp, kRight, -1), kUp);
    const Quat from = FromEuler(0, 350, 0), to = FromEuler(0, 30, 0);
    // From 350 to 30 the short way is 40 degrees through 0, so halfway is 10; the long way would
    // give 190.
    for (const Quat& half : {Lerp(from, to, 0.5f), Slerp(from, to, 0.5f)}) EXPECT_NEAR(ToEuler(half).y, 10, 1e-2);
    for (const Quat& end : {Lerp(from, to, 3), Slerp(from, to, 3)}) EXPECT_NEAR(ToEuler(end).y, 30, 1e-2);
}

TEST(Numbers, RoundingIsHalfToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},        {2.5, 2},         {-2.5, -2},
                                            {2.51, 3}, {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Numbers, SmoothingFollowsCriticalDampingAtAnyFrameRate) {
    // Both rates cover one second, in steps of 0.05 s or 0.005 s, and must end near 5.94.
    for (const int rate : {20, 200}) {
        float value = 0, speed = 0;
        for (int frame = 0; frame < rate; ++frame) value = Smooth(value, 10, speed, 1, 1.f / rate);
        EXPECT_NEAR(value, 10 * (1 - 3 * std::exp(-2)), 0.05) << rate;  // 1 - (1 + wt) e^-wt, with w = 2
    }
    float speed = 500;
    EXPECT_EQ(Smooth(0, 1, speed, 1, 0.1f), 1);
    EXPECT_EQ(Smooth(3, 1, speed, 0, 0), 3);
}

TEST(Curve, IsCubicBetweenKeysAndFlatOutside) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    // The slope of t cubed is 3 t squared, so the keys at 1 and 3 carry the tangents 3 and 27.
    const Curve cube{{{1, 1, 3, 3}, {3, 27, 27, 27}}};
    // The keys come unsorted, and the first of the two at time 1 counts: at 3 the line from 6 down
    // to 0 gives 2, where one from 9 would give 3.
    const Curve lines = Curve::Linear({{4, 0}, {0, 0}, {1, 6}, {1, 9}});
    for (const float time : {0.f, 1.f, 1.5f, 2.2f, 3.f, 9.f})
        EXPECT_NEAR(cube.Evaluate(time), std::pow(Clamp(time, 1, 3), 3), 1e-4) << time;
    EXPECT_FLOAT_EQ(lines.Evaluate(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(lines.Evaluate(3), 2);
}

TEST(Bounds, FollowARotationAndAMirror) {
    Mat4 matrix = glm::mat4_cast(FromEuler(0, 90, 0));
    // Mirrors and doubles z, which the yaw has turned onto x: the centre's 5 becomes -10, and the
    // depth of 6 becomes a width of 12.
    matrix[2] *= -2;
    const Bounds moved = Bounds::Around({0, 0, 5}, {2, 4, 6}).Transformed(matrix);
    EXPECT_TRUE(Near(moved.Center(), {-10, 0, 0}));
    EXPECT_TRUE(Near(moved.Size(), {12, 4, 2}));
    EXPECT_TRUE(Bounds().Transformed(matrix).IsEmpty());
}

TEST(Random, RepeatsBySeedAndFillsItsRangeEvenly) {
    RandomSource source(5), twin(5);
    EXPECT_NE(RandomSource(5).Value(), RandomSource(6).Value());
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) {
        const int value = source.Int(-1, 2);
        ASSERT_EQ(value, twin.Int(-1, 2));
        ++counts[value];
    }
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
    // A fourth entry would mean that the excluded upper bound, 2, had been drawn.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(source.Int(4, 4), 4);
}

}  // namespace
