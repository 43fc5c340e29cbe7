/*
 * Builds one headless engine on first use and hands that same engine to every later caller.
 */
#include "FuzzEngine.hpp"

#include "engine/base/Log.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {
namespace {

// Removed when the process ends normally.
std::string temporaryFolder() {
    // Static because the captureless exit handler needs it; being constructed before the handler
    // is registered, it outlives it.
    static std::string name = (std::filesystem::temp_directory_path() / "pantry-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place.
    if (!mkdtemp(name.data())) std::abort();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(name, ignored);
    });
    return name;
}

}  // namespace

eng::Engine& fuzzEngine() {
    static eng::Engine* engine = [] {
        eng::setLogEcho(false);
        return new eng::Engine(eng::EngineOptions{true, PANTRY_SOURCE_DIR "/tests/fixtures/editor", temporaryFolder()});
    }();
    return *engine;
}

}  // namespace fuzz
