// The promotion server's "host[:port]": a build setting the runner may override.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// Empty when the build names no server and nothing overrode it.
const std::string& promoHost();
void setPromoHost(std::string hostAndPort);

// "http://" + host + path, or empty without a host, which every request answers as a failure.
std::string promoUrl(std::string_view path);

}  // namespace eng
