// The game's application object, driven by the host through these lifecycle calls.
#pragma once

#include <memory>

namespace eng {

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class Application {
public:
    virtual ~Application() = default;

    // Asked before the view exists.
    virtual GLContextAttrs glContextAttrs() const { return {}; }
    // The launch; returns true when the game is running.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace eng

namespace eng {

// Defined by the game: its native start entry's application object.
std::unique_ptr<Application> createApplication();

}  // namespace eng
