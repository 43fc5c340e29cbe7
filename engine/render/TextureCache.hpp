// Pictures by file name. Emptying the cache drops only the cache's references.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace eng {

class FileUtils;
class Texture;

class TextureCache {
public:
    explicit TextureCache(const FileUtils& files);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cache of the running engine, or null; the latest one made is current.
    static TextureCache* current();

    // Found through the search paths; null (with a log line) when the picture cannot be loaded.
    std::shared_ptr<Texture> addImage(const std::string& name);
    void removeAllTextures();
    // Drops the pictures that nothing else holds.
    void removeUnusedTextures();
    // Drops the entry for this file (by name or full path), e.g. after the file was rewritten.
    void removeTextureForFile(const std::string& name);
    // The pixels just written to this file (a capture): its next addImage shows them rather
    // than decoding the file again. One picture at a time, the latest; emptying the cache drops it.
    void keepPixelsOf(const std::string& fullPath, int width, int height, std::shared_ptr<unsigned char[]> rgba);
    std::size_t size() const { return textures_.size(); }

private:
    const FileUtils& files_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;  // by full path
    struct WrittenPixels {
        std::string fullPath;
        int width, height;
        std::shared_ptr<unsigned char[]> rgba;
    };
    std::optional<WrittenPixels> written_;
};

}  // namespace eng
