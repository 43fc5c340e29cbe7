// Whether a folder can be the game's resource root.
#pragma once

#include <string>

namespace host {

// Why root cannot be the game's resource root (not a folder, or without firstFile, a path
// relative to it), or empty when it can. An empty root is the app's assets (the current folder
// off Android), asked through the engine's file layer.
std::string resourceRootFault(const std::string& root, const std::string& firstFile);

}  // namespace host
