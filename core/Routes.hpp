// The game's screens by name and number (the levels' from the level list), filled in once by the application at start-up, so that
// core/, the levels and the menus can go to a screen without including the floor it lives on.
#pragma once

#include "engine/scene/Scene.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace eng {
class Layer;
class Node;
}

namespace routes {

using SceneFactory = std::function<std::unique_ptr<eng::Scene>()>;
// Puts the level-complete popup for that level over the level and starts it.
using PopupOpener = std::function<void(eng::Layer& level, int levelNumber)>;
// Adds the exit dialog to a layer at that z-order (and global z-order, when given).
using ExitDialogOpener = std::function<eng::Node*(eng::Layer& layer, int zOrder, std::optional<float> globalZOrder)>;

struct Table {
    SceneFactory levelSelection;
    SceneFactory snapshot;
    PopupOpener levelComplete;
    ExitDialogOpener exitDialog;
};

void install(Table table);

// Each answers nothing (no scene, no dialog) while no table is installed.
std::unique_ptr<eng::Scene> levelSelection();
std::unique_ptr<eng::Scene> snapshot();
// A new scene of the level of that number in the level list; nothing for a number it lacks.
std::unique_ptr<eng::Scene> level(int levelNumber);
void openLevelComplete(eng::Layer& level, int levelNumber);
eng::Node* addExitDialog(eng::Layer& layer, int zOrder, std::optional<float> globalZOrder = std::nullopt);

}  // namespace routes
