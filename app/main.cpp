// Called by the start entry (host/StartEntry.hpp): the "main" line, then the one application object.
#include "app/AppDelegate.hpp"
#include "engine/base/Log.hpp"

std::unique_ptr<eng::Application> eng::createApplication() {
    eng::log("main", "createApplication: the native start entry creates the application");
    return std::make_unique<AppDelegate>();
}
