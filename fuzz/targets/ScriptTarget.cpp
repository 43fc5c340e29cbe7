// The runner's script files.
#include "FuzzTargets.hpp"

#include "host/Script.hpp"

#include <cstdlib>
#include <string>

namespace fuzz {

// Commands come back in time order, each from a line of the text.
int runnerScript(const std::uint8_t* data, std::size_t size) {
    const host::ParsedScript parsed = host::parseScript(std::string(asText(data, size)));
    const auto* commands = std::get_if<std::vector<host::ScriptCommand>>(&parsed);
    if (!commands) return 0;
    for (std::size_t i = 1; i < commands->size(); ++i)
        if ((*commands)[i].frame < (*commands)[i - 1].frame) std::abort();
    return 0;
}

}  // namespace fuzz
