// Downloaded pictures, as the downloader's check reads them before they may count as ready.
#include "FuzzTargets.hpp"

#include "promo/PictureCheck.hpp"

#include "engine/render/PictureHeader.hpp"

#include <cstdlib>
#include <sstream>
#include <string>

namespace fuzz {

// A picture the check takes declares a size the game is willing to decode.
int pictureCheck(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(asText(data, size)));
    if (!promo::pictureFault(in).empty()) return 0;
    in.clear();
    in.seekg(0);
    const auto header = eng::readPictureHeader(in);
    const auto* picture = std::get_if<eng::PictureSize>(&header);
    if (!picture || picture->width == 0 || picture->height == 0 || picture->width > promo::kMaxPictureSide ||
        picture->height > promo::kMaxPictureSide)
        std::abort();
    return 0;
}

}  // namespace fuzz
