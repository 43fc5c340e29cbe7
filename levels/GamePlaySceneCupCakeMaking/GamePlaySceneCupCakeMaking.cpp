#include "levels/GamePlaySceneCupCakeMaking/GamePlaySceneCupCakeMaking.hpp"

#include "levels/GamePlaySceneJuiceMaking/GamePlaySceneJuiceMaking.hpp"

GamePlaySceneCupCakeMaking::GamePlaySceneCupCakeMaking()
    : PlaceholderLevel({.screenName = "GamePlaySceneCupCakeMaking",
          .handPointerPosition = 6,
          .homePosition = {900, 550},
          .soundPosition = {900, 480},
          .nextPosition = eng::Vec2{900, 410},
          .nextLevel = &GamePlaySceneJuiceMaking::createScene,
          .exitDialogZOrder = 100}) {}

std::unique_ptr<eng::Scene> GamePlaySceneCupCakeMaking::createScene() {
    return sceneWithLevel<GamePlaySceneCupCakeMaking>();
}

std::unique_ptr<GamePlaySceneCupCakeMaking> GamePlaySceneCupCakeMaking::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneCupCakeMaking>(world);
}
