#include "levels/GamePlayScene1/GamePlayScene1.hpp"

#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"

GamePlayScene1::GamePlayScene1()
    : PlaceholderLevel({.screenName = "GamePlayScene1",
          .handPointerPosition = 1,
          .homePosition = {770, 550},
          .soundPosition = {840, 550},
          .nextPosition = eng::Vec2{910, 550},
          .nextLevel = &GamePlaySceneShopping::createScene,
          .exitDialogZOrder = 30,
          .exitDialogGlobalZOrder = 10.0f}) {}

std::unique_ptr<eng::Scene> GamePlayScene1::createScene() { return sceneWithLevel<GamePlayScene1>(); }

std::unique_ptr<GamePlayScene1> GamePlayScene1::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlayScene1>(world);
}
