/*
 * Fills the route table with plain function pointers, so callers of routes need not include menus/
 * or promo/. The two helpers fit popups to that table: each stops if creation fails, otherwise the
 * layer takes ownership.
 */
#include "app/GameRoutes.hpp"

#include "core/LevelList.hpp"
#include "core/Routes.hpp"
#include "engine/scene/Scene.hpp"
#include "levels/LevelList.hpp"
#include "menus/GamePlaySceneSelection.hpp"
#include "menus/GamePlaySceneSnapShot.hpp"
#include "menus/LevelUp.hpp"
#include "promo/exitMenu.hpp"

namespace {

constexpr int kPopupZOrder = 20;

void openLevelComplete(eng::Layer& level, int levelNumber) {
    if (auto popup = LevelUp::createLevelUp(nullptr, &level, levelNumber))
        level.add(std::move(popup), kPopupZOrder)->showLevel();
}

// The returned pointer is borrowed from the layer; a global z-order of 0 still counts as given.
eng::Node* addExitDialog(eng::Layer& layer, int zOrder, std::optional<float> globalZOrder) {
    auto dialog = exitMenu::createExitMenu(nullptr, &layer);
    if (!dialog) return nullptr;
    if (globalZOrder) dialog->setGlobalZOrder(*globalZOrder);
    return layer.add(std::move(dialog), zOrder);
}

}  // namespace

void installGameRoutes() {
    levelList::install(gameLevels());
    routes::install({.levelSelection = &GamePlaySceneSelection::createScene,
                     .snapshot = &GamePlaySceneSnapShot::createScene,
                     .levelComplete = &openLevelComplete,
                     .exitDialog = &addExitDialog});
}
