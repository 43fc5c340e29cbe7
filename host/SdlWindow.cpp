#include "host/SdlWindow.hpp"

#include "engine/base/Log.hpp"

#include <SDL2/SDL.h>

namespace host {

bool SdlWindow::initVideo(bool offscreen) {
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Under SDL's Android activity: the back key is the game's (its exit dialog), not the
    // activity's, and the screen stays landscape.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        eng::log("host", std::string("cannot start video: ") + SDL_GetError());
        return false;
    }
    // The GL driver stays loaded to the end of the process instead of going with the window:
    // what it keeps in its globals is then still reachable when the leak checker looks.
    SDL_GL_LoadLibrary(nullptr);
    return true;
}

bool SdlWindow::open(const std::string& title, int width, int height, bool visible,
                     const eng::GLContextAttrs& attrs) {
    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would change neither.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        eng::log("host", std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    // The window stays in window_ after this failure; the destructor destroys it.
    if (!context_) {
        eng::log("host", std::string("cannot create the GL ES 2 context: ") + SDL_GetError());
        return false;
    }
    // With interval 0 a swap does not wait for the display's refresh, so swap() does not pace the
    // frames.
    SDL_GL_SetSwapInterval(0);
    return true;
}

void SdlWindow::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void SdlWindow::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

// SDL's window ids start at 1, so 0 can stand for no window.
unsigned SdlWindow::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

}  // namespace host
