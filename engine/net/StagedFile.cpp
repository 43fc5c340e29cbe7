/*
 * Writes bytes to a uniquely named file next to the target and renames it into place, so the
 * target keeps its old content until commit() succeeds. open() runs lazily from write() or
 * commit(). Failures go through fail() or refuse(), which record error_ and call discard(); a set
 * error_ then makes later calls return false at once.
 */
#include "engine/net/StagedFile.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace eng::detail {

StagedFile::StagedFile(std::string targetPath) : targetPath_(std::move(targetPath)) {}

StagedFile::~StagedFile() { discard(); }

bool StagedFile::write(std::string_view bytes) {
    if (!error_.empty() || (!file_ && !open())) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        return fail("cannot write " + temporaryPath_);
    return true;
}

bool StagedFile::commit(const std::function<std::string(const std::string& path)>& check) {
    if (!error_.empty() || (!file_ && !open())) return false;
    // Synced before the rename so the target never names a file whose bytes are not on disk.
    const bool written = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    // Cleared even when fclose fails: the stream is gone either way, and discard() would close it
    // twice.
    file_ = nullptr;
    if (!written || !closed) return fail("cannot write " + temporaryPath_);
    if (check) {
        if (std::string why = check(temporaryPath_); !why.empty()) return refuse(std::move(why));
    }
    if (std::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0)
        return fail("cannot rename to " + targetPath_);
    // An empty path tells discard() there is nothing to remove, so the destructor leaves the
    // committed file alone.
    temporaryPath_.clear();
    return true;
}

bool StagedFile::open() {
    std::string name = targetPath_ + ".part.XXXXXX";
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) return fail("cannot create a file beside " + targetPath_);
    temporaryPath_ = std::move(name);
    // mkstemp makes the file private; a downloaded picture is an ordinary file.
    fchmod(descriptor, 0644);
    file_ = fdopen(descriptor, "wb");
    if (!file_) {
        fail("cannot open " + temporaryPath_);
        // With file_ null, discard() has no stream to close, so the bare descriptor is closed
        // here.
        close(descriptor);
        return false;
    }
    return true;
}

bool StagedFile::fail(const std::string& what) {
    // Saved first, because the string building and discard() below may overwrite errno.
    const int cause = errno;
    error_ = what + ": " + std::strerror(cause);
    discard();
    return false;
}

bool StagedFile::refuse(std::string why) {
    error_ = std::move(why);
    discard();
    return false;
}

void StagedFile::discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temporaryPath_.empty()) std::remove(temporaryPath_.c_str());
    temporaryPath_.clear();
}

}  // namespace eng::detail
