/*
 * Resolves names to existing files and looks after the writable folder. Folder strings pass
 * through withSlash when stored, so paths are built by plain concatenation. readText resolves a
 * name with fullPathFor before reading it, and ensureWritablePath remembers its last failure to
 * limit both retries and log lines.
 */
#include "engine/base/FileUtils.hpp"

#include "engine/base/AssetFile.hpp"
#include "engine/base/Log.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;

// An empty path stays empty: a slash added to it would turn a relative root into the file system's
// root.
std::string FileUtils::withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

FileUtils::FileUtils() : writablePath_(defaultWritablePath()) {}

std::string FileUtils::defaultWritablePath() {
    // A variable that is set but empty counts as unset, so the choice falls through to the next
    // folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return withSlash(std::string(xdg) + "/PantryParade");
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(std::string(home) + "/.local/share/PantryParade");
    return withSlash((fs::temp_directory_path() / "PantryParade").string());
}

void FileUtils::setWritablePath(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = path.empty() ? fs::path() : fs::absolute(path, ec);
    writablePath_ = withSlash(ec ? path : absolute.lexically_normal().string());
    // Forgetting the old folder's failure lets the new one be tried at once, without waiting out
    // the remaining second.
    writableFailure_.reset();
}

void FileUtils::setResourceRoot(std::string root) { resourceRoot_ = withSlash(std::move(root)); }

void FileUtils::addSearchPath(std::string path) { searchPaths_.push_back(withSlash(std::move(path))); }

bool FileUtils::ensureWritablePath() const {
    const auto now = std::chrono::steady_clock::now();
    if (writableFailure_ && now < nextWritableTry_) return false;
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    if (ec) {
        // An empty optional differs from every string, so the first failure is logged; the same
        // message again is not.
        if (writableFailure_ != ec.message())
            log("files", "cannot create the writable folder " + writablePath_ + ": " + ec.message());
        writableFailure_ = ec.message();
        nextWritableTry_ = now + std::chrono::seconds(1);
        return false;
    }
    // A failure still recorded here means the folder has just recovered, so success is logged only
    // after a failure.
    if (writableFailure_) log("files", "made the writable folder " + writablePath_);
    writableFailure_.reset();
    return true;
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isAssetFile(name) ? name : std::string{};
    if (std::string path = resourceRoot_ + name; isAssetFile(path)) return path;
    // With root "res/" and search path "ui/", "a.png" is tried as "res/a.png", then
    // "res/ui/a.png"; the first hit wins.
    for (const std::string& search : searchPaths_)
        if (std::string path = resourceRoot_ + search + name; isAssetFile(path)) return path;
    return {};
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    const std::string path = fullPathFor(name);
    if (path.empty()) return std::nullopt;
    return readAsset(path);
}

}  // namespace eng
