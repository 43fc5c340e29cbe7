#include "levels/GamePlaySceneCupCakeMaking/GamePlaySceneCupCakeMaking.hpp"

GamePlaySceneCupCakeMaking::GamePlaySceneCupCakeMaking()
    : PlaceholderLevel({.screenName = "GamePlaySceneCupCakeMaking",
          .levelNumber = 6,
          .handPointerPosition = 6,
          .interstitial = LevelPlan::Interstitial::InLoadButton,
          .home = {{900, 550}, 1},
          .soundButton = {900, 480},
          .next = LevelPlan::Spot{{900, 410}, 1},
          .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
          .exitDialog = LevelPlan::ExitDialog{100, std::nullopt}}) {}

std::unique_ptr<eng::Scene> GamePlaySceneCupCakeMaking::createScene() {
    return sceneWithLevel<GamePlaySceneCupCakeMaking>();
}

std::unique_ptr<GamePlaySceneCupCakeMaking> GamePlaySceneCupCakeMaking::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneCupCakeMaking>(world);
}
