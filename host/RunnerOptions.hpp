// The command line of pantry-parade.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct RunnerOptions {
    bool headless = false;
    bool noRender = false;
    bool realtime = false;
    std::optional<double> seconds;
    std::string scriptFile;
    std::string traceFile;  // "-" is standard output
    std::string dataDir;
    std::string assetsDir;
    int screenWidth = 960;
    int screenHeight = 640;
    std::string promoHost;
    std::string java = "simulated";
};

struct ParseResult {
    std::optional<RunnerOptions> options;
    std::string error;  // set when options is empty
    bool helpRequested = false;
};

ParseResult parseRunnerOptions(const std::vector<std::string>& arguments);
// The synopsis, printed with a bad option too.
const char* runnerUsage();
// What --help adds below the synopsis: each option and the clock's rule.
const char* runnerHelp();

}  // namespace host
