/*
 * Holds the host in one function-local string, built from the macro on first use; setPromoHost()
 * replaces it, so promoUrl() sees the change on its next call.
 */
#include "engine/net/PromoHost.hpp"

#ifndef PANTRY_PROMO_HOST
#define PANTRY_PROMO_HOST ""
#endif

namespace eng {
namespace {

std::string& currentHost() {
    static std::string host = PANTRY_PROMO_HOST;
    return host;
}

}  // namespace

const std::string& promoHost() { return currentHost(); }

void setPromoHost(std::string hostAndPort) { currentHost() = std::move(hostAndPort); }

std::string promoUrl(std::string_view path) {
    const std::string& host = currentHost();
    if (host.empty()) return {};
    return "http://" + host + std::string(path);
}

}  // namespace eng
