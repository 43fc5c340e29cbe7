/*
 * Opens files through SDL and presents them as standard input streams. openFile filters out empty
 * names and folders for the functions below, and RwStream wraps the handle it returns in an
 * RwBuffer, which owns the handle and closes it on destruction. readAsset reads such a stream to
 * its end, while isAssetFile only opens and closes the handle.
 */
#include "engine/base/AssetFile.hpp"

#include <SDL2/SDL_rwops.h>

#include <filesystem>
#include <iterator>
#include <streambuf>
#include <system_error>

namespace eng {
namespace {

// SDL's stdio layer opens a folder like a file; none of ours is one.
SDL_RWops* openFile(const std::string& name) {
    // With an error code, a name the file system cannot find gives false instead of throwing, and
    // SDL still gets to try it.
    std::error_code error;
    if (name.empty() || std::filesystem::is_directory(name, error)) return nullptr;
    return SDL_RWFromFile(name.c_str(), "rb");
}

class RwBuffer : public std::streambuf {
public:
    explicit RwBuffer(SDL_RWops* file) : file_(file) {}
    ~RwBuffer() override { SDL_RWclose(file_); }
    RwBuffer(const RwBuffer&) = delete;
    RwBuffer& operator=(const RwBuffer&) = delete;

protected:
    int_type underflow() override {
        const std::size_t got = SDL_RWread(file_, buffer_, 1, sizeof buffer_);
        if (got == 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + got);
        // to_int_type keeps a 0xFF byte distinct from eof, which a plain signed char would not.
        return traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode) override {
        // The file is ahead of the reader by what is still buffered.
        if (from == std::ios_base::cur) offset -= egptr() - gptr();
        const int whence = from == std::ios_base::beg ? RW_SEEK_SET : from == std::ios_base::cur ? RW_SEEK_CUR : RW_SEEK_END;
        // Emptying the buffer makes the next read call underflow at the new position. With 4096
        // bytes read and 100 consumed, a tell seeks by -3996 and reports 100.
        setg(buffer_, buffer_, buffer_);
        const Sint64 at = SDL_RWseek(file_, offset, whence);
        return at < 0 ? pos_type(off_type(-1)) : pos_type(at);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }

private:
    SDL_RWops* file_;
    char buffer_[4096];
};

class RwStream : public std::istream {
public:
    // The base is built before buffer_, so it starts with null; rdbuf then attaches the buffer and
    // clears the bad state that null had set.
    explicit RwStream(SDL_RWops* file) : std::istream(nullptr), buffer_(file) { rdbuf(&buffer_); }

private:
    RwBuffer buffer_;
};

}  // namespace

std::unique_ptr<std::istream> openAsset(const std::string& name) {
    SDL_RWops* file = openFile(name);
    return file ? std::make_unique<RwStream>(file) : nullptr;
}

bool isAssetFile(const std::string& name) {
    SDL_RWops* file = openFile(name);
    if (file) SDL_RWclose(file);
    return file != nullptr;
}

std::optional<std::string> readAsset(const std::string& name) {
    const std::unique_ptr<std::istream> in = openAsset(name);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>());
}

}  // namespace eng
