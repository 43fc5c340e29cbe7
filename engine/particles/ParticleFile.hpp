// Reads particle files: XML property lists of emitter settings (keys in docs/particle-format.md).
#pragma once

#include "engine/particles/ParticleConfig.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

class FileUtils;

// Unknown keys are ignored. Empty, with one log line naming the file (and the line and column
// of an XML fault), when the text is not a valid particle file.
std::optional<ParticleConfig> parseParticleFile(std::string_view text, const std::string& fileName);

// Finds the file through the search paths; empty, with one log line, when it is missing or invalid.
std::optional<ParticleConfig> loadParticleFile(const FileUtils& files, const std::string& name);

}  // namespace eng
