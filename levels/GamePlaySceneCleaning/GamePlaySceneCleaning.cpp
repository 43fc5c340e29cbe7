#include "levels/GamePlaySceneCleaning/GamePlaySceneCleaning.hpp"

#include "levels/GamePlaySceneDishWashing/GamePlaySceneDishWashing.hpp"

GamePlaySceneCleaning::GamePlaySceneCleaning()
    : PlaceholderLevel({.screenName = "GamePlaySceneCleaning",
          .handPointerPosition = 8,
          .homePosition = {250, 550},
          .soundPosition = {320, 550},
          .nextPosition = eng::Vec2{390, 550},
          .nextLevel = &GamePlaySceneDishWashing::createScene,
          .exitDialogZOrder = 30,
          .exitDialogGlobalZOrder = 10.0f,
          .interstitialOnEnter = true}) {}

std::unique_ptr<eng::Scene> GamePlaySceneCleaning::createScene() { return sceneWithLevel<GamePlaySceneCleaning>(); }

std::unique_ptr<GamePlaySceneCleaning> GamePlaySceneCleaning::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneCleaning>(world);
}
