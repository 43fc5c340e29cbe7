/*
 * Turns an argument list into a filled RunnerOptions, an error text or a request for help.
 * parseRunnerOptions walks the arguments once from left to right: plain flags set their field
 * directly, while options with a value go through a table of setters that parse, store and say
 * whether the value will do. parseNumber and parseScreen are the strict readers behind two of
 * those setters. All changes go to a copy of the defaults that is returned only on success, and
 * printing is left to the caller.
 */
#include "host/RunnerOptions.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace host {
namespace {

// The whole text has to be a number: "5s" stops before the end and fails, and an empty text fails
// in from_chars. The finite check is needed because from_chars also accepts "inf" and "nan".
bool parseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// In "960x640" the x is at index 3, so the first number must end exactly there and the second at
// the end of the text; "960x640x2" fails because the second number stops early. Each side must lie
// in 1 to 16384. The outputs may be written even when the result is false, so a caller must not
// use them then.
bool parseScreen(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [p1, e1] = std::from_chars(begin, begin + x, width);
    auto [p2, e2] = std::from_chars(begin + x + 1, end, height);
    return e1 == std::errc() && e2 == std::errc() && p1 == begin + x && p2 == end && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

}  // namespace

const char* runnerUsage() {
    return "usage: pantry-parade [--headless] [--no-render] [--no-gl] [--realtime] [--seconds S]\n"
           "                     [--script FILE] [--trace FILE|-] [--data DIR] [--assets DIR] [--screen WxH]\n"
           "                     [--promo-host HOST[:PORT]] [--java app|simulated|none]\n";
}

// Begins with a line break because it is printed straight after runnerUsage(), which leaves a
// blank line between the two.
const char* runnerHelp() {
    return "\n"
           "  --headless                no window and no audio device, on the virtual clock\n"
           "  --no-render               draw only the frames a capture or a shot needs\n"
           "  --no-gl                   headless and --no-render with no GL context at all: pictures are\n"
           "                            read for their sizes only, captures fail, shot lines are refused\n"
           "  --realtime                headless, follow wall time for the whole run (1/30 s a frame)\n"
           "  --seconds S               stop after S seconds of game time, exit status 0\n"
           "  --script FILE             run the script's commands (see docs/runner.md)\n"
           "  --trace FILE|-            write the trace, one JSON object a line; - is standard output\n"
           "  --data DIR                the writable folder (settings, photos, downloads)\n"
           "  --assets DIR              the resource root; empty: names as they stand, from the APK's\n"
           "                            assets on Android, else from the current folder\n"
           "  --screen WxH              the screen size in pixels, default 960x640\n"
           "  --promo-host HOST[:PORT]  the promotion server\n"
           "  --java app|simulated|none the app's Java side (the default inside a JVM), the simulated\n"
           "                            one (the default elsewhere) or none\n"
           "\n"
           "The headless clock: every frame is 1/30 s of game time and runs as fast as the machine\n"
           "allows, so a run is reproducible frame for frame. While an HTTP request or a download is\n"
           "on its way, frames run no faster than wall time, so answers arrive at the game time they\n"
           "would on a device. The window always follows wall time.\n";
}

ParseResult parseRunnerOptions(const std::vector<std::string>& arguments, RunnerOptions defaults) {
    RunnerOptions options = std::move(defaults);
    using Setter = std::function<bool(const std::string&)>;
    // A setter returns false to refuse its value. Some store before they check, which does no
    // harm: a refusal ends the parse and the changed copy is dropped. --assets and --promo-host
    // take an empty value, while --script, --trace and --data refuse one.
    const std::map<std::string, Setter> valued = {
        {"--seconds", [&](const std::string& v) {
             // Parsed into a local first, so seconds stays unset until the value is known to be
             // good. Zero is accepted, a negative number is not.
             double s = 0;
             if (!parseNumber(v, s) || s < 0) return false;
             options.seconds = s;
             return true;
         }},
        {"--script", [&](const std::string& v) { options.scriptFile = v; return !v.empty(); }},
        {"--trace", [&](const std::string& v) { options.traceFile = v; return !v.empty(); }},
        {"--data", [&](const std::string& v) { options.dataDir = v; return !v.empty(); }},
        {"--assets", [&](const std::string& v) { options.assetsDir = v; return true; }},
        {"--screen", [&](const std::string& v) { return parseScreen(v, options.screenWidth, options.screenHeight); }},
        {"--promo-host", [&](const std::string& v) { options.promoHost = v; return true; }},
        {"--java", [&](const std::string& v) { options.java = v; return v == "app" || v == "simulated" || v == "none"; }},
    };
    // A repeated option overwrites the earlier value. The desktop main relies on this: it puts its
    // own --assets first, so that one given by the user replaces it.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help ends the parse at once, so whatever follows is not checked, but a bad argument
        // before it is reported instead.
        if (argument == "--help" || argument == "-h") return {std::nullopt, {}, true};
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--no-render") {
            options.noRender = true;
        } else if (argument == "--no-gl") {
            options.noGl = options.headless = options.noRender = true;
        } else if (argument == "--realtime") {
            options.realtime = true;
        } else if (auto it = valued.find(argument); it != valued.end()) {
            // The next argument is taken as the value whatever it looks like: "--script
            // --headless" names a script file called "--headless" and does not set the flag.
            if (i + 1 >= arguments.size()) return {std::nullopt, argument + " needs a value"};
            const std::string& value = arguments[++i];
            if (!it->second(value)) return {std::nullopt, "bad value for " + argument + ": " + value};
        } else {
            return {std::nullopt, "unknown option: " + argument};
        }
    }
    return {options, {}};
}

}  // namespace host
