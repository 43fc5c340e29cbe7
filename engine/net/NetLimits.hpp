// Time and size limits every transfer of the HTTP client and the downloader runs under.
#pragma once

#include <chrono>
#include <cstddef>

namespace eng {

struct NetLimits {
    // Does nothing once connected; the limits below end a server that accepts and stalls.
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{60'000};
    // A transfer slower than this many bytes per second for the whole window is dropped; zero
    // turns the rule off. The wait for the first byte counts as slow.
    long lowSpeedBytesPerSecond = 1;
    std::chrono::seconds lowSpeedWindow{15};
    // Bodies beyond this are refused, whether or not the server declared their length.
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    // A transfer that receives nothing at all, header or body, for this long from its start or
    // from its last byte is dropped; zero turns the rule off. Unlike the low-speed rule it lets a
    // slow but steady trickle run on to the total limit.
    std::chrono::milliseconds silenceTimeout{0};
};

}  // namespace eng
