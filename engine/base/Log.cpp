#include "engine/base/Log.hpp"

#include "engine/base/Trace.hpp"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace eng {
namespace {
std::atomic<bool> echo{true};

// The platform log: standard error on a desktop; the system log (logcat) on Android, where
// standard error goes nowhere, each line a debug line under its own tag.
void echoLine(std::string_view tag, std::string_view text) {
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_DEBUG, std::string(tag).c_str(), "%.*s", static_cast<int>(text.size()),
                        text.data());
#else
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(text.size()),
                 text.data());
#endif
}

}  // namespace

void setLogEcho(bool toStandardError) { echo = toStandardError; }

void log(std::string_view tag, std::string_view text) {
    if (echo) echoLine(tag, text);
    Trace::emit("log", {{"tag", std::string(tag)}, {"text", std::string(text)}});
}

void logf(std::string_view tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // real pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    // A formatting error gives a negative length; the line is then logged with empty text.
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    log(tag, text);
}

}  // namespace eng
