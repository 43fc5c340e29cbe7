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

// What a feed request may take. The connection time-out is 4 s and the whole request 10 s, which
// also ends a server that drips its answer. Mobile networks often bring the first byte after
// 3 s, so there is no speed floor: only 6 s in which nothing at all arrives end a request early.
// 6 s is the 4 s connection time-out plus 2 s for the server to answer, and longer than the
// splash's 5 s, so an answer on its way during the splash is ended by the splash itself rather
// than by this rule; it still lets a silent server go 4 s before the total limit. A body is at
// most kMaxFeedBytes.
inline constexpr eng::NetLimits kFeedLimits{.connectTimeout = std::chrono::seconds(4),
                                            .totalTimeout = std::chrono::seconds(10),
                                            .lowSpeedBytesPerSecond = 0,
                                            .lowSpeedWindow = std::chrono::seconds(0),
                                            .maxBodyBytes = kMaxFeedBytes,
                                            .silenceTimeout = std::chrono::seconds(6)};

using FeedHandler = std::function<void(const eng::HttpResponse&)>;

// GET of the feed on the shared HTTP client under the tag "Get Response", within kFeedLimits;
// the handler runs on the main thread.
void requestFeed(std::string_view path, FeedHandler handler);

// The answer arrived with status 200.
bool isUsableFeedAnswer(const eng::HttpResponse& response);

}  // namespace promo
