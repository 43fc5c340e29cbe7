// The host's SDL window (or offscreen surface) with its GLES 2 context.
#pragma once

#include "engine/platform/Application.hpp"

#include <string>

struct SDL_Window;

namespace host {

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // offscreen: SDL's offscreen driver (a real GL context on Mesa, no display needed).
    static bool initVideo(bool offscreen);

    bool open(const std::string& title, int width, int height, bool visible, const eng::GLContextAttrs& attrs);
    void swap();
    // The drawable size in pixels.
    void drawableSize(int& width, int& height) const;
    unsigned windowId() const;
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace host
