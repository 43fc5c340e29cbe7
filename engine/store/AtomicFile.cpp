/*
 * Fills and syncs a temporary file, and renames it only after writing, syncing and closing have
 * all succeeded. Failures travel as text, empty meaning success, composed before later cleanup
 * calls can change errno. The temporary name depends only on the target, so calls for one target
 * must not overlap.
 */
#include "engine/store/AtomicFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace eng {
namespace {

std::string systemError(std::string_view what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// One write may take only part of the bytes: if 4 of 10 go out, the loop continues with the other
// 6. An interrupted call is retried; a result of 0 counts as failure, so the loop cannot spin
// forever.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder itself is synced.
std::string syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return systemError("cannot open the folder", folder);
    // Some file systems cannot sync a folder (EINVAL); the rename is then as safe as they allow.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    std::string error = synced ? std::string() : systemError("cannot sync the folder", folder);
    ::close(fd);
    return error;
}

}  // namespace

std::string writeFileAtomically(const std::string& target, std::string_view bytes) {
    const fs::path parent = fs::path(target).parent_path();
    // A bare name such as "a.json" has an empty parent, which can be neither created nor opened.
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return "cannot create the folder " + folder + ": " + error.message();

    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return systemError("cannot create", temporary);
    // Without this sync, a power cut after the rename could leave the target's name on incomplete
    // data.
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    std::string failure = written ? std::string() : systemError("cannot write", temporary);
    // Closing can report a late write error; an earlier failure keeps its own message.
    if (::close(fd) != 0 && written) {
        written = false;
        failure = systemError("cannot write", temporary);
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        failure = systemError("cannot replace", target);
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return failure;
    }
    return syncFolder(folder);
}

}  // namespace eng
