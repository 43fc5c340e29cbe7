// The platform's events as SDL delivers them, the same for the desktop window and for SDL's
// Android activity: the mouse or the first finger as the game's one touch, the back key, the
// app leaving and coming back, and the end of the app.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/platform/Engine.hpp"

#include <cstdint>
#include <optional>

namespace host {

class SdlWindow;

class PlatformInput {
public:
    virtual ~PlatformInput() = default;
    // In the drawable's pixels, origin top left.
    virtual void touchPixel(eng::Engine::TouchPhase phase, eng::Vec2 pixel) = 0;
    virtual void backKey() = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual void quit() = 0;
};

class SdlEventPump {
public:
    explicit SdlEventPump(PlatformInput& input) : input_(input) {}

    // Hands every waiting event to the input. Without a window, touches have no place and are
    // dropped.
    void pump(const SdlWindow* window);

private:
    void mouse(eng::Engine::TouchPhase phase, int x, int y, const SdlWindow* window);
    void finger(eng::Engine::TouchPhase phase, std::int64_t id, float x, float y, const SdlWindow* window);

    PlatformInput& input_;
    bool mouseDown_ = false;
    std::optional<std::int64_t> finger_;  // the finger that is the touch while it is down
};

}  // namespace host
