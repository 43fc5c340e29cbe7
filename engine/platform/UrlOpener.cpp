/*
 * Checks an address against a short list of schemes and hands it to xdg-open in a process of its
 * own. The check comes first, accepted addresses are then traced, and trace-only mode stops there
 * and reports success.
 */
#include "engine/platform/UrlOpener.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace eng {
namespace {

std::string lowerScheme(const std::string& url) {
    const auto colon = url.find(':');
    // No colon gives an empty scheme, which isAllowed refuses.
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool hasControlCharacters(const std::string& url) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not count as negative and thus below 0x20.
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace

bool UrlOpener::isAllowed(const std::string& url) {
    // A leading dash would make xdg-open take the address for an option.
    if (url.empty() || url.front() == '-' || hasControlCharacters(url)) return false;
    const std::string scheme = lowerScheme(url);
    return scheme == "market" || scheme == "http" || scheme == "https";
}

bool UrlOpener::open(const std::string& url) const {
    if (!isAllowed(url)) {
        log("url", "refused to open " + url);
        return false;
    }
    Trace::emit("url", {{"url", url}});
    if (mode_ == Mode::TraceOnly) return true;
    pid_t opener = 0;
    char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&opener, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log("url", "the system opener xdg-open is not available");
        return false;
    }
    // Reap the opener without making the main thread wait for it.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    // True means the opener was started, not that a page was shown.
    return true;
}

}  // namespace eng
