// What both sprite benchmarks draw and move: N tinted, alpha-blended 32 × 32 pictures of one
// bunny, bouncing at the edges of a 960 × 640 screen.
#pragma once

#include "engine/base/Color.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace bunnies {

constexpr int kScreenWidth = 960;
constexpr int kScreenHeight = 640;
constexpr int kSide = 32;

// A disc with a soft edge: opaque inside, transparent corners, so blending really mixes.
inline std::vector<unsigned char> picture() {
    std::vector<unsigned char> rgba;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float distance = std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f);
            const float alpha = std::clamp(kSide / 2.0f - distance, 0.0f, 1.0f);
            rgba.insert(rgba.end(), {255, 255, 255, static_cast<unsigned char>(alpha * 255.0f)});
        }
    return rgba;
}

struct Bunny {
    float x, y;  // centre, in points
    float vx, vy;
    eng::Color4B tint;
};

// The same scattering in every run and in both benchmarks.
inline std::vector<Bunny> scatter(int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(kSide / 2.0f, kScreenWidth - kSide / 2.0f);
    std::uniform_real_distribution<float> up(kSide / 2.0f, kScreenHeight - kSide / 2.0f);
    std::uniform_real_distribution<float> speed(-6.0f, 6.0f);
    std::uniform_int_distribution<int> channel(64, 255);
    std::vector<Bunny> bunnies;
    for (int i = 0; i < count; ++i) {
        const auto c = [&] { return static_cast<std::uint8_t>(channel(random)); };
        bunnies.push_back({across(random), up(random), speed(random), speed(random), {c(), c(), c(), 220}});
    }
    return bunnies;
}

// One frame of movement: straight on, turning back at the edges.
inline void step(Bunny& b) {
    constexpr float kMinX = kSide / 2.0f, kMaxX = kScreenWidth - kSide / 2.0f;
    constexpr float kMinY = kSide / 2.0f, kMaxY = kScreenHeight - kSide / 2.0f;
    b.x += b.vx;
    b.y += b.vy;
    if (b.x < kMinX || b.x > kMaxX) {
        b.vx = -b.vx;
        b.x = std::clamp(b.x, kMinX, kMaxX);
    }
    if (b.y < kMinY || b.y > kMaxY) {
        b.vy = -b.vy;
        b.y = std::clamp(b.y, kMinY, kMaxY);
    }
}

}  // namespace bunnies
