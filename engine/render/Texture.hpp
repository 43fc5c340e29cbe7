// A picture: its size is read from the file header at load; pixels are decoded and uploaded
// on the first draw, so runs that never draw never decode.
#pragma once

#include <memory>
#include <string>

namespace eng {

class Texture {
public:
    // Pictures larger than this on a side are refused before decoding.
    static constexpr int kMaxSide = 4096;

    // Null (with a log line) for a missing, unreadable, unsupported or oversized picture.
    static std::shared_ptr<Texture> load(const std::string& fullPath);
    // A texture made from RGBA pixels in memory, top row first (copied); null for an empty size.
    static std::shared_ptr<Texture> fromPixels(int width, int height, const unsigned char* rgba);
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }

    // The GL texture name, decoding and uploading on first use; 0 when that fails.
    unsigned glName();

private:
    Texture() = default;

    std::string path_;
    int width_ = 0;
    int height_ = 0;
    unsigned glName_ = 0;
    bool uploadFailed_ = false;
    std::unique_ptr<unsigned char[]> pendingPixels_;
};

}  // namespace eng
