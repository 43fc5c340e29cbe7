// Asking the publisher's server for a promotion feed, and telling which answers count.
#pragma once

#include "engine/net/HttpResponse.hpp"
#include "engine/net/NetLimits.hpp"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string_view>

namespace promo {

inline constexpr std::string_view kExitFeedPath = "/orlaby_extra/universal/back_exit.xml";
inline constexpr std::string_view kMainFeedPath = "/orlaby_extra/universal/start_universal_landscape.txt";

// A feed is a few hundred bytes; a far larger answer is not one and is cut off as it passes this.
inline constexpr std::size_t kMaxFeedBytes = 16 * 1024;

// What a feed request may take: a 4 s connection time-out, 10 s in all, and no stretch of 3 s
// slower than 64 bytes a second (a silent or drip-feeding server), with a body of at most
// kMaxFeedBytes.
inline constexpr eng::NetLimits kFeedLimits{std::chrono::seconds(4), std::chrono::seconds(10), 64,
                                            std::chrono::seconds(3), kMaxFeedBytes};

using FeedHandler = std::function<void(const eng::HttpResponse&)>;

// GET of the feed on the shared HTTP client under the tag "Get Response", within kFeedLimits;
// the handler runs on the main thread.
void requestFeed(std::string_view path, FeedHandler handler);

// The answer arrived with status 200.
bool isUsableFeedAnswer(const eng::HttpResponse& response);

}  // namespace promo
