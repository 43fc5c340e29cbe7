// The publisher's privacy page that the privacy window links to.
#pragma once

#include <string>

namespace promo {

// "https://" + the host the build names (PANTRY_PRIVACY_HOST) + "/privacy/".
std::string privacyPageUrl();

}  // namespace promo
