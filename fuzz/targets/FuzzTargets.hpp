// Every parser of outside input, as a function that takes one input of any bytes: the libFuzzer
// entries and the regression test both call these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

struct NamedTarget {
    std::string_view name;  // also the folder of its seeds and its regression inputs
    Target run;
};

int mainFeed(const std::uint8_t* data, std::size_t size);
int exitFeed(const std::uint8_t* data, std::size_t size);
int bridgeMessage(const std::uint8_t* data, std::size_t size);
int sceneFile(const std::uint8_t* data, std::size_t size);
int sceneBuild(const std::uint8_t* data, std::size_t size);
int particleFile(const std::uint8_t* data, std::size_t size);
int storeFile(const std::uint8_t* data, std::size_t size);
int runnerScript(const std::uint8_t* data, std::size_t size);
int pictureCheck(const std::uint8_t* data, std::size_t size);

inline constexpr NamedTarget kTargets[] = {
    {"main_feed", mainFeed},         {"exit_feed", exitFeed},         {"bridge_message", bridgeMessage},
    {"scene_file", sceneFile},       {"scene_build", sceneBuild},     {"particle_file", particleFile},
    {"store_file", storeFile},       {"runner_script", runnerScript}, {"picture_check", pictureCheck},
};

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
