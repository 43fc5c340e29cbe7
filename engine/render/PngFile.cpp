#include "engine/render/PngFile.hpp"

#include "engine/base/Log.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>

namespace eng {

namespace {

bool failed(const std::string& path, const char* why, std::string* failure) {
    std::string text = "cannot write " + path + ": " + why;
    if (failure) *failure = std::move(text);
    else log("png", text);
    return false;
}

}  // namespace

bool writePngFile(const std::string& path, int width, int height, const unsigned char* rgba,
                  std::string* failure) {
    // SDL only reads the pixels; the surface borrows them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return failed(path, SDL_GetError(), failure);
    // Readers never see a half-written file: it gets its name only when complete.
    const std::string temporary = path + ".part";
    const bool saved = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (saved && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return failed(path, saved ? "rename failed" : IMG_GetError(), failure);
}

}  // namespace eng
