#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"

GamePlaySceneShopping::GamePlaySceneShopping() : PlaceholderLevel("GamePlaySceneShopping") {}

std::unique_ptr<eng::Scene> GamePlaySceneShopping::createScene() { return sceneWithLevel<GamePlaySceneShopping>(); }
