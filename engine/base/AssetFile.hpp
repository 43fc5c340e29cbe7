// The game's own files, opened through SDL's file layer: on Android a relative name is read in
// place from the APK's assets; elsewhere, and for absolute names, it is a file of the file system.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace eng {

// Nothing when the name opens nothing or names a folder.
std::unique_ptr<std::istream> openAsset(const std::string& name);
bool isAssetFile(const std::string& name);
std::optional<std::string> readAsset(const std::string& name);

}  // namespace eng
