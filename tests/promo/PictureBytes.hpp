// Picture files for the promotion tests: the sample server's sheets, and broken copies of them.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <filesystem>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace promo_test {

inline const std::string kSamplePictures = PANTRY_SOURCE_DIR "/tools/promo-server/samples/orlaby_extra/images/";

inline std::string fileContent(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

// "exitImage.png" (400 x 400), "newImage.png" (300 x 300) or "adImage.png" (600 x 400).
inline std::string samplePicture(const std::string& name) { return fileContent(kSamplePictures + name); }

// The PNG with the size in its header changed, its pixel data left as it is.
inline std::string withDeclaredSize(std::string png, std::uint32_t width, std::uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

inline std::string bigEndian(std::uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    return bytes;
}

// A PNG chunk: length, type, data and the checksum of type and data.
inline std::string pngChunk(std::string_view type, std::string_view data) {
    std::string typeAndData = std::string(type) + std::string(data);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typeAndData + bigEndian(static_cast<std::uint32_t>(crc));
}

// What a made PNG holds; colour types and bit depths are written as given, legal or not.
struct PngSpec {
    std::uint32_t width = 16;
    std::uint32_t height = 12;
    int bitDepth = 8;
    int colourType = 6;
    bool interlaced = false;
    std::string ancillary = {};     // whole chunks, between the header and the palette (or the data)
    std::string transparency = {};  // a whole tRNS chunk, after the palette
    bool cutImageData = false;      // the compressed pixels stop halfway, the chunks stay well formed
};

inline int channelsOf(int colourType) {
    switch (colourType) {
        case 2: return 3;
        case 4: return 2;
        case 6: return 4;
        default: return 1;
    }
}

// A PNG made from scratch: a pattern of pixels, filtered with "none", in one IDAT chunk; in
// Adam7's seven passes when interlaced.
inline std::string pngPicture(const PngSpec& spec) {
    const std::uint32_t bitsPerPixel = static_cast<std::uint32_t>(channelsOf(spec.colourType) * spec.bitDepth);
    struct Pass {
        std::uint32_t x0, y0, dx, dy;
    };
    const std::vector<Pass> passes = spec.interlaced
        ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
        : std::vector<Pass>{{0, 0, 1, 1}};
    std::string raw;
    for (const Pass& pass : passes) {
        const std::uint32_t columns = spec.width > pass.x0 ? (spec.width - pass.x0 + pass.dx - 1) / pass.dx : 0;
        const std::uint32_t rows = spec.height > pass.y0 ? (spec.height - pass.y0 + pass.dy - 1) / pass.dy : 0;
        if (columns == 0) continue;
        for (std::uint32_t row = 0; row < rows; ++row) {
            raw += '\0';
            for (std::uint32_t byte = 0; byte < (columns * bitsPerPixel + 7) / 8; ++byte)
                raw += static_cast<char>((row * 31 + byte * 7) & 0xff);
        }
    }
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    if (spec.cutImageData) packedSize /= 2;

    std::string header = bigEndian(spec.width) + bigEndian(spec.height);
    header += static_cast<char>(spec.bitDepth);
    header += static_cast<char>(spec.colourType);
    header += std::string(2, '\0');
    header += static_cast<char>(spec.interlaced ? 1 : 0);
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + spec.ancillary;
    if (spec.colourType == 3) {
        std::string palette;
        for (int entry = 0; entry < (1 << std::min(spec.bitDepth, 8)); ++entry) palette += {static_cast<char>(entry), static_cast<char>(255 - entry), '\x40'};
        png += pngChunk("PLTE", palette);
    }
    png += spec.transparency;
    png += pngChunk("IDAT", std::string_view(reinterpret_cast<const char*>(packed.data()), packedSize));
    return png + pngChunk("IEND", "");
}

// Where the first chunk of that type starts (its length field) and its whole size in bytes.
inline std::pair<std::size_t, std::size_t> chunkSpan(const std::string& png, std::string_view type) {
    const std::size_t at = png.find(type, 8) - 4;
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i) length = length << 8 | static_cast<std::uint8_t>(png[at + i]);
    return {at, 12 + length};
}

inline std::string withoutChunk(std::string png, std::string_view type) {
    const auto [at, size] = chunkSpan(png, type);
    return png.erase(at, size);
}

// The last byte of that chunk's checksum changed.
inline std::string withBadChecksum(std::string png, std::string_view type) {
    const auto [at, size] = chunkSpan(png, type);
    png[at + size - 1] = static_cast<char>(png[at + size - 1] ^ 0x55);
    return png;
}

// A JPEG's markers up to its frame header, then its end marker (or none when cut).
inline std::string jpegOfSize(std::uint16_t width, std::uint16_t height, bool whole = true) {
    std::string jpeg = "\xff\xd8\xff\xe0";
    jpeg += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    jpeg += "\xff\xc0";
    jpeg += std::string("\x00\x0b\x08", 3);
    for (std::uint16_t side : {height, width}) {
        jpeg += static_cast<char>(side >> 8);
        jpeg += static_cast<char>(side & 0xff);
    }
    jpeg += std::string("\x01\x01\x11\x00", 4);
    jpeg += std::string(64, '\x2a');
    if (whole) jpeg += "\xff\xd9";
    return jpeg;
}

// A real baseline JPEG of a colour pattern, written by SDL_image.
inline std::string jpegPicture(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int i = 0; i < surface->pitch * height; ++i) pixels[i] = static_cast<std::uint8_t>(i * 13 / 7);
    const auto path = std::filesystem::temp_directory_path() / ("pantry-jpeg-" + std::to_string(SDL_GetTicks64()) + ".jpg");
    IMG_SaveJPG(surface, path.c_str(), 90);
    SDL_FreeSurface(surface);
    std::string jpeg = fileContent(path.string());
    std::filesystem::remove(path);
    return jpeg;
}

// The JPEG with its first Huffman table's code counts made impossible.
inline std::string withBogusHuffmanTable(std::string jpeg) {
    const std::size_t at = jpeg.find("\xff\xc4");
    for (std::size_t i = at + 5; i < at + 21; ++i) jpeg[i] = '\xff';
    return jpeg;
}

}  // namespace promo_test
