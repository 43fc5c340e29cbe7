#include "levels/GamePlayScene1/GamePlayScene1.hpp"

GamePlayScene1::GamePlayScene1() : PlaceholderLevel("GamePlayScene1") {}

std::unique_ptr<eng::Scene> GamePlayScene1::createScene() { return sceneWithLevel<GamePlayScene1>(); }
