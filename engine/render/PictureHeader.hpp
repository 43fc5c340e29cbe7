// The pixel size a PNG or JPEG file declares in its header, read without decoding the picture.
#pragma once

#include <cstdint>
#include <istream>
#include <variant>

namespace eng {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

enum class PictureHeaderError { UnknownFormat, Damaged };

// Reads only as far as the size; the stream is left wherever reading stopped.
std::variant<PictureSize, PictureHeaderError> readPictureHeader(std::istream& in);

}  // namespace eng
