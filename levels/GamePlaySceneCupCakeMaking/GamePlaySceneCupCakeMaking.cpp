#include "levels/GamePlaySceneCupCakeMaking/GamePlaySceneCupCakeMaking.hpp"

GamePlaySceneCupCakeMaking::GamePlaySceneCupCakeMaking() : PlaceholderLevel("GamePlaySceneCupCakeMaking") {}

std::unique_ptr<eng::Scene> GamePlaySceneCupCakeMaking::createScene() { return sceneWithLevel<GamePlaySceneCupCakeMaking>(); }
