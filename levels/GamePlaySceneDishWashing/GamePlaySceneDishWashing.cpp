#include "levels/GamePlaySceneDishWashing/GamePlaySceneDishWashing.hpp"

GamePlaySceneDishWashing::GamePlaySceneDishWashing() : PlaceholderLevel("GamePlaySceneDishWashing") {}

std::unique_ptr<eng::Scene> GamePlaySceneDishWashing::createScene() { return sceneWithLevel<GamePlaySceneDishWashing>(); }
