// Pictures by file name. Emptying the cache drops only the cache's references.
#pragma once

#include <memory>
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
    std::size_t size() const { return textures_.size(); }

private:
    const FileUtils& files_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;  // by full path
};

}  // namespace eng
