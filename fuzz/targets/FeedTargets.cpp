// The two promotion feeds, as the feed object and the screens parse them.
#include "FuzzTargets.hpp"

#include "promo/PromotionFeed.hpp"

#include <cstdlib>

namespace fuzz {

int mainFeed(const std::uint8_t* data, std::size_t size) {
    const auto feed = promo::parseMainFeed(asText(data, size));
    if (!feed) return 0;
    promo::AppIds ids{"old.One", "old.Two", "old.Three", "old.Four"};
    promo::splitAppIds(feed->appIds, ids);
    // The numbers steer timers; a feed must never get them out of their ranges.
    if (feed->useCase < 0 || feed->load < 0 || feed->show < 0) std::abort();
    return 0;
}

int exitFeed(const std::uint8_t* data, std::size_t size) {
    const auto feed = promo::parseExitFeed(asText(data, size));
    // Neither an id nor the address can hold a comma, and none is longer than the text.
    if (feed && feed->imageUrl.size() > size) std::abort();
    return 0;
}

}  // namespace fuzz
