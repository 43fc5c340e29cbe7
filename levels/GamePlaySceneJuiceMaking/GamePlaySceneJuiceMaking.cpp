#include "levels/GamePlaySceneJuiceMaking/GamePlaySceneJuiceMaking.hpp"

GamePlaySceneJuiceMaking::GamePlaySceneJuiceMaking() : PlaceholderLevel("GamePlaySceneJuiceMaking") {}

std::unique_ptr<eng::Scene> GamePlaySceneJuiceMaking::createScene() { return sceneWithLevel<GamePlaySceneJuiceMaking>(); }
