/*
 * Decides whether some bytes are a usable picture, answering with an empty string for yes and a
 * short reason for no. The tests go from cheap to costly: byte count, header and side lengths, the
 * file's structure, and the decoding of pixels last. pictureFileFault reads a file and passes its
 * bytes through the same tests.
 */
#include "promo/PictureCheck.hpp"

#include "engine/render/PictureDecoder.hpp"
#include "engine/render/PictureHeader.hpp"

#include <zlib.h>

#include <array>
#include <fstream>
#include <sstream>

namespace promo {
namespace {

constexpr std::string_view kImageData = "IDAT";
constexpr std::string_view kImageEnd = "IEND";
constexpr std::size_t kPngSignatureSize = 8;
// Chunk lengths are 31-bit numbers.
constexpr std::uint32_t kMaxChunkLength = 0x7fffffffu;

// The caller makes sure that four bytes exist from at. The bytes 00 00 01 02 give 258. The cast to
// an unsigned byte matters where char is signed: 0xff would otherwise widen to -1 and set all the
// higher bits.
std::uint32_t readBigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Every chunk from the first up to IEND, which must close the file, with its checksum right;
// at least one IDAT must come before it.
std::string pngChunksFault(std::string_view png) {
    bool sawImageData = false;
    // Each pass either returns or moves on by at least 12 bytes, so the loop ends. The length is
    // checked before at advances, which keeps at within the data and the unsigned subtractions
    // from wrapping.
    for (std::size_t at = kPngSignatureSize;;) {
        // An empty chunk already takes 12 bytes: four each for length, type and checksum.
        if (png.size() - at < 12) return "truncated PNG";
        const std::uint32_t length = readBigEndian(png, at);
        // Subtracting from what is left, instead of adding to length, cannot overflow. With 40
        // bytes left, a length of 28 just fits and 29 is truncated.
        if (length > kMaxChunkLength || png.size() - at - 12 < length) return "truncated PNG";
        // The checksum covers the type and the data.
        const std::string_view typeAndData = png.substr(at + 4, 4 + length);
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()),
                               static_cast<uInt>(typeAndData.size()));
        // For a chunk at 8 with 13 bytes of data, type and data fill 12 to 28, the checksum starts
        // at 29 and the next chunk at 33.
        if (crc != readBigEndian(png, at + 8 + length)) return "damaged PNG";
        at += 12 + length;
        if (typeAndData.substr(0, 4) == kImageEnd) return sawImageData && at == png.size() ? "" : "damaged PNG";
        sawImageData = sawImageData || typeAndData.substr(0, 4) == kImageData;
    }
}

std::string tooLarge() { return "larger than " + std::to_string(kMaxPictureBytes) + " bytes"; }

// The end marker must be the very last two bytes, so a JPEG with anything after it fails too.
bool endsWithJpegEnd(std::string_view jpeg) { return jpeg.size() >= 2 && jpeg.substr(jpeg.size() - 2) == "\xff\xd9"; }

// Fills picture whenever the header can be read, even if the sides are then refused; use it only
// when the result is empty.
std::string sizeFault(std::string_view bytes, eng::PictureSize& picture) {
    std::istringstream in{std::string(bytes)};
    const auto header = eng::readPictureHeader(in);
    if (const auto* error = std::get_if<eng::PictureHeaderError>(&header))
        return *error == eng::PictureHeaderError::UnknownFormat ? "not a PNG or JPEG" : "damaged header";
    picture = std::get<eng::PictureSize>(header);
    const auto sideFits = [](std::uint32_t side) { return side > 0 && side <= kMaxPictureSide; };
    if (!sideFits(picture.width) || !sideFits(picture.height))
        return std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels";
    return {};
}

}  // namespace

std::string pictureFault(std::string_view bytes) {
    if (bytes.empty()) return "empty";
    if (bytes.size() > kMaxPictureBytes) return tooLarge();
    eng::PictureSize picture;
    if (std::string fault = sizeFault(bytes, picture); !fault.empty()) return fault;
    // sizeFault has already turned away everything but PNG and JPEG, so whatever does not start
    // like a JPEG is treated as PNG.
    const bool isJpeg = bytes.substr(0, 2) == "\xff\xd8";
    if (isJpeg && !endsWithJpegEnd(bytes)) return "truncated JPEG";
    if (!isJpeg) {
        if (std::string fault = pngChunksFault(bytes); !fault.empty()) return fault;
    }
    // Only now, with the size known to be sane, are pixels made.
    const std::string decoding =
        eng::pictureDecodeFault(bytes, static_cast<int>(picture.width), static_cast<int>(picture.height));
    return decoding.empty() ? "" : "does not decode (" + decoding + ")";
}

std::string pictureFileFault(const std::string& path) {
    // Opened at its end, so that tellg gives the size without reading the file.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "cannot read the file";
    const std::streamoff size = in.tellg();
    // Tested before the cast below, where -1 would turn into a huge unsigned number and be
    // reported as too large.
    if (size < 0) return "cannot read the file";
    // Not read at all when it is too large to be a picture.
    if (static_cast<std::uint64_t>(size) > kMaxPictureBytes) return tooLarge();
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Back to the start, since the file was opened at its end and the read would find nothing
    // there.
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return "cannot read the file";
    return pictureFault(bytes);
}

}  // namespace promo
