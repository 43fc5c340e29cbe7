#include "levels/GamePlayScenePizza/GamePlayScenePizza.hpp"

#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"

GamePlayScenePizza::GamePlayScenePizza()
    : PlaceholderLevel({.screenName = "GamePlayScenePizza",
          .handPointerPosition = 4,
          .homePosition = {55, 550},
          .soundPosition = {55, 480},
          .nextPosition = eng::Vec2{55, 410},
          .nextLevel = &GamePlaySceneNuggets::createScene,
          .exitDialogZOrder = 30,
          .exitDialogGlobalZOrder = 10.0f,
          .interstitialOnEnter = true}) {}

std::unique_ptr<eng::Scene> GamePlayScenePizza::createScene() { return sceneWithLevel<GamePlayScenePizza>(); }

std::unique_ptr<GamePlayScenePizza> GamePlayScenePizza::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlayScenePizza>(world);
}
