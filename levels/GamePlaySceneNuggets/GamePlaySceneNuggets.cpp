#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"

#include "levels/GamePlaySceneCupCakeMaking/GamePlaySceneCupCakeMaking.hpp"

GamePlaySceneNuggets::GamePlaySceneNuggets()
    : PlaceholderLevel({.screenName = "GamePlaySceneNuggets",
          .handPointerPosition = 5,
          .homePosition = {55, 550},
          .soundPosition = {125, 550},
          .nextPosition = eng::Vec2{195, 550},
          .nextLevel = &GamePlaySceneCupCakeMaking::createScene,
          .exitDialogZOrder = 30,
          .exitDialogGlobalZOrder = 10.0f,
          .interstitialOnEnter = true}) {}

std::unique_ptr<eng::Scene> GamePlaySceneNuggets::createScene() { return sceneWithLevel<GamePlaySceneNuggets>(); }

std::unique_ptr<GamePlaySceneNuggets> GamePlaySceneNuggets::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneNuggets>(world);
}
