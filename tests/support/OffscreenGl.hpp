// A hidden window with a current GL ES 2 context, for tests that draw and read pixels back.
#pragma once

#include "engine/base/Color.hpp"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {
// Failed pixel comparisons print colours, not bytes.
inline void PrintTo(const Color4B& c, std::ostream* out) {
    *out << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}
}  // namespace eng

namespace testing_support {

class OffscreenGl {
public:
    explicit OffscreenGl(int width = 960, int height = 640) {
        // CTest sets the driver; a test program started by hand gets the same.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Video and the GL driver stay up to the end of the process, as in the host: what the
        // driver keeps in its globals is then still reachable when the leak checker looks.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("video");
        SDL_GL_LoadLibrary(nullptr);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) fail("window");
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            SDL_DestroyWindow(window_);
            fail("GL context");
        }
    }
    ~OffscreenGl() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
    }
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

private:
    [[noreturn]] static void fail(const char* what) {
        throw std::runtime_error(std::string("cannot make the offscreen ") + what + ": " + SDL_GetError());
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// The pixel at (x, y), counted from the top-left corner, of RGBA rows read top row first.
inline eng::Color4B pixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace testing_support
