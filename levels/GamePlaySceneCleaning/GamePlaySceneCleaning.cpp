#include "levels/GamePlaySceneCleaning/GamePlaySceneCleaning.hpp"

GamePlaySceneCleaning::GamePlaySceneCleaning() : PlaceholderLevel("GamePlaySceneCleaning") {}

std::unique_ptr<eng::Scene> GamePlaySceneCleaning::createScene() { return sceneWithLevel<GamePlaySceneCleaning>(); }
