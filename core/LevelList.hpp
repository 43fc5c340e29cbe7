// The game's levels in play order, as the application lists them at start-up (levels/LevelList):
// the routes, the selection map and the popup read them here, so that nothing below the levels
// names one.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/scene/Scene.hpp"

#include <memory>
#include <string_view>
#include <vector>

struct LevelEntry {
    int number = 0;               // 1 for the first level, one more for each after it
    const char* screenName = "";  // the level's class, as the trace names its screen
    eng::Vec2 mapSpot{};          // where the map's indicator stands while this level is the next to play
    std::unique_ptr<eng::Scene> (*createScene)() = nullptr;
};

namespace levelList {

void install(std::vector<LevelEntry> levels);
const std::vector<LevelEntry>& all();
int count();
// The level of that number, or null.
const LevelEntry* level(int number);
// The number of the level whose screen has that name; 0 for none.
int numberOf(std::string_view screenName);
bool isLast(int number);

}  // namespace levelList
