// The application object: configures the view and the asset search paths, runs the first
// scene, and stops or restarts the frame loop when the app leaves or comes back.
#pragma once

#include "engine/platform/Application.hpp"

#include <string>

class AppDelegate : public eng::Application {
public:
    // The first scene file the game reads, relative to the resource root: a root without it
    // is not the game's.
    static std::string firstSceneFile();

    // The objects that live for the whole run go with it, while the engine still exists.
    ~AppDelegate() override;
    eng::GLContextAttrs glContextAttrs() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
