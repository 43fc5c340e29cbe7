/*
 * Empties SDL's event queue and turns what it finds into PlatformInput calls. pump sorts the
 * events: quit, background, foreground and back key go straight to the input, while pointer events
 * pass through mouse or finger. Those two let one press through at a time and convert its position
 * to drawable pixels. mouseDown_ and finger_ outlive a call to pump, so a press can span many
 * frames.
 */
#include "host/SdlEventPump.hpp"

#include "host/SdlWindow.hpp"

#include <SDL2/SDL.h>

namespace host {
namespace {

using Phase = eng::Engine::TouchPhase;

bool isBackKey(SDL_Keycode key) { return key == SDLK_AC_BACK || key == SDLK_ESCAPE || key == SDLK_BACKSPACE; }

}  // namespace

// A null window only silences the pointer; quitting, the back key and the background and
// foreground changes still get through.
void SdlEventPump::pump(const SdlWindow* window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: input_.quit(); break;
            // Both stages of leaving are passed on, so one departure can call background() twice;
            // the same holds for foreground() below. An input has to bear the repeat.
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND: input_.background(); break;
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND: input_.foreground(); break;
            // A touch screen's mouse events repeat its finger events.
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    mouse(Phase::Began, event.button.x, event.button.y, window);
                break;
            case SDL_MOUSEMOTION:
                // No button is checked here, because mouse() drops a move that has no press behind
                // it.
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    mouse(Phase::Moved, event.motion.x, event.motion.y, window);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    mouse(Phase::Ended, event.button.x, event.button.y, window);
                break;
            // And a mouse's finger events (on Android) repeat its mouse events.
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                    const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Began
                                        : event.type == SDL_FINGERUP ? Phase::Ended
                                                                     : Phase::Moved;
                    finger(phase, event.tfinger.fingerId, event.tfinger.x, event.tfinger.y, window);
                }
                break;
            case SDL_KEYUP:
                // Taken on release, since a held key repeats its key-down events and would
                // otherwise go back several times.
                if (isBackKey(event.key.keysym.sym)) input_.backKey();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) input_.background();
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) input_.foreground();
                break;
            default: break;
        }
    }
}

void SdlEventPump::mouse(Phase phase, int x, int y, const SdlWindow* window) {
    if (!window) return;
    if (phase == Phase::Began) {
        if (mouseDown_) return;
        mouseDown_ = true;
    } else if (!mouseDown_) {
        return;
    } else if (phase == Phase::Ended) {
        mouseDown_ = false;
    }
    // Window coordinates to drawable pixels (they differ on high-density displays).
    int windowW = 0, windowH = 0, drawW = 0, drawH = 0;
    SDL_GetWindowSize(window->handle(), &windowW, &windowH);
    window->drawableSize(drawW, drawH);
    eng::Vec2 pixel{float(x), float(y)};
    // With an 800 wide window on a 1600 pixel drawable, x = 100 becomes 200. A window size of zero
    // leaves the position unscaled and avoids the division.
    if (windowW > 0 && windowH > 0) pixel = {pixel.x * drawW / windowW, pixel.y * drawH / windowH};
    input_.touchPixel(phase, pixel);
}

void SdlEventPump::finger(Phase phase, std::int64_t id, float x, float y, const SdlWindow* window) {
    // The game takes one touch: the first finger down, until it goes up.
    if (!window) return;
    // While finger 7 is down, finger 9 is ignored. When 7 lifts, 9 still doesn't take over: an
    // empty finger_ differs from any id, so its moves are dropped until it goes down anew.
    if (phase == Phase::Began) {
        if (finger_) return;
        finger_ = id;
    } else if (finger_ != id) {
        return;
    } else if (phase == Phase::Ended) {
        finger_.reset();
    }
    int drawW = 0, drawH = 0;
    window->drawableSize(drawW, drawH);
    // SDL reports fingers as fractions of the window, so the drawable size is the only factor: 0.5
    // on 1600 pixels is 800.
    input_.touchPixel(phase, {x * drawW, y * drawH});
}

}  // namespace host
