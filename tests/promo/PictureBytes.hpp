// Picture files for the promotion tests: the sample server's sheets, and broken copies of them.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace promo_test
