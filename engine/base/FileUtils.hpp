// Where files are found: the resource root, its appended search paths, and the writable folder.
#pragma once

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
    // resource root, then under each search path in order. Empty when nothing exists.
    std::string fullPathFor(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }

    std::optional<std::string> readText(const std::string& name) const;

    // Always absolute and ending with '/': paths under it are stored and looked up later, when
    // a relative one would be read against the resource root. Writers call
    // ensureWritablePath() before they write.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(const std::string& path);
    bool ensureWritablePath() const;

    static std::string defaultWritablePath();

private:
    static std::string withSlash(std::string path);

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace eng
