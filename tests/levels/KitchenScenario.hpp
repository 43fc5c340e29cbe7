// What the scenarios of the two kitchens with a machine (levels 6 and 7) share: trace pieces, the
// steps of the fruit, the milk and the sugar, and the level under the harness.
#pragma once

#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"
#include "menus/MenuScreens.hpp"
#include "support/LevelHarness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kitchen_test {

inline const char* kStop = R"("ev":"effects-stop")";
inline const char* kPositionWrite = R"("key":"HandPointerPosition")";
inline const char* kPopup = R"("node":"levelUpMenu","name":"ToyRewardGiven")";

inline std::string anim(const std::string& node, const std::string& name, bool loop) {
    return R"("ev":"anim","node":")" + node + R"(","name":")" + name + R"(","loop":)" + (loop ? "true" : "false");
}
inline std::string sound(const std::string& path) { return R"("path":")" + path + R"(")"; }
inline std::string looped(const std::string& path) { return sound(path) + R"(,"loop":true)"; }
// One of the random voices of a folder.
inline std::string oneOf(const std::string& folder) { return R"("path":")" + folder; }

// Frames of the 30 a second that a wait of so many seconds takes, give or take the one it ends in.
inline void expectSeconds(std::int64_t frames, float seconds, const char* what) {
    EXPECT_NEAR(static_cast<double>(frames), seconds * 30.0, 1.01) << what;
}

struct MachineStep {
    const char* item;
    const char* pulse;  // looped while the item waits for its tap
    const char* start;  // what the tap plays on the machine
    std::vector<std::string> chain;  // what follows, in this order; the last arms the next step
    float secondsToLast;
};

// The fruit, the milk and the sugar, the same in both kitchens; node is the machine's.
inline std::vector<MachineStep> ingredientSteps(const std::string& node) {
    return {
        {"item0", "itemAni0", "itemDrop0",
         {sound("sounds/put-fruits1.mp3"), anim(node, "milkcoming", false), sound("sounds/add-milkstr.mp3"),
          anim(node, "itemAni1", true)},
         6.5f},
        {"item1", "itemAni1", "itemDrop1",
         {looped("sounds/milkpouring.mp3"), kStop, sound("sounds/2spoonsugerstar.mp3"), anim(node, "itemAni2", true)},
         5.5f},
        // Four seconds longer than the milk: a burst, the used things taken away, then the machine.
        {"item2", "itemAni2", "itemDrop2",
         {looped("sounds/sugerpouring.mp3"), kStop, anim(node, "Removeitem", false), anim(node, "itemAni3", true)},
         9.5f},
    };
}

// A kitchen level from its entry on, watched through the harness's trace.
template <class Level>
class KitchenScenario : public ::testing::Test {
protected:
    // Runs frames until a line with every piece is traced (now or before); false when it never comes.
    bool runUntil(std::initializer_list<std::string> pieces, int maxFrames = 900) {
        return !trace.matching(pieces).empty() || play.waitFor(pieces, maxFrames);
    }
    std::int64_t frameOf(const std::string& piece) const {
        const std::vector<std::int64_t> frames = trace.framesOf({piece});
        return frames.empty() ? -1 : frames.front();
    }
    std::size_t count(const std::string& piece) const { return trace.matching({piece}).size(); }
    // Each piece on a later line than the one before it.
    bool inOrder(const std::vector<std::string>& pieces) const {
        auto line = trace.lines().begin();
        for (const std::string& piece : pieces) {
            line = std::find_if(line, trace.lines().end(),
                                [&](const std::string& l) { return l.find(piece) != std::string::npos; });
            if (line == trace.lines().end()) return false;
            ++line;
        }
        return true;
    }
    // The step's tap once its pulse plays; its chain in order, its last piece after its waits.
    void playStep(const std::string& node, const MachineStep& step, const std::string& root) {
        SCOPED_TRACE(step.item);
        ASSERT_TRUE(runUntil({anim(node, step.pulse, true)}));
        trace.clear();
        play.tap(root + "/" + step.item);
        const std::int64_t tapped = frameOf(anim(node, step.start, false));
        ASSERT_GE(tapped, 0);
        ASSERT_TRUE(runUntil({step.chain.back()}, 1200));
        std::vector<std::string> order{anim(node, step.start, false)};
        order.insert(order.end(), step.chain.begin(), step.chain.end());
        EXPECT_TRUE(inOrder(order));
        expectSeconds(frameOf(step.chain.back()) - tapped, step.secondsToLast, "the chain's waits");
    }
    // A category opened and one of its items tapped, landed a while later.
    void decorate(int category, int column) {
        play.tap("debtn" + std::to_string(category));
        play.seconds(0.6f);
        play.tap("grid/item" + std::to_string(category) + std::to_string(column));
        play.seconds(1.0f);
    }
    static std::string textureOf(const eng::Node* node) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->path() : "";
    }

    testing_support::LevelHarness play{&Level::createScene};
    menus_test::MenuEngine& test = play.engine();
    testing_support::TraceRecorder& trace = play.trace();
    Level* level = play.template level<Level>();
};

}  // namespace kitchen_test
