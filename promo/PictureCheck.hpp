// What a downloaded promotion picture must be before the game takes it: a whole PNG or JPEG
// file, of a sane size, whose header decodes to at most 4096 pixels a side.
#pragma once

#include "engine/net/NetLimits.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

namespace promo {

inline constexpr std::uint32_t kMaxPictureSide = 4096;
// The sheets are tens of kilobytes; a picture far larger is not one of them.
inline constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;

// What a picture download may take: a 4 s connection time-out, 30 s in all, no stretch of 5 s
// slower than 1 KiB a second, and at most kMaxPictureBytes.
inline constexpr eng::NetLimits kPictureLimits{std::chrono::seconds(4), std::chrono::seconds(30), 1024,
                                               std::chrono::seconds(5), kMaxPictureBytes};

// Why the picture cannot be used ("not a PNG or JPEG", "truncated", "20000 x 20000 pixels"...),
// or empty when it can. A PNG must run from its header through its chunks to its end chunk, a
// JPEG must reach its end marker.
std::string pictureFault(std::istream& in);

// The same for a file; safe on any thread.
std::string pictureFileFault(const std::string& path);

}  // namespace promo
