#include "menus/GamePlaySceneSelection.hpp"

#include "core/ScreenFactory.hpp"

GamePlaySceneSelection::GamePlaySceneSelection() { setScreenName("GamePlaySceneSelection"); }

std::unique_ptr<eng::Scene> GamePlaySceneSelection::createScene() {
    return sceneWith(createScreen<GamePlaySceneSelection>());
}
