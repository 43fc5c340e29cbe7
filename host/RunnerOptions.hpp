// The command line of pantry-parade.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct RunnerOptions {
    bool headless = false;
    bool noRender = false;
    bool noGl = false;  // implies headless and noRender
    bool realtime = false;
    std::optional<double> seconds;
    std::string scriptFile;
    std::string traceFile;  // "-" is standard output
    std::string dataDir;
    std::string assetsDir;
    int screenWidth = 960;
    int screenHeight = 640;
    std::string promoHost;
    // "app": the app's helper class in the JVM that loaded the library; "simulated": the
    // host's stand-in; "none": nothing answers.
    std::string java = "simulated";
};

struct ParseResult {
    std::optional<RunnerOptions> options;
    std::string error;  // set when options is empty
    bool helpRequested = false;
};

// What the arguments leave alone keeps its value in defaults.
ParseResult parseRunnerOptions(const std::vector<std::string>& arguments, RunnerOptions defaults = {});
// The synopsis, printed with a bad option too.
const char* runnerUsage();
// What --help adds below the synopsis: each option and the clock's rule.
const char* runnerHelp();

}  // namespace host
