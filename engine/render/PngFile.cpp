#include "engine/render/PngFile.hpp"

#include "engine/base/Log.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>

namespace eng {

bool writePngFile(const std::string& path, int width, int height, const unsigned char* rgba) {
    // SDL only reads the pixels; the surface borrows them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        logf("png", "cannot write %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    // Readers never see a half-written file: it gets its name only when complete.
    const std::string temporary = path + ".part";
    const bool saved = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (saved && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    logf("png", "cannot write %s: %s", path.c_str(), saved ? "rename failed" : IMG_GetError());
    std::remove(temporary.c_str());
    return false;
}

}  // namespace eng
