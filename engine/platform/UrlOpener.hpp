// Opens addresses outside the app: store pages and web pages only.
#pragma once

#include <string>

namespace eng {

class UrlOpener {
public:
    enum class Mode { System, TraceOnly };

    explicit UrlOpener(Mode mode) : mode_(mode) {}

    // Only market:, http: and https: addresses are opened; the address is one argument of an
    // exec of the system opener, never a shell command. Returns whether it was handed over.
    bool open(const std::string& url) const;

    static bool isAllowed(const std::string& url);

private:
    Mode mode_;
};

}  // namespace eng
