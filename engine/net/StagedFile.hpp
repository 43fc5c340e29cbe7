// A file written under a temporary name beside its target and renamed over it only on commit.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace eng::detail {

class StagedFile {
public:
    explicit StagedFile(std::string targetPath);
    // Removes the temporary file unless it was committed.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // The temporary file is created on the first write (or on commit, for an empty body).
    bool write(std::string_view bytes);
    // Flushes and closes the file; then, unless check names a reason to refuse it (given the
    // temporary file's path), renames it to its target.
    bool commit(const std::function<std::string(const std::string& path)>& check = {});

    // Why a write or the commit failed; once failed, the file stays failed.
    const std::string& error() const { return error_; }

private:
    bool open();
    bool fail(const std::string& what);
    bool refuse(std::string why);
    void discard();

    std::string targetPath_;
    std::string temporaryPath_;
    std::string error_;
    std::FILE* file_ = nullptr;
};

}  // namespace eng::detail
