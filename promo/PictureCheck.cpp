/*
 * Judges whether a picture stream is whole and of a usable size; an empty string means it passed,
 * any other text is the reason it did not. pictureFileFault() opens the file for pictureFault(),
 * which tests byte size, header and pixel sides in turn, then the tail of a JPEG or the chunk
 * chain of a PNG. These steps share one stream, so read position and error state carry over from
 * one to the next.
 */
#include "promo/PictureCheck.hpp"

#include "engine/render/PictureHeader.hpp"

#include <array>
#include <fstream>

namespace promo {
namespace {

constexpr std::array<char, 4> kImageData{'I', 'D', 'A', 'T'};
constexpr std::array<char, 4> kImageEnd{'I', 'E', 'N', 'D'};
// Chunk lengths are 31-bit numbers.
constexpr std::uint32_t kMaxChunkLength = 0x7fffffffu;

// At the end of the stream get() gives -1, which would enter the number as 0xff, so the caller
// tests the stream before it uses the value.
std::uint32_t readBigEndian(std::istream& in) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(in.get());
    return value;
}

std::streamoff sizeOf(std::istream& in) {
    const std::streampos start = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg() - start;
    in.seekg(start);
    return size;
}

// From just after the IHDR size: its other five bytes and its CRC, then every chunk up to IEND,
// which must close the file. At least one IDAT must come before it.
std::string walkPngChunks(std::istream& in, std::streamoff end) {
    in.seekg(5 + 4, std::ios::cur);
    bool sawImageData = false;
    for (;;) {
        const std::streamoff at = in.tellg();
        // A chunk takes at least 12 bytes: length, type and CRC, 4 each. The first one after IHDR
        // starts at 33, so a 45-byte file just has room for it: 33 + 12 = 45.
        if (!in || at + 12 > end) return "truncated PNG";
        const std::uint32_t length = readBigEndian(in);
        std::array<char, 4> type{};
        in.read(type.data(), type.size());
        if (!in || length > kMaxChunkLength || at + 12 + static_cast<std::streamoff>(length) > end)
            return "truncated PNG";
        // An IEND of length 0 at offset 100 passes only in a file of 112 bytes; bytes after it
        // make the picture damaged, as does a missing IDAT.
        if (type == kImageEnd) return sawImageData && at + 12 + length == end ? "" : "damaged PNG";
        sawImageData = sawImageData || type == kImageData;
        in.seekg(static_cast<std::streamoff>(length) + 4, std::ios::cur);
    }
}

std::string jpegEndFault(std::istream& in, std::streamoff end) {
    in.seekg(end - 2, std::ios::beg);
    const int first = in.get();
    const int second = in.get();
    return in && first == 0xff && second == 0xd9 ? "" : "truncated JPEG";
}

}  // namespace

std::string pictureFault(std::istream& in) {
    in.seekg(0, std::ios::beg);
    const std::streamoff size = sizeOf(in);
    if (!in || size <= 0) return "empty";
    if (size > static_cast<std::streamoff>(kMaxPictureBytes))
        return "larger than " + std::to_string(kMaxPictureBytes) + " bytes";
    const bool isJpeg = in.get() == 0xff && in.get() == 0xd8;
    // A one-byte 0xff file runs the stream dry above, and a seek does nothing while the fail bit
    // is set.
    in.clear();
    in.seekg(0, std::ios::beg);
    const auto header = eng::readPictureHeader(in);
    if (const auto* error = std::get_if<eng::PictureHeaderError>(&header))
        return *error == eng::PictureHeaderError::UnknownFormat ? "not a PNG or JPEG" : "damaged header";
    const eng::PictureSize picture = std::get<eng::PictureSize>(header);
    const auto sideFits = [](std::uint32_t side) { return side > 0 && side <= kMaxPictureSide; };
    if (!sideFits(picture.width) || !sideFits(picture.height))
        return std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels";
    in.clear();
    return isJpeg ? jpegEndFault(in, size) : walkPngChunks(in, size);
}

std::string pictureFileFault(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the file";
    return pictureFault(in);
}

}  // namespace promo
