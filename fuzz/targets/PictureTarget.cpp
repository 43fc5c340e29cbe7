// Downloaded pictures, as the downloader's check reads them before they may count as ready. The
// renderer's own decoder is the oracle: what the check takes decodes to its header's size, and a
// PNG or JPEG that decodes within the limits is refused, if at all, only for the stricter rules
// of a whole file (every checksum, the end chunk or marker), never for its size or its pixels.
#include "FuzzTargets.hpp"

#include "promo/PictureCheck.hpp"

#include "engine/render/PictureHeader.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace fuzz {
namespace {

struct Decoded {
    bool ok = false;
    int width = 0;
    int height = 0;
};

// Only PNG and JPEG: SDL_image would also take the kinds the game never asks it for.
Decoded decodeWithTheRenderersDecoder(std::string_view bytes) {
    // Null for no bytes at all.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {};
    if (!IMG_isPNG(source) && !IMG_isJPG(source)) {
        SDL_RWclose(source);
        return {};
    }
    SDL_Surface* surface = IMG_Load_RW(source, 1);
    if (!surface) return {};
    const Decoded decoded{true, surface->w, surface->h};
    SDL_FreeSurface(surface);
    return decoded;
}

bool headerSays(std::string_view bytes, const Decoded& decoded) {
    std::istringstream in{std::string(bytes)};
    const auto header = eng::readPictureHeader(in);
    const auto* size = std::get_if<eng::PictureSize>(&header);
    return size && static_cast<int>(size->width) == decoded.width && static_cast<int>(size->height) == decoded.height;
}

bool withinLimits(std::string_view bytes, const Decoded& decoded) {
    const auto fits = [](int side) { return side > 0 && side <= static_cast<int>(promo::kMaxPictureSide); };
    return bytes.size() <= promo::kMaxPictureBytes && fits(decoded.width) && fits(decoded.height);
}

bool isWholeFileRule(const std::string& fault) {
    return fault == "truncated PNG" || fault == "damaged PNG" || fault == "truncated JPEG";
}

}  // namespace

int pictureCheck(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = asText(data, size);
    const std::string fault = promo::pictureFault(bytes);
    // Files that are not whole never reach a decoder, and some of them hang libpng.
    if (isWholeFileRule(fault)) return 0;
    const Decoded decoded = decodeWithTheRenderersDecoder(bytes);
    const bool decodesWithinLimits = decoded.ok && headerSays(bytes, decoded) && withinLimits(bytes, decoded);
    if (fault.empty() != decodesWithinLimits) std::abort();
    return 0;
}

}  // namespace fuzz
