// Options for running the whole game through the host in a test: headless, nothing drawn, no GL.
#pragma once

#include "host/RunnerOptions.hpp"
#include "support/TempFolder.hpp"

namespace testing_support {

inline host::RunnerOptions headlessOptions(double seconds, const TempFolder& data) {
    host::RunnerOptions options;
    options.headless = true;
    options.noRender = true;
    options.noGl = true;
    options.seconds = seconds;
    options.dataDir = data.str();
    options.assetsDir = PANTRY_SOURCE_DIR "/assets";
    return options;
}

}  // namespace testing_support
