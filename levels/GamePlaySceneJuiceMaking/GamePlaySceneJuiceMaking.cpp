#include "levels/GamePlaySceneJuiceMaking/GamePlaySceneJuiceMaking.hpp"

#include "levels/GamePlaySceneCleaning/GamePlaySceneCleaning.hpp"

GamePlaySceneJuiceMaking::GamePlaySceneJuiceMaking()
    : PlaceholderLevel({.screenName = "GamePlaySceneJuiceMaking",
          .handPointerPosition = 7,
          .homePosition = {900, 550},
          .soundPosition = {900, 480},
          .nextPosition = eng::Vec2{900, 410},
          .nextLevel = &GamePlaySceneCleaning::createScene,
          .exitDialogZOrder = 100}) {}

std::unique_ptr<eng::Scene> GamePlaySceneJuiceMaking::createScene() {
    return sceneWithLevel<GamePlaySceneJuiceMaking>();
}

std::unique_ptr<GamePlaySceneJuiceMaking> GamePlaySceneJuiceMaking::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneJuiceMaking>(world);
}
