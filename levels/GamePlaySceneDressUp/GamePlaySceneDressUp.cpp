#include "levels/GamePlaySceneDressUp/GamePlaySceneDressUp.hpp"

GamePlaySceneDressUp::GamePlaySceneDressUp() : PlaceholderLevel("GamePlaySceneDressUp") {}

std::unique_ptr<eng::Scene> GamePlaySceneDressUp::createScene() { return sceneWithLevel<GamePlaySceneDressUp>(); }
