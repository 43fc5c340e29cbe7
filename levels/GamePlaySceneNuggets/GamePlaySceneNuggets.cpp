#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"

GamePlaySceneNuggets::GamePlaySceneNuggets()
    : PlaceholderLevel({.screenName = "GamePlaySceneNuggets",
          .levelNumber = 5,
          .handPointerPosition = 5,
          .interstitial = LevelPlan::Interstitial::OnEntry,
          .home = {{55, 550}, 1},
          .soundButton = {125, 550},
          .next = LevelPlan::Spot{{195, 550}, 1},
          .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
          .exitDialog = LevelPlan::ExitDialog{30, 10.0f}}) {}

std::unique_ptr<eng::Scene> GamePlaySceneNuggets::createScene() { return sceneWithLevel<GamePlaySceneNuggets>(); }

std::unique_ptr<GamePlaySceneNuggets> GamePlaySceneNuggets::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneNuggets>(world);
}
