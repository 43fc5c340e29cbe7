/*
 * Builds the table that ties each level's number and name to the function that creates its scene.
 * Reaching a level through this table needs only its entry, so the caller does not have to know
 * the level classes.
 */
#include "levels/LevelList.hpp"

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

// The numbers run from 1 to 10 in list order. The last field is the address of createScene and not
// a call, so building the list creates no scene. For shopping and pizza the name is the same
// string as the screenName in the level's plan. The vector is built anew on each call and belongs
// to the caller.
std::vector<LevelEntry> gameLevels() {
    return {
        {1, "GamePlayScene1", {568.9f, 98.0f}, &GamePlayScene1::createScene},
        {2, "GamePlaySceneShopping", {231.13f, 44.0f}, &GamePlaySceneShopping::createScene},
        {3, "GamePlaySceneDressUp", {41.91f, 157.0f}, &GamePlaySceneDressUp::createScene},
        {4, "GamePlayScenePizza", {186.3f, 273.0f}, &GamePlayScenePizza::createScene},
        {5, "GamePlaySceneNuggets", {359.05f, 315.0f}, &GamePlaySceneNuggets::createScene},
        {6, "GamePlaySceneCupCakeMaking", {137.31f, 441.0f}, &GamePlaySceneCupCakeMaking::createScene},
        {7, "GamePlaySceneJuiceMaking", {457.03f, 567.0f}, &GamePlaySceneJuiceMaking::createScene},
        {8, "GamePlaySceneCleaning", {652.99f, 438.0f}, &GamePlaySceneCleaning::createScene},
        {9, "GamePlaySceneDishWashing", {818.01f, 374.0f}, &GamePlaySceneDishWashing::createScene},
        {10, "GamePlaySceneEating", {787.07f, 183.72f}, &GamePlaySceneEating::createScene},
    };
}
