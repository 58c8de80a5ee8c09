/*
 * Pins down the conventions of the math code with values that can be worked out by hand:
 * handedness and order of rotations, rounding, smoothing, curves and distances between segments.
 * Segment distance is checked a second time against brute force on random input. A JSON test at
 * the end covers key order, number texts and refusal of bad input.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "engine/core/Curve.h"
#include "engine/core/Json.h"

namespace math_test {

using namespace engine;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Math, RotationsAreLeftHandedAndRollThenPitchThenYaw) {
    // A positive yaw takes forward (+z) to the right (+x), which fixes the handedness for the
    // lines below.
    ExpectNear(FromEuler(0, 90, 0) * Forward, Right);
    ExpectNear(FromEuler(90, 0, 0) * Forward, -Up);
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward to right. Another
    // order would end elsewhere.
    ExpectNear(FromEuler(90, 90, 90) * Right, Right);
    // Angles come back from 0 up to 360, so -10 reads as 350.
    ExpectNear(ToEuler(FromEuler(-10, -20, 30)), {350, 340, 30});
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the whole turn is
    // reported as yaw and roll is 0.
    ExpectNear(ToEuler(FromEuler(90, 40, 0)), {90, 40, 0});
    ExpectNear(ToEuler(LookRotation({1, -std::sqrt(2.0f), 1})), {45, 45, 0});
    ExpectNear(LookRotation(Up) * Forward, Up);
    // Opposite directions have no single axis between them, and a cross product would give zero.
    ExpectNear(FromToRotation(Up, -Up) * Up, -Up);
    // Length is blended as well as direction: halfway between 1 and 3 is 2.
    ExpectNear(Slerp(Right, Forward * 3.0f, 0.5f), Normalized(Right + Forward) * 2.0f);
}

TEST(Math, ConversionsRoundHalvesToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(TruncateToInt(1e20), INT_MAX);
    EXPECT_EQ(FloorToInt(-Infinity), INT_MIN);
    EXPECT_EQ(RoundToInt(NAN), 0);
    // Dividing by a length of zero would give NaN, so the zero vector is returned as it is.
    EXPECT_EQ(Normalized(Vector3(0)), Vector3(0));
}

TEST(Math, SmoothDampArrivesWithoutOvershoot) {
    float value = 0, velocity = 50;
    for (int i = 0; i < 100; ++i) {
        // A hundred steps of 0.02 s make 2 s, ten times the smoothing time, and the starting
        // velocity of 50 would carry it far past 1 if nothing held it.
        value = SmoothDamp(value, 1, velocity, 0.2f, 0.02f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4);

    // One step from rest, smoothing over a second, a tenth of a second long: q = 0.2.
    velocity = 0;
    const float decay = 1 / (1 + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);
    // The offset from the target is -1. The step adds -0.2 to it, so 1.2 is left to decay, and the
    // new velocity is 2 * 0.2 = 0.4 times the decay.
    EXPECT_FLOAT_EQ(SmoothDamp(0, 1, velocity, 1, 0.1f), 1 - 1.2f * decay);
    EXPECT_FLOAT_EQ(velocity, 0.4f * decay);

    // Standing on the target: a downward speed ends there, an upward one carries on.
    for (const auto& [speed, stays] : {std::pair{-3.0f, true}, {0.0f, true}, {3.0f, false}}) {
        velocity = speed;
        const float next = SmoothDamp(1, 1, velocity, 1, 0.1f);
        EXPECT_EQ(next == 1 && velocity == 0, stays) << speed;
    }
}

TEST(Math, CurvesClampOrWrap) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(9), 20);
    // With flat ends the curve is 3t² - 2t³, at 0.25 that is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // The curve is 2 long, so 3.5 has gone 1.5 back from the end and reads the value at 0.5.
    EXPECT_FLOAT_EQ(Curve::Polyline({{0, 0}, {2, 4}}, Curve::Wrap::PingPong).Evaluate(3.5f), 1);
}

TEST(Math, SegmentDistanceIsThatOfTheNearestPoints) {
    struct Case {
        Vector3 a, b, c, d;
        float distance;
    };
    const Case cases[] = {
        {{-1, 0, 0}, {1, 0, 0}, {0, 2, -1}, {0, 2, 1}, 2},     // crossed, one above the other
        {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 1, 0}, 1},       // parallel, side by side
        {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, 2},       // in line, end to end
        {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 3, 0}, 1.414f},  // the nearest points are both ends
        {{0, 0, 0}, {0, 0, 0}, {-1, 1, 0}, {1, 1, 0}, 1},      // a point and a segment
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}, 0},       // a point on the segment
        {{0, 0, 0}, {0, 0, 0}, {0, 3, 4}, {0, 3, 4}, 5},       // two points
    };
    for (const Case& each : cases) {
        EXPECT_NEAR(SegmentDistance(each.a, each.b, each.c, each.d), each.distance, 1e-3f);
        // Swapping the segments and their ends must not change the distance.
        EXPECT_NEAR(SegmentDistance(each.d, each.c, each.b, each.a), each.distance, 1e-3f);
    }

    // Against the least of many sampled pairs, on segments nobody chose.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-2, 2);
    const auto point = [&] { return Vector3(coordinate(random), coordinate(random), coordinate(random)); };
    constexpr int Samples = 200;
    for (int trial = 0; trial < 300; ++trial) {
        // Each third trial makes the second segment parallel to the first, where the usual
        // equations for the nearest points have no single solution.
        const Vector3 a = point(), b = point(), c = point(), d = trial % 3 == 0 ? c + (b - a) * 0.5f : point();
        float sampled = std::numeric_limits<float>::max();
        for (int i = 0; i <= Samples; ++i)
            for (int j = 0; j <= Samples; ++j)
                sampled =
                    std::min(sampled, Distance(a + (b - a) * (i / float(Samples)), c + (d - c) * (j / float(Samples))));
        const float exact = SegmentDistance(a, b, c, d);
        // Samples lie on the segments, so they can't come nearer than the true distance but for
        // rounding.
        EXPECT_LE(exact, sampled + 1e-4f) << "trial " << trial;
        // A segment is at most about 6.93 long, so a step is at most 0.035. The nearest sample is
        // half a step off on each segment, together less than 0.05.
        EXPECT_GE(exact, sampled - 0.05f) << "trial " << trial;
    }
}

TEST(Json, KeepsKeyOrderAndRefusesBadText) {
    const std::string text = R"({"z":1,"a":[true,null,2.5,"子弹"],"m":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // The shortest text that gives the same float is written, not the digits of the float widened
    // to a double.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    EXPECT_THROW(Json::Parse("2.5").AsInt(), JsonError);
    // The long run of brackets must be refused by its depth, before nested parsing uses up the
    // stack.
    for (const std::string& bad :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(100000, '[')}) {
        EXPECT_FALSE(Json::TryParse(bad));
    }
}

}  // namespace math_test
