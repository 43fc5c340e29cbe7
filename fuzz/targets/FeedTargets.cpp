// The two promotion feeds, as the feed object and the screens parse them.
#include "FuzzTargets.hpp"

#include "promo/PromotionFeed.hpp"

#include <cstdlib>
#include <string_view>

namespace fuzz {
namespace {

// Ids, numbers and addresses come out of the feeds trimmed, or the store links would refuse them.
void abortUnlessTrimmed(std::string_view field) {
    if (promo::trimmed(field) != field) std::abort();
}

}  // namespace

int mainFeed(const std::uint8_t* data, std::size_t size) {
    const auto feed = promo::parseMainFeed(asText(data, size));
    if (!feed) return 0;
    promo::AppIds ids{"old.One", "old.Two", "old.Three", "old.Four"};
    promo::splitAppIds(feed->appIds, ids);
    for (const std::string_view field : {std::string_view(feed->appIds), std::string_view(feed->thumbImageUrl),
                                         std::string_view(feed->adPackageId), std::string_view(feed->adImageUrl)})
        abortUnlessTrimmed(field);
    for (const std::string& id : ids) abortUnlessTrimmed(id);
    // The numbers steer timers; a feed must never get them out of their ranges.
    if (feed->useCase < 0 || feed->load < 0 || feed->show < 0) std::abort();
    return 0;
}

int exitFeed(const std::uint8_t* data, std::size_t size) {
    const auto feed = promo::parseExitFeed(asText(data, size));
    if (!feed) return 0;
    // Neither an id nor the address can hold a comma, and none is longer than the text.
    if (feed->imageUrl.size() > size) std::abort();
    abortUnlessTrimmed(feed->imageUrl);
    for (const std::string& id : feed->ids) abortUnlessTrimmed(id);
    return 0;
}

}  // namespace fuzz
