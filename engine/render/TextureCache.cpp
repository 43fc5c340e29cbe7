/*
 * Maps a picture's resolved full path to one shared texture, so names that resolve to the same
 * file share it.
 */
#include "engine/render/TextureCache.hpp"

#include "engine/base/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Texture.hpp"

namespace eng {
namespace {
TextureCache* currentCache = nullptr;
}

TextureCache::TextureCache(const FileUtils& files) : files_(files) { currentCache = this; }

TextureCache::~TextureCache() {
    if (currentCache == this) currentCache = nullptr;
}

TextureCache* TextureCache::current() { return currentCache; }

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
    const std::string fullPath = files_.fullPathFor(name);
    if (fullPath.empty()) {
        logf("texture", "no picture named %s", name.c_str());
        return nullptr;
    }
    if (const auto found = textures_.find(fullPath); found != textures_.end()) return found->second;
    std::shared_ptr<Texture> texture = Texture::load(fullPath);
    // Failures are not stored, so a later request for the same picture tries the file again.
    if (texture) textures_.emplace(fullPath, texture);
    return texture;
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
    // A count of 1 means the map holds the last reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeTextureForFile(const std::string& name) {
    // Erasing by the name as given covers a full path that no longer resolves; the lookup below
    // covers short names.
    textures_.erase(name);
    if (const std::string fullPath = files_.fullPathFor(name); !fullPath.empty()) textures_.erase(fullPath);
}

}  // namespace eng
