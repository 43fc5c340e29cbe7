/*
 * Maps full paths to shared textures, so that asking twice for a picture gives the same object.
 * addImage() looks in the map first, then at the pixels left by keepPixelsOf(), and only then
 * loads the file. After a file is rewritten, removeTextureForFile() has to come before
 * keepPixelsOf(): an old entry would win over the kept pixels, and the removal drops those as
 * well.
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
    // An older cache that goes away leaves a newer one current.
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
    std::shared_ptr<Texture> texture;
    if (written_ && written_->fullPath == fullPath) {
        texture = Texture::ofFile(fullPath, written_->width, written_->height, std::move(written_->rgba));
        written_.reset();
    } else {
        texture = Texture::load(fullPath);
    }
    // Failures are not remembered, so the next request tries again.
    if (texture) textures_.emplace(fullPath, texture);
    return texture;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    written_.reset();
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference; a picture being decoded ahead is also held by its
    // job and stays.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::keepPixelsOf(const std::string& fullPath, int width, int height,
                                std::shared_ptr<unsigned char[]> rgba) {
    written_ = WrittenPixels{fullPath, width, height, std::move(rgba)};
}

void TextureCache::removeTextureForFile(const std::string& name) {
    textures_.erase(name);
    const std::string fullPath = files_.fullPathFor(name);
    if (!fullPath.empty()) textures_.erase(fullPath);
    if (written_ && (written_->fullPath == name || written_->fullPath == fullPath)) written_.reset();
}

}  // namespace eng
