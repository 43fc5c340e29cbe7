// The native start entry: the Java activity and both hosts start the game here.
#include "app/AppDelegate.hpp"
#include "engine/base/Log.hpp"

std::unique_ptr<eng::Application> eng::createApplication() {
    eng::log("main", "createApplication: the native start entry creates the application");
    return std::make_unique<AppDelegate>();
}
