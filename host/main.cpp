// pantry-parade: the game in a window, or headless on a virtual clock with scripts and a trace.
#include "host/GameHost.hpp"
#include "host/RunnerOptions.hpp"
#include "host/Script.hpp"
#include "host/TraceFile.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

constexpr int kBadOptions = 2;

// An empty result has two meanings, no script asked for or a script that could not be used; failed
// tells them apart.
std::optional<host::ScriptPlayer> loadScript(const std::string& file, bool& failed) {
    failed = false;
    if (file.empty()) return std::nullopt;
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "pantry-parade: cannot read the script %s\n", file.c_str());
        failed = true;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    host::ParsedScript parsed = host::parseScript(text.str());
    if (const auto* error = std::get_if<host::ScriptError>(&parsed)) {
        std::fprintf(stderr, "script line %d: %s\n", error->line, error->message.c_str());
        failed = true;
        return std::nullopt;
    }
    // The error case has returned above, so the variant holds the commands here, and they are
    // moved out, not copied.
    return host::ScriptPlayer(std::get<std::vector<host::ScriptCommand>>(std::move(parsed)));
}

}  // namespace

int main(int argc, char** argv) {
    const host::ParseResult parsed = host::parseRunnerOptions({argv + 1, argv + argc});
    // Help comes first, so it is answered whether or not the options could be parsed.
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
    bool scriptFailed = false;
    std::optional<host::ScriptPlayer> script = loadScript(options.scriptFile, scriptFailed);
    // The script is checked before the trace is opened: opening truncates the file, so a bad
    // script leaves an earlier trace as it was.
    if (scriptFailed) return host::GameHost::kScriptFailed;

    // Declared before the game, so it is destroyed after it, and events traced during the game's
    // teardown still reach the output.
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
