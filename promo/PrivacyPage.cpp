#include "promo/PrivacyPage.hpp"

// Set by the build, which falls back to the publisher's own site.
#ifndef PANTRY_PRIVACY_HOST
#error "the build names the privacy page's host in PANTRY_PRIVACY_HOST"
#endif

namespace promo {

std::string privacyPageUrl() { return "https://" PANTRY_PRIVACY_HOST "/privacy/"; }

}  // namespace promo
