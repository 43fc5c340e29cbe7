#include "promo/FeedRequest.hpp"

#include "engine/base/Log.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/PromoHost.hpp"

#include <chrono>

namespace promo {

void requestFeed(std::string_view path, FeedHandler handler) {
    eng::HttpClient& client = eng::HttpClient::shared();
    // Set before queuing, so that this request is already bound by it.
    client.setConnectTimeout(std::chrono::seconds(4));
    client.get(eng::promoUrl(path), "Get Response", std::move(handler));
}

bool isUsableFeedAnswer(const eng::HttpResponse& response) {
    if (!response.succeeded || response.statusCode != 200) return false;
    if (response.body.size() > kMaxFeedBytes) {
        eng::logf("promo", "feed ignored: %zu bytes, more than %zu", response.body.size(), kMaxFeedBytes);
        return false;
    }
    return true;
}

}  // namespace promo
