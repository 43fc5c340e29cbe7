// Plays one level from its entry (see Player), on a headless engine of its own.
#pragma once

#include "menus/MenuScreens.hpp"
#include "support/Player.hpp"

#include <cstdlib>
#include <memory>
#include <string>

namespace testing_support {

class LevelHarness : public Player {
public:
    using SceneFactory = std::unique_ptr<eng::Scene> (*)();

    // Makes the scene once the engine exists and runs it from its first frame, with the random
    // source in a fixed state (the one the recordings were made with), whatever this process
    // drew before.
    explicit LevelHarness(SceneFactory makeScene) {
        static unsigned short fixedState[3] = {0x330E, 0xABCD, 0x1234};
        seed48(fixedState);
        engine_.engine().director().replaceScene(makeScene());
        engine_.frame();
    }

    menus_test::MenuEngine& engine() { return engine_; }
    eng::Scene* scene() override { return engine_.runningScene(); }
    std::int64_t frameNumber() const override { return engine_.frameNumber(); }
    void frame() override { engine_.frame(); }

protected:
    void queueTouch(Phase phase, eng::Vec2 point) override { engine_.touch(phase, point); }
    std::string dataFolder() const override { return engine_.data().str(); }

private:
    menus_test::MenuEngine engine_;
};

}  // namespace testing_support
