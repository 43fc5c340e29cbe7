// A picture: its size is read from the file header at load; pixels are decoded and uploaded
// on the first draw, so runs that never draw never decode.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Pictures larger than this on a side are refused before decoding.
    static constexpr int kMaxSide = 4096;

    // Null (with a log line) for a missing, unreadable, unsupported or oversized picture.
    static std::shared_ptr<Texture> load(const std::string& fullPath);
    // A texture made from RGBA pixels in memory, top row first (copied); null for an empty size.
    static std::shared_ptr<Texture> fromPixels(int width, int height, const unsigned char* rgba);
    // The picture of a file from the very pixels the file holds, top row first, shared rather
    // than copied (a capture just written): nothing is decoded. Null for an empty size.
    static std::shared_ptr<Texture> ofFile(std::string fullPath, int width, int height,
                                           std::shared_ptr<unsigned char[]> rgba);
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }

    // The GL texture name, decoding and uploading on first use; 0 when that fails.
    unsigned glName();

    // A picture file whose pixels are neither decoded nor on the GPU yet (or still decoding ahead).
    bool needsDecoding() const {
        return decodingAhead_ || (glName_ == 0 && !uploadFailed_ && !pendingPixels_ && !path_.empty());
    }
    // Decodes these pictures side by side on worker threads, so that their first draw only
    // uploads them; what fails is logged and shows nothing, as on a first draw.
    static void decodeAll(const std::vector<Texture*>& textures);
    // Starts decoding these pictures in the background, ahead of their first draw (a screen that
    // fades in): the game goes on meanwhile, and the first draw waits only for what is not done
    // yet. A picture that fails is decoded and reported again at its first draw, as without this.
    static void decodeAhead(const std::vector<Texture*>& textures);
    // Waits for the background decoding, if any; on the main thread.
    static void finishDecodingAhead();

private:
    Texture() = default;
    // Reads the file's pixels into pendingPixels_; safe on any thread. Empty, or why it failed.
    std::string decode();
    // Those of them that need decoding, each once.
    static std::vector<Texture*> stillToDecode(const std::vector<Texture*>& textures);
    // Decodes them side by side on worker threads and the calling one; why each failed, or empty.
    static std::vector<std::string> decodeTogether(std::vector<Texture*>& textures);
    // On the main thread: logs a failed decode and remembers it.
    void reportDecode(const std::string& failure);

    std::string path_;
    int width_ = 0;
    int height_ = 0;
    unsigned glName_ = 0;
    bool uploadFailed_ = false;
    bool decodingAhead_ = false;  // set and cleared on the main thread only
    // RGBA rows waiting for their upload; for decoded files they stay in the decoder's buffer.
    std::shared_ptr<unsigned char[]> pendingPixels_;
};

}  // namespace eng
