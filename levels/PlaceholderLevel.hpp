// A level that is not built yet: an empty screen of the family in a scene with a physics
// world, so that the menus and the popup can already go to it.
#pragma once

#include "core/ScreenFactory.hpp"
#include "core/loadAd.hpp"

class PlaceholderLevel : public loadAd {
protected:
    explicit PlaceholderLevel(const char* screenName) { setScreenName(screenName); }

    template <class Level>
    static std::unique_ptr<eng::Scene> sceneWithLevel() {
        auto scene = eng::Scene::createWithPhysics();
        if (auto level = createScreen<Level>()) scene->addChild(std::move(level));
        return scene;
    }
};
