// The start entry: the game in a window, or headless on a virtual clock with scripts and a trace.
#include "host/StartEntry.hpp"

#include "app/AppDelegate.hpp"
#include "engine/java/JniJavaSide.hpp"
#include "host/GameHost.hpp"
#include "host/ResourceRoot.hpp"
#include "host/RunnerOptions.hpp"
#include "host/Script.hpp"
#include "host/TraceFile.hpp"

#ifdef __ANDROID__
#include <SDL2/SDL_system.h>
#endif

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kBadOptions = 2;
constexpr int kRunningAlready = 1;

// One run, and so one application object, at a time: the engine, the trace and the store are
// the process's.
std::atomic<bool> running{false};

struct RunClaim {
    RunClaim() : claimed(!running.exchange(true)) {}
    ~RunClaim() {
        if (claimed) running = false;
    }
    const bool claimed;
};

// The first line that asks for a picture of the screen, or 0.
int firstShotLine(const std::vector<host::ScriptCommand>& commands) {
    int first = 0;
    for (const host::ScriptCommand& command : commands)
        if (command.kind == host::ScriptCommand::Kind::Shot && (first == 0 || command.line < first))
            first = command.line;
    return first;
}

// Sets status to the exit status when the script cannot be played.
std::optional<host::ScriptPlayer> loadScript(const host::RunnerOptions& options, int& status) {
    status = 0;
    if (options.scriptFile.empty()) return std::nullopt;
    std::ifstream in(options.scriptFile);
    if (!in) {
        std::fprintf(stderr, "pantry-parade: cannot read the script %s\n", options.scriptFile.c_str());
        status = host::GameHost::kScriptFailed;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    host::ParsedScript parsed = host::parseScript(text.str());
    if (const auto* error = std::get_if<host::ScriptError>(&parsed)) {
        std::fprintf(stderr, "script line %d: %s\n", error->line, error->message.c_str());
        status = host::GameHost::kScriptFailed;
        return std::nullopt;
    }
    auto commands = std::get<std::vector<host::ScriptCommand>>(std::move(parsed));
    // Without GL there are no pixels to take a picture of.
    if (const int line = firstShotLine(commands); options.noGl && line != 0) {
        std::fprintf(stderr, "script line %d: shot needs pixels, which --no-gl has none of\n", line);
        status = kBadOptions;
        return std::nullopt;
    }
    return host::ScriptPlayer(std::move(commands));
}

}  // namespace

extern "C" int SDL_main(int argc, char* argv[]) {
    const RunClaim run;
    if (!run.claimed) {
        std::fputs("pantry-parade: the game runs already; a second start makes no second one\n", stderr);
        return kRunningAlready;
    }
    // Inside the app, the texts go to its Java side.
    host::RunnerOptions defaults;
    if (eng::JniJavaSide::loadedByJvm()) defaults.java = "app";
#ifdef __ANDROID__
    // The app's own files folder.
    if (const char* files = SDL_AndroidGetInternalStoragePath()) defaults.dataDir = files;
#endif
    const host::ParseResult parsed = host::parseRunnerOptions(
        argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>(), defaults);
    if (parsed.helpRequested) {
        std::fputs(host::runnerUsage(), stdout);
        std::fputs(host::runnerHelp(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "pantry-parade: %s\n%s", parsed.error.c_str(), host::runnerUsage());
        return kBadOptions;
    }
    const host::RunnerOptions& options = *parsed.options;
    if (const std::string fault = host::resourceRootFault(options.assetsDir, AppDelegate::firstSceneFile());
        !fault.empty()) {
        std::fprintf(stderr, "pantry-parade: bad value for --assets: %s\n", fault.c_str());
        return kBadOptions;
    }
    int scriptStatus = 0;
    std::optional<host::ScriptPlayer> script = loadScript(options, scriptStatus);
    if (scriptStatus != 0) return scriptStatus;

    host::TraceFile trace;
    // A run on wall time is watched while it runs.
    if (!trace.open(options.traceFile, !options.headless || options.realtime)) {
        std::fprintf(stderr, "pantry-parade: cannot write the trace %s\n", options.traceFile.c_str());
        return kBadOptions;
    }
    int status = 0;
    {
        host::GameHost game(options, std::move(script));
        status = game.run();
    }
    return status;
}
