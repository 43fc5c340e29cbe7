#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"

#include "levels/GamePlaySceneDressUp/GamePlaySceneDressUp.hpp"

GamePlaySceneShopping::GamePlaySceneShopping()
    : PlaceholderLevel({.screenName = "GamePlaySceneShopping",
          .handPointerPosition = 2,
          .homePosition = {900, 550},
          .soundPosition = {900, 480},
          .nextPosition = eng::Vec2{900, 410},
          .nextLevel = &GamePlaySceneDressUp::createScene,
          .exitDialogZOrder = 100}) {}

std::unique_ptr<eng::Scene> GamePlaySceneShopping::createScene() { return sceneWithLevel<GamePlaySceneShopping>(); }

std::unique_ptr<GamePlaySceneShopping> GamePlaySceneShopping::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneShopping>(world);
}
