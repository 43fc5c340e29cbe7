/*
 * Builds and opens store page links from package ids, with isPackageId() as the gate: storeLink()
 * gives nothing for an id that fails it, and openStoreLink() then does nothing.
 */
#include "promo/StoreLink.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/Engine.hpp"

#include <algorithm>

namespace promo {
namespace {

bool isIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool isPackageId(std::string_view id) {
    std::size_t parts = 0;
    // begin may equal the size, so that a trailing dot counts: for "a." the second round starts at
    // 2, finds an empty part and fails. Empty text fails the same way in its first round.
    for (std::size_t begin = 0; begin <= id.size(); ++parts) {
        const std::size_t end = std::min(id.find('.', begin), id.size());
        const std::string_view part = id.substr(begin, end - begin);
        if (part.empty() || !std::all_of(part.begin(), part.end(), isIdCharacter)) return false;
        begin = end + 1;
    }
    return parts >= 2;
}

std::optional<std::string> storeLink(std::string_view packageId) {
    if (!isPackageId(packageId)) {
        // The id itself stays out of the log: it is whatever the network sent.
        eng::logf("promo", "no store link: a %zu-character id that is not a package id", packageId.size());
        return std::nullopt;
    }
    return "market://details?id=" + std::string(packageId);
}

void openStoreLink(std::string_view packageId) {
    if (const auto link = storeLink(packageId)) eng::Engine::current()->urls().open(*link);
}

}  // namespace promo
