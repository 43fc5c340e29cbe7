#include "engine/render/PictureDecoder.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace eng {
namespace {

// SDL shares one pixel format among all surfaces of a format, on any thread, made and freed behind
// a spinlock of its own that the thread sanitizer cannot see. Our code touches a shared format
// only in isRgbaInMemoryOrder and releaseDecodedSurface, which its suppressions name.
bool isRgbaInMemoryOrder(const SDL_Surface& surface) { return surface.format->format == SDL_PIXELFORMAT_ABGR8888; }
void freeSurface(SDL_Surface* surface) { SDL_FreeSurface(surface); }
// The sanitizer names a function on a free's stack only where it calls another of ours.
void releaseDecodedSurface(SDL_Surface* surface) { freeSurface(surface); }

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { releaseDecodedSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// RGBA bytes in memory order, whatever the file's own format; most files decode that way.
// Closes source.
SurfacePtr decodeRgba(SDL_RWops* source) {
    // The decoders start once here, not in a race between the threads that decode.
    static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)decoders;
    SurfacePtr decoded(IMG_Load_RW(source, 1));
    if (!decoded || isRgbaInMemoryOrder(*decoded)) return decoded;
    return SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
}

// The surface when it is width x height, else why not.
std::variant<SurfacePtr, std::string> decodeToSize(SDL_RWops* source, const std::string& name, int width,
                                                   int height) {
    SurfacePtr surface = decodeRgba(source);
    if (!surface) return "cannot decode picture " + name + ": " + IMG_GetError();
    if (surface->w != width || surface->h != height)
        return "picture " + name + " decodes to another size than its header says";
    return surface;
}

}  // namespace

std::variant<DecodedPixels, std::string> decodePicture(const std::string& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return "cannot open picture " + path + ": " + SDL_GetError();
    auto decoded = decodeToSize(file, path, width, height);
    if (auto* why = std::get_if<std::string>(&decoded)) return std::move(*why);
    // Four-byte pixels leave SDL no row padding, so rows are tightly packed as GL wants them.
    SDL_Surface* pixels = std::get<SurfacePtr>(decoded).release();
    return DecodedPixels(static_cast<unsigned char*>(pixels->pixels),
                         [pixels](unsigned char*) { releaseDecodedSurface(pixels); });
}

std::string pictureDecodeFault(std::string_view bytes, int width, int height) {
    std::string fault;
    decodingThread([&] {
        auto decoded = decodeToSize(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "in memory",
                                    width, height);
        if (auto* why = std::get_if<std::string>(&decoded)) fault = std::move(*why);
    }).join();
    return fault;
}

namespace detail {
void freeDecoderThreadState() { SDL_TLSCleanup(); }
}  // namespace detail

}  // namespace eng
