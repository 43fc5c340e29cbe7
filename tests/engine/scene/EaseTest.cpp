/*
 * Compares the easing curves with values worked out separately in double precision. A table gives
 * five expected values per curve, at the quarter points of the time, and one parameterised test
 * walks through it. A last test covers the range: back curves leave 0..1 on purpose, while the
 * in-out bounce must stay inside it.
 */
#include "engine/action/Easing.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

struct CurveCase {
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    float (*curve)(float);
    // Expected at t = 0, 0.25, 0.5, 0.75 and 1, worked out from each curve's formula.
    std::array<double, 5> expected;
};

void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.name; }

// Quarters are exact in binary floating point, so the times themselves add no rounding error to
// the comparison.
constexpr std::array<float, 5> kTimes = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

// backIn(t) = t²(2.70158 t − 1.70158); the in-out curve uses 1.70158 × 1.525 = 2.5949095 on 2t.
double backIn(double t, double s) { return t * t * ((s + 1) * t - s); }

// The out curves are the in curves turned round, 1 − in(1 − t): cubicOut at 0.25 is 1 − 27/64 =
// 37/64. The exponential curves do not reach their ends by formula, as 2^(10(t − 1)) gives 2^−10
// at t = 0, about 0.001; the table still expects 0 and 1 there.
const CurveCase kCurves[] = {
    {"linear", eng::easing::linear, {0, 0.25, 0.5, 0.75, 1}},
    {"sineIn", eng::easing::sineIn, {0, 1 - std::cos(pi / 8), 1 - std::cos(pi / 4), 1 - std::cos(3 * pi / 8), 1}},
    {"sineOut", eng::easing::sineOut, {0, std::sin(pi / 8), std::sin(pi / 4), std::sin(3 * pi / 8), 1}},
    {"sineInOut", eng::easing::sineInOut, {0, (1 - std::cos(pi / 4)) / 2, 0.5, (1 - std::cos(3 * pi / 4)) / 2, 1}},
    {"cubicIn", eng::easing::cubicIn, {0, 1.0 / 64, 1.0 / 8, 27.0 / 64, 1}},
    {"cubicOut", eng::easing::cubicOut, {0, 37.0 / 64, 7.0 / 8, 63.0 / 64, 1}},
    // 4t³ on the first half: 4/64; mirrored on the second.
    {"cubicInOut", eng::easing::cubicInOut, {0, 1.0 / 16, 0.5, 15.0 / 16, 1}},
    {"exponentialIn", eng::easing::exponentialIn, {0, std::pow(2.0, -7.5), 1.0 / 32, std::pow(2.0, -2.5), 1}},
    {"exponentialOut", eng::easing::exponentialOut,
     {0, 1 - std::pow(2.0, -2.5), 1 - 1.0 / 32, 1 - std::pow(2.0, -7.5), 1}},
    // ½·2^(10(2t−1)) = ½·2^−5 at t = ¼.
    {"exponentialInOut", eng::easing::exponentialInOut, {0, 1.0 / 64, 0.5, 1 - 1.0 / 64, 1}},
    {"backIn", eng::easing::backIn, {0, backIn(0.25, 1.70158), backIn(0.5, 1.70158), backIn(0.75, 1.70158), 1}},
    {"backOut", eng::easing::backOut,
     {0, 1 - backIn(0.75, 1.70158), 1 - backIn(0.5, 1.70158), 1 - backIn(0.25, 1.70158), 1}},
    {"backInOut", eng::easing::backInOut,
     {0, backIn(0.5, 2.5949095) / 2, 0.5, 1 - backIn(0.5, 2.5949095) / 2, 1}},
    // 7.5625 t² up to 1/2.75; then arcs 7.5625 (t − c)² + 0.75 | 0.9375 around c = 1.5/2.75 | 2.25/2.75.
    {"bounceOut", eng::easing::bounceOut, {0, 0.47265625, 0.765625, 0.97265625, 1}},
    {"bounceIn", eng::easing::bounceIn, {0, 1 - 0.97265625, 1 - 0.765625, 1 - 0.47265625, 1}},
    {"bounceInOut", eng::easing::bounceInOut, {0, (1 - 0.765625) / 2, 0.5, 0.5 + 0.765625 / 2, 1}},
};

class EasingCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EasingCurve, MatchesItsFormulaAndStartsAtZeroAndEndsAtOne) {
    const CurveCase& c = GetParam();
    // The tolerance covers the curves' float arithmetic against the table's doubles.
    for (std::size_t i = 0; i < kTimes.size(); ++i)
        EXPECT_NEAR(c.curve(kTimes[i]), c.expected[i], 1e-6) << "at t = " << kTimes[i];
    // The ends are compared exactly, without the tolerance: an action whose curve ended at
    // 0.999999 would stop just short of its target.
    EXPECT_EQ(c.curve(0.0f), 0.0f);
    EXPECT_EQ(c.curve(1.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, EasingCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, BackCurvesOvershootAndBounceStaysWithinZeroAndOne) {
    // The dip is about −0.064 at a quarter, and backOut mirrors it to about 1.064 at three
    // quarters.
    EXPECT_LT(eng::easing::backIn(0.25f), 0.0f);
    EXPECT_GT(eng::easing::backOut(0.75f), 1.0f);
    // Samples 101 points, as the quarter points alone could miss an arc that goes past the ends.
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        EXPECT_GE(eng::easing::bounceInOut(t), 0.0f);
        EXPECT_LE(eng::easing::bounceInOut(t), 1.0f);
    }
}

}  // namespace
