#include "engine/render/PictureHeader.hpp"

#include <array>
#include <cstring>

namespace eng {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Big-endian reads; a short read sets the stream's fail state, which the callers check.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        const int byte = in.get();
        if (byte == std::char_traits<char>::eof()) return 0;
        value = (value << 8) | static_cast<std::uint32_t>(byte);
    }
    return value;
}

std::variant<PictureSize, PictureHeaderError> readPng(std::istream& in) {
    // The first chunk must be IHDR, 13 bytes long, starting with width and height.
    const std::uint32_t length = readBigEndian(in, 4);
    char type[4] = {};
    in.read(type, 4);
    PictureSize size;
    size.width = readBigEndian(in, 4);
    size.height = readBigEndian(in, 4);
    if (!in || length != 13 || std::memcmp(type, "IHDR", 4) != 0) return PictureHeaderError::Damaged;
    return size;
}

// Start-of-frame markers carry the size; 0xC4 (Huffman tables), 0xC8 and 0xCC (arithmetic
// coding) share the range but are not frames.
bool isStartOfFrame(int marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, without a length field.
bool isStandalone(int marker) { return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8); }

std::variant<PictureSize, PictureHeaderError> readJpeg(std::istream& in) {
    constexpr int kStartOfScan = 0xda;
    constexpr int kEndOfImage = 0xd9;
    while (in) {
        if (in.get() != 0xff) return PictureHeaderError::Damaged;
        int marker = in.get();
        while (marker == 0xff) marker = in.get();  // fill bytes
        if (!in || marker == kStartOfScan || marker == kEndOfImage) return PictureHeaderError::Damaged;
        if (isStandalone(marker)) continue;
        const std::uint32_t length = readBigEndian(in, 2);
        if (!in || length < 2) return PictureHeaderError::Damaged;
        if (isStartOfFrame(marker)) {
            in.get();  // sample precision
            PictureSize size;
            size.height = readBigEndian(in, 2);
            size.width = readBigEndian(in, 2);
            if (!in || length < 7) return PictureHeaderError::Damaged;
            return size;
        }
        in.seekg(length - 2, std::ios::cur);
    }
    return PictureHeaderError::Damaged;
}

}  // namespace

std::variant<PictureSize, PictureHeaderError> readPictureHeader(std::istream& in) {
    std::array<unsigned char, 8> start{};
    in.read(reinterpret_cast<char*>(start.data()), 2);
    if (in && start[0] == 0xff && start[1] == 0xd8) return readJpeg(in);
    in.read(reinterpret_cast<char*>(start.data()) + 2, 6);
    if (in && start == kPngSignature) return readPng(in);
    return PictureHeaderError::UnknownFormat;
}

}  // namespace eng
