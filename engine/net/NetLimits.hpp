// Time and size limits every transfer of the HTTP client and the downloader runs under.
#pragma once

#include <chrono>
#include <cstddef>

namespace eng {

struct NetLimits {
    // Does nothing once connected; the two limits below end a server that accepts and stalls.
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{60'000};
    // A transfer slower than this many bytes per second for the whole window is dropped.
    long lowSpeedBytesPerSecond = 1;
    std::chrono::seconds lowSpeedWindow{15};
    // Bodies beyond this are refused, whether or not the server declared their length.
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
};

}  // namespace eng
