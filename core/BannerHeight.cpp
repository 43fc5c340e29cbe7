/*
 * Turns the text of a banner report into a pixel height by parsing it, then clamping it against
 * the current screen.
 */
#include "core/BannerHeight.hpp"

#include "core/GameLog.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/View.hpp"

#include <algorithm>
#include <charconv>
#include <string>

int screenHeightInPixels() {
    const eng::Director* director = eng::Director::current();
    // A screen height of 0 makes the clamp give 0 for every report.
    if (!director) return 0;
    const eng::View* view = director->getOpenGLView();
    return static_cast<int>((view ? view->scaleY() : 1.0f) * director->getWinSize().height);
}

int bannerHeightWithin(long long height, int screenHeight) {
    // A negative screen height counts as 0, because std::clamp needs its bounds in order. A screen
    // of 1080 allows 270.
    return static_cast<int>(std::clamp(height, 0LL, static_cast<long long>(std::max(screenHeight, 0) / 4)));
}

int bannerHeightFromReport(std::string_view text) {
    long long reported = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), reported);
    // The whole text must be the number: "90px" is refused, and so is a value too large for long
    // long.
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    if (!isNumber) {
        GAME_LOG("banner height from java is not a number, taken as 0");
        return 0;
    }
    const int height = bannerHeightWithin(reported, screenHeightInPixels());
    if (height != reported) GAME_LOG("banner height %lld from java taken as %d", reported, height);
    return height;
}
