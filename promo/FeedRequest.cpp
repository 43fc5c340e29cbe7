/*
 * Sends feed requests through the shared HTTP client and judges an answer by its delivery and
 * status, leaving its content to the caller.
 */
#include "promo/FeedRequest.hpp"

#include "engine/net/HttpClient.hpp"
#include "engine/net/PromoHost.hpp"

namespace promo {

void requestFeed(std::string_view path, FeedHandler handler) {
    eng::HttpClient::shared().get(eng::promoUrl(path), "Get Response", kFeedLimits, std::move(handler));
}

bool isUsableFeedAnswer(const eng::HttpResponse& response) {
    return response.succeeded && response.statusCode == 200;
}

}  // namespace promo
