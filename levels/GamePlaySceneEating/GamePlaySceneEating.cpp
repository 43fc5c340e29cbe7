#include "levels/GamePlaySceneEating/GamePlaySceneEating.hpp"

GamePlaySceneEating::GamePlaySceneEating()
    : PlaceholderLevel({.screenName = "GamePlaySceneEating",
          .handPointerPosition = 0,
          .homePosition = {40, 550},
          .soundPosition = {110, 550},
          .exitDialogZOrder = 30,
          .exitDialogGlobalZOrder = 10.0f,
          .interstitialOnEnter = true}) {}

std::unique_ptr<eng::Scene> GamePlaySceneEating::createScene() { return sceneWithLevel<GamePlaySceneEating>(); }

std::unique_ptr<GamePlaySceneEating> GamePlaySceneEating::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneEating>(world);
}
