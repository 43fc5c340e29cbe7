// The scene of a level by its number, as the level selection and the level-complete popup open it.
#pragma once

#include "engine/scene/Scene.hpp"

#include <memory>

// A new scene of level 1 to 10; null for any other number.
std::unique_ptr<eng::Scene> createLevelScene(int levelNumber);
