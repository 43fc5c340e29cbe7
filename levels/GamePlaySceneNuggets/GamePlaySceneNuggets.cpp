#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"

GamePlaySceneNuggets::GamePlaySceneNuggets() : PlaceholderLevel("GamePlaySceneNuggets") {}

std::unique_ptr<eng::Scene> GamePlaySceneNuggets::createScene() { return sceneWithLevel<GamePlaySceneNuggets>(); }
