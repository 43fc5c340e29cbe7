// Where files are found: the resource root, its appended search paths, and the writable folder.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    FileUtils();

    void setResourceRoot(std::string root);
    const std::string& resourceRoot() const { return resourceRoot_; }

    // Search paths are relative to the resource root and tried in the order they were added.
    void addSearchPath(std::string path);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The full path of an existing file: absolute names as they are, else the name under the
    // resource root, then under each search path in order. Empty when nothing exists. Files are
    // asked for through the asset layer, so an empty root on Android is the APK's assets.
    std::string fullPathFor(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }

    std::optional<std::string> readText(const std::string& name) const;

    // Always absolute and ending with '/': paths under it are stored and looked up later, when
    // a relative one would be read against the resource root. Writers call
    // ensureWritablePath() before they write.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(const std::string& path);
    // Makes the folder if it is missing; on the main thread. A folder that cannot be made is
    // logged once, and again only when that changes (made later, lost again, another cause);
    // after a failure it is tried again at most once a second, false meanwhile.
    bool ensureWritablePath() const;

    static std::string defaultWritablePath();

private:
    static std::string withSlash(std::string path);

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    // Why the writable folder could not be made at the last try, while that holds.
    mutable std::optional<std::string> writableFailure_;
    mutable std::chrono::steady_clock::time_point nextWritableTry_;
};

}  // namespace eng
