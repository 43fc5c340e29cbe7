#include "engine/action/Easing.hpp"

#include <cmath>
#include <numbers>

namespace eng::easing {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve overshoots by the same amount on each half.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// Runs an in-curve over the first half and its mirror over the second.
float inOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float backInWith(float overshoot, float t) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

}  // namespace

float linear(float t) { return t; }

float sineIn(float t) { return 1.0f - std::cos(t * kHalfPi); }
float sineOut(float t) { return std::sin(t * kHalfPi); }
float sineInOut(float t) { return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>)); }

float cubicIn(float t) { return t * t * t; }
float cubicOut(float t) { return 1.0f - cubicIn(1.0f - t); }
float cubicInOut(float t) { return inOut(cubicIn, t); }

// The plain curve never quite reaches its ends, so they are set exactly.
float exponentialIn(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f)); }
float exponentialOut(float t) { return 1.0f - exponentialIn(1.0f - t); }
float exponentialInOut(float t) { return inOut(exponentialIn, t); }

float backIn(float t) { return backInWith(kBackOvershoot, t); }
float backOut(float t) { return 1.0f - backIn(1.0f - t); }
float backInOut(float t) {
    return inOut([](float u) { return backInWith(kBackInOutOvershoot, u); }, t);
}

float bounceOut(float t) {
    // Four arcs of one parabola, each lower than the last, touching 1 at their ends.
    constexpr float k = 7.5625f;
    constexpr float w = 2.75f;
    if (t < 1.0f / w) return k * t * t;
    if (t < 2.0f / w) {
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
float bounceInOut(float t) { return inOut(bounceIn, t); }

}  // namespace eng::easing
