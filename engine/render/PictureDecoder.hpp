// The renderer's picture decoder: a PNG or JPEG file to RGBA pixels, with SDL_image.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace eng {

// Rows of four-byte RGBA pixels, top row first, tightly packed.
using DecodedPixels = std::shared_ptr<unsigned char[]>;

// The whole picture, which its header says is width x height; or why it does not decode to that.
// Safe on any thread.
std::variant<DecodedPixels, std::string> decodePicture(const std::string& path, int width, int height);

// Empty when the file's bytes decode completely to width x height, else why not. It decodes on a
// thread of its own and waits for it, so it may run on any thread (a download's, a test's).
std::string pictureDecodeFault(std::string_view bytes, int width, int height);

namespace detail {
void freeDecoderThreadState();
}

// A thread that decodes: SDL keeps a failure's message per thread, freed only for its own threads.
template <typename Work>
std::thread decodingThread(Work work) {
    return std::thread([work = std::move(work)]() mutable {
        work();
        detail::freeDecoderThreadState();
    });
}

}  // namespace eng
