/*
 * Maps a level number to the factory of its scene, so that callers need none of the level headers.
 */
#include "app/LevelScenes.hpp"

#include "levels/GamePlayScene1/GamePlayScene1.hpp"
#include "levels/GamePlaySceneCleaning/GamePlaySceneCleaning.hpp"
#include "levels/GamePlaySceneCupCakeMaking/GamePlaySceneCupCakeMaking.hpp"
#include "levels/GamePlaySceneDishWashing/GamePlaySceneDishWashing.hpp"
#include "levels/GamePlaySceneDressUp/GamePlaySceneDressUp.hpp"
#include "levels/GamePlaySceneEating/GamePlaySceneEating.hpp"
#include "levels/GamePlaySceneJuiceMaking/GamePlaySceneJuiceMaking.hpp"
#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"
#include "levels/GamePlayScenePizza/GamePlayScenePizza.hpp"
#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"

// The route table stores this function's address, so its signature must fit the level route. The
// same numbers select the file lists in sceneFilesOf in bench/level_setup_bench.cpp, so
// renumbering a level here means changing that list too.
std::unique_ptr<eng::Scene> createLevelScene(int levelNumber) {
    switch (levelNumber) {
    case 1: return GamePlayScene1::createScene();
    case 2: return GamePlaySceneShopping::createScene();
    case 3: return GamePlaySceneDressUp::createScene();
    case 4: return GamePlayScenePizza::createScene();
    case 5: return GamePlaySceneNuggets::createScene();
    case 6: return GamePlaySceneCupCakeMaking::createScene();
    case 7: return GamePlaySceneJuiceMaking::createScene();
    case 8: return GamePlaySceneCleaning::createScene();
    case 9: return GamePlaySceneDishWashing::createScene();
    case 10: return GamePlaySceneEating::createScene();
    // Numbers such as 0 or 11 end here, so a caller that counts upwards must check for null after
    // level 10.
    default: return nullptr;
    }
}
