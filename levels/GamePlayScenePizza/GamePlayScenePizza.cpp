#include "levels/GamePlayScenePizza/GamePlayScenePizza.hpp"

GamePlayScenePizza::GamePlayScenePizza() : PlaceholderLevel("GamePlayScenePizza") {}

std::unique_ptr<eng::Scene> GamePlayScenePizza::createScene() { return sceneWithLevel<GamePlayScenePizza>(); }
