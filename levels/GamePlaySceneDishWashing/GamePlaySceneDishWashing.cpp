#include "levels/GamePlaySceneDishWashing/GamePlaySceneDishWashing.hpp"

#include "levels/GamePlaySceneEating/GamePlaySceneEating.hpp"

GamePlaySceneDishWashing::GamePlaySceneDishWashing()
    : PlaceholderLevel({.screenName = "GamePlaySceneDishWashing",
          .handPointerPosition = 9,
          .homePosition = {780, 550},
          .soundPosition = {850, 550},
          .nextPosition = eng::Vec2{920, 550},
          .nextLevel = &GamePlaySceneEating::createScene,
          .exitDialogZOrder = 100}) {}

std::unique_ptr<eng::Scene> GamePlaySceneDishWashing::createScene() {
    return sceneWithLevel<GamePlaySceneDishWashing>();
}

std::unique_ptr<GamePlaySceneDishWashing> GamePlaySceneDishWashing::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneDishWashing>(world);
}
