// What the menu scenarios share: a headless engine on the game's assets and search paths, and
// touches aimed at design points or at nodes.
#pragma once

#include "app/GameRoutes.hpp"
#include "engine/input/EventListener.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "support/TestEngine.hpp"

namespace menus_test {

class MenuEngine : public testing_support::TestEngine {
public:
    MenuEngine() : TestEngine(PANTRY_SOURCE_DIR "/assets") {
        for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
            engine().files().addSearchPath(path);
        installGameRoutes();
        // What the policy scene leaves at launch.
        engine().store().setBool("soundState", true);
        engine().store().setBool("effectState", true);
    }

    eng::KeyValueStore& store() { return engine().store(); }
    eng::Scene* runningScene() { return engine().director().getRunningScene(); }

    // A touch at a design point (origin bottom left), dispatched in the next frame.
    void touch(eng::Engine::TouchPhase phase, eng::Vec2 point) {
        engine().queueTouch(phase, 0, {point.x, 640.0f - point.y});
    }
    // Down in the next frame, up in the one after.
    void tap(eng::Vec2 point) {
        touch(eng::Engine::TouchPhase::Began, point);
        frame();
        touch(eng::Engine::TouchPhase::Ended, point);
        frame();
    }

    // A back-key listener of no screen, so that only removing every input listener silences it;
    // hear() tells whether it is still listening.
    void addWitness() {
        auto listener = eng::KeyboardListener::create();
        listener->onKeyReleased = [this](eng::KeyCode) { ++witnessHeard_; };
        engine().events().addListenerWithFixedPriority(std::move(listener), 1);
    }
    bool witnessHears() {
        const int before = witnessHeard_;
        engine().queueBackKey();
        frame();
        return witnessHeard_ > before;
    }

    // The middle of the node's bounding box, in world space.
    static eng::Vec2 centreOf(const eng::Node& node) {
        const eng::Rect box = node.getBoundingBox();
        const eng::Vec2 middle{box.midX(), box.midY()};
        return node.getParent() ? node.getParent()->convertToWorldSpace(middle) : middle;
    }

private:
    int witnessHeard_ = 0;
};

}  // namespace menus_test
