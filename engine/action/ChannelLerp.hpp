// Blends an 8-bit colour or opacity channel, for the fade and tint actions.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::detail {

// Rounded so that t = 1 lands exactly on the goal; clamped for curves that overshoot.
inline std::uint8_t lerpChannel(std::uint8_t from, std::uint8_t to, float t) {
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace eng::detail
