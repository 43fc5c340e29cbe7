// The library's start entry, under the contract of SDL2's Android activity: it calls this on a
// thread of its own with the activity's arguments, and the game runs until it returns. The
// desktop program calls it from main. The arguments are the runner's options.
#pragma once

extern "C" int SDL_main(int argc, char* argv[]);
