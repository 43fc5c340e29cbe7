#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"

GamePlaySceneShopping::GamePlaySceneShopping()
    : PlaceholderLevel({.screenName = "GamePlaySceneShopping",
          .levelNumber = 2,
          .handPointerPosition = 2,
          .interstitial = LevelPlan::Interstitial::InLoadButton,
          .home = {{900, 550}, 1},
          .soundButton = {900, 480},
          .next = LevelPlan::Spot{{900, 410}, 1},
          .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
          .exitDialog = LevelPlan::ExitDialog{100, std::nullopt}}) {}

std::unique_ptr<eng::Scene> GamePlaySceneShopping::createScene() { return sceneWithLevel<GamePlaySceneShopping>(); }

std::unique_ptr<GamePlaySceneShopping> GamePlaySceneShopping::create(eng::PhysicsWorld* world) {
    return createLevel<GamePlaySceneShopping>(world);
}
