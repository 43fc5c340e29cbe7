// What a downloaded promotion picture must be before the game takes it: a whole PNG or JPEG
// file of a sane size, whose header declares at most 4096 pixels a side, and which the
// renderer's decoder decodes completely to that size.
#pragma once

#include "engine/net/NetLimits.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace promo {

inline constexpr std::uint32_t kMaxPictureSide = 4096;
// The sheets are tens of kilobytes; a picture far larger is not one of them.
inline constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;

// What a picture download may take: a 4 s connection time-out, 30 s in all, no stretch of 5 s
// slower than 1 KiB a second, and at most kMaxPictureBytes.
inline constexpr eng::NetLimits kPictureLimits{std::chrono::seconds(4), std::chrono::seconds(30), 1024,
                                               std::chrono::seconds(5), kMaxPictureBytes};

// Why the picture cannot be used ("not a PNG or JPEG", "truncated PNG", "20000 x 20000 pixels",
// "does not decode (...)"...), or empty when it can. The cheap checks come first, so a picture
// too large to decode is refused before any pixel is made: the byte count, the header's size,
// then a PNG's chunks from its header to its end chunk with every checksum right, or a JPEG's end
// marker; then the whole picture is decoded. Safe on any thread.
std::string pictureFault(std::string_view bytes);

// The same for a file.
std::string pictureFileFault(const std::string& path);

}  // namespace promo
