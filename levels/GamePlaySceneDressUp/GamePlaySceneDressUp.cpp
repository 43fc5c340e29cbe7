#include "levels/GamePlaySceneDressUp/GamePlaySceneDressUp.hpp"

#include "levels/GamePlayScenePizza/GamePlayScenePizza.hpp"

GamePlaySceneDressUp::GamePlaySceneDressUp()
    : PlaceholderLevel({.screenName = "GamePlaySceneDressUp",
          .handPointerPosition = 3,
          .homePosition = {700, 55},
          .soundPosition = {770, 55},
          .nextPosition = eng::Vec2{910, 55},
          .nextLevel = &GamePlayScenePizza::createScene,
          .interstitialOnEnter = true}) {}

std::unique_ptr<eng::Scene> GamePlaySceneDressUp::createScene() { return sceneWithLevel<GamePlaySceneDressUp>(); }

std::unique_ptr<GamePlaySceneDressUp> GamePlaySceneDressUp::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneDressUp>(world);
}
