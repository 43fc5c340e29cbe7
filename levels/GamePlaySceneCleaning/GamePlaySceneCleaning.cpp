#include "levels/GamePlaySceneCleaning/GamePlaySceneCleaning.hpp"

GamePlaySceneCleaning::GamePlaySceneCleaning()
    : PlaceholderLevel({.screenName = "GamePlaySceneCleaning",
          .levelNumber = 8,
          .handPointerPosition = 8,
          .interstitial = LevelPlan::Interstitial::OnEntry,
          .home = {{250, 550}, 1},
          .soundButton = {320, 550},
          .next = LevelPlan::Spot{{390, 550}, 1},
          .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
          .exitDialog = LevelPlan::ExitDialog{30, 10.0f}}) {}

std::unique_ptr<eng::Scene> GamePlaySceneCleaning::createScene() { return sceneWithLevel<GamePlaySceneCleaning>(); }

std::unique_ptr<GamePlaySceneCleaning> GamePlaySceneCleaning::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneCleaning>(world);
}
