// Store pages of the publisher's apps, built only from plain package ids.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace promo {

// Two or more non-empty dot-separated parts of ASCII letters, digits and underscores,
// such as "com.Orlaby.PantryParade".
bool isPackageId(std::string_view id);

// "market://details?id=" + id. Ids come from the network, so anything else gives nothing and a
// log line: no feed text can turn the link into another scheme, an option, a command or a path.
std::optional<std::string> storeLink(std::string_view packageId);

// Opens the store page of the package outside the app; an id that is not one opens nothing.
void openStoreLink(std::string_view packageId);

}  // namespace promo
