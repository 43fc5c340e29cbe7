#include "host/ResourceRoot.hpp"

#include "engine/base/AssetFile.hpp"

#include <filesystem>
#include <system_error>

namespace host {

std::string resourceRootFault(const std::string& root, const std::string& firstFile) {
    namespace fs = std::filesystem;
    // Names are then read as they stand: from the APK's assets on Android.
    if (root.empty())
        return eng::isAssetFile(firstFile) ? std::string{} : "no " + firstFile + " in the app's assets or the current folder";
    std::error_code error;
    if (!fs::is_directory(root, error)) return root + " is not a folder";
    if (!eng::isAssetFile((fs::path(root) / firstFile).string())) return root + " has no " + firstFile;
    return {};
}

}  // namespace host
