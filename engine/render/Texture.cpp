#include "engine/render/Texture.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/PictureHeader.hpp"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <fstream>

namespace eng {
namespace {

constexpr const char* kTag = "texture";

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// RGBA bytes in memory order, whatever the file's own format.
SurfacePtr decodeRgba(const std::string& path) {
    SurfacePtr decoded(IMG_Load(path.c_str()));
    if (!decoded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
}

GLuint upload(int width, int height, const unsigned char* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        logf(kTag, "cannot open picture %s", fullPath.c_str());
        return nullptr;
    }
    const auto header = readPictureHeader(in);
    if (const auto* error = std::get_if<PictureHeaderError>(&header)) {
        logf(kTag, "%s picture %s", *error == PictureHeaderError::UnknownFormat ? "unsupported" : "damaged",
             fullPath.c_str());
        return nullptr;
    }
    const PictureSize size = std::get<PictureSize>(header);
    if (size.width == 0 || size.height == 0) {
        logf(kTag, "empty picture %s", fullPath.c_str());
        return nullptr;
    }
    if (size.width > kMaxSide || size.height > kMaxSide) {
        logf(kTag, "refused picture %s: %u x %u is beyond %d pixels a side", fullPath.c_str(), size.width,
             size.height, kMaxSide);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture);
    texture->path_ = fullPath;
    texture->width_ = static_cast<int>(size.width);
    texture->height_ = static_cast<int>(size.height);
    return texture;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const unsigned char* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    std::shared_ptr<Texture> texture(new Texture);
    texture->width_ = width;
    texture->height_ = height;
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    texture->pendingPixels_ = std::make_unique<unsigned char[]>(bytes);
    std::memcpy(texture->pendingPixels_.get(), rgba, bytes);
    return texture;
}

Texture::~Texture() {
    // Pictures may outlive the GL context (the cache lives longer than the window).
    if (glName_ != 0 && SDL_GL_GetCurrentContext()) glDeleteTextures(1, &glName_);
}

unsigned Texture::glName() {
    if (glName_ != 0 || uploadFailed_) return glName_;
    if (pendingPixels_) {
        glName_ = upload(width_, height_, pendingPixels_.get());
        pendingPixels_.reset();
        return glName_;
    }
    const SurfacePtr surface = decodeRgba(path_);
    if (!surface) {
        uploadFailed_ = true;
        logf(kTag, "cannot decode picture %s: %s", path_.c_str(), IMG_GetError());
        return 0;
    }
    // Four-byte pixels leave SDL no row padding, so rows are tightly packed as GL wants them.
    if (surface->w != width_ || surface->h != height_) {
        uploadFailed_ = true;
        logf(kTag, "picture %s decodes to another size than its header says", path_.c_str());
        return 0;
    }
    glName_ = upload(width_, height_, static_cast<const unsigned char*>(surface->pixels));
    return glName_;
}

}  // namespace eng
