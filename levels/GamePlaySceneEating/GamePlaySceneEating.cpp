#include "levels/GamePlaySceneEating/GamePlaySceneEating.hpp"

GamePlaySceneEating::GamePlaySceneEating()
    : PlaceholderLevel({.screenName = "GamePlaySceneEating",
          .levelNumber = 10,
          .handPointerPosition = 0,
          .interstitial = LevelPlan::Interstitial::OnEntry,
          .home = {{40, 550}, 1},
          .soundButton = {110, 550},
          .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
          .exitDialog = LevelPlan::ExitDialog{30, 10.0f}}) {}

std::unique_ptr<eng::Scene> GamePlaySceneEating::createScene() { return sceneWithLevel<GamePlaySceneEating>(); }

std::unique_ptr<GamePlaySceneEating> GamePlaySceneEating::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneEating>(world);
}
