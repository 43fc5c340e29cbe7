#include "levels/GamePlaySceneDishWashing/GamePlaySceneDishWashing.hpp"

GamePlaySceneDishWashing::GamePlaySceneDishWashing()
    : PlaceholderLevel({.screenName = "GamePlaySceneDishWashing",
          .levelNumber = 9,
          .handPointerPosition = 9,
          .interstitial = LevelPlan::Interstitial::InLoadButton,
          .home = {{780, 550}, 1},
          .soundButton = {850, 550},
          .next = LevelPlan::Spot{{920, 550}, 1},
          .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
          .exitDialog = LevelPlan::ExitDialog{100, std::nullopt}}) {}

std::unique_ptr<eng::Scene> GamePlaySceneDishWashing::createScene() {
    return sceneWithLevel<GamePlaySceneDishWashing>();
}

std::unique_ptr<GamePlaySceneDishWashing> GamePlaySceneDishWashing::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneDishWashing>(world);
}
