#include "levels/GamePlaySceneEating/GamePlaySceneEating.hpp"

GamePlaySceneEating::GamePlaySceneEating() : PlaceholderLevel("GamePlaySceneEating") {}

std::unique_ptr<eng::Scene> GamePlaySceneEating::createScene() { return sceneWithLevel<GamePlaySceneEating>(); }
