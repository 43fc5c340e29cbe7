// Asking the publisher's server for a promotion feed, and telling which answers count.
#pragma once

#include "engine/net/HttpResponse.hpp"

#include <cstddef>
#include <functional>
#include <string_view>

namespace promo {

inline constexpr std::string_view kExitFeedPath = "/orlaby_extra/universal/back_exit.xml";
inline constexpr std::string_view kMainFeedPath = "/orlaby_extra/universal/start_universal_landscape.txt";

// A feed is a few hundred bytes; a far larger answer is not one and never reaches the store.
inline constexpr std::size_t kMaxFeedBytes = 16 * 1024;

using FeedHandler = std::function<void(const eng::HttpResponse&)>;

// GET of the feed on the shared HTTP client under the tag "Get Response", with a 4 s connection
// time-out; the handler runs on the main thread.
void requestFeed(std::string_view path, FeedHandler handler);

// The answer arrived with status 200 and a body within kMaxFeedBytes.
bool isUsableFeedAnswer(const eng::HttpResponse& response);

}  // namespace promo
