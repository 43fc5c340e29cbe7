#include "host/ResourceRoot.hpp"

#include <filesystem>
#include <system_error>

namespace host {

std::string resourceRootFault(const std::string& root, const std::string& firstFile) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(root, error)) return root + " is not a folder";
    if (!fs::is_regular_file(fs::path(root) / firstFile, error)) return root + " has no " + firstFile;
    return {};
}

}  // namespace host
