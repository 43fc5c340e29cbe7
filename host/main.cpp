// pantry-parade: the desktop program over the game's library. Its start entry runs the game;
// the source tree's assets are the resource root unless --assets names another.
#include "host/StartEntry.hpp"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    // A later --assets wins over this one.
    std::string option = "--assets", assets = PANTRY_DEFAULT_ASSETS;
    std::vector<char*> arguments = {argv[0], option.data(), assets.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    return SDL_main(static_cast<int>(arguments.size()) - 1, arguments.data());
}
