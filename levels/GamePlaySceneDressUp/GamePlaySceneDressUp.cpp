#include "levels/GamePlaySceneDressUp/GamePlaySceneDressUp.hpp"

GamePlaySceneDressUp::GamePlaySceneDressUp()
    : PlaceholderLevel({.screenName = "GamePlaySceneDressUp",
          .levelNumber = 3,
          .handPointerPosition = 3,
          .interstitial = LevelPlan::Interstitial::OnEntry,
          .home = {{700, 55}, 1},
          .soundButton = {770, 55},
          .next = LevelPlan::Spot{{910, 55}, 1},
          .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
          .exitDialog = std::nullopt}) {}

std::unique_ptr<eng::Scene> GamePlaySceneDressUp::createScene() { return sceneWithLevel<GamePlaySceneDressUp>(); }

std::unique_ptr<GamePlaySceneDressUp> GamePlaySceneDressUp::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneDressUp>(world);
}
