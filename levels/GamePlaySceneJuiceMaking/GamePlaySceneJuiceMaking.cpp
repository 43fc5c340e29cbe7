#include "levels/GamePlaySceneJuiceMaking/GamePlaySceneJuiceMaking.hpp"

GamePlaySceneJuiceMaking::GamePlaySceneJuiceMaking()
    : PlaceholderLevel({.screenName = "GamePlaySceneJuiceMaking",
          .levelNumber = 7,
          .handPointerPosition = 7,
          .interstitial = LevelPlan::Interstitial::InLoadButton,
          .home = {{900, 550}, 1},
          .soundButton = {900, 480},
          .next = LevelPlan::Spot{{900, 410}, 1},
          .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
          .exitDialog = LevelPlan::ExitDialog{100, std::nullopt}}) {}

std::unique_ptr<eng::Scene> GamePlaySceneJuiceMaking::createScene() {
    return sceneWithLevel<GamePlaySceneJuiceMaking>();
}

std::unique_ptr<GamePlaySceneJuiceMaking> GamePlaySceneJuiceMaking::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneJuiceMaking>(world);
}
