/*
 * Gives kitchen levels a common layout, the looping wall and girls, and a machine worked by four
 * taps in a fixed order. setMachine() has to come before machineSteps(), which copies the item
 * nodes into the step table. Each tap takes the busy lock in beginStep(); the chains of the first
 * three then arm the next item and release the lock, while the last tap hands over to a chain
 * supplied by the caller.
 */
#include "core/KitchenLevel.hpp"

#include "engine/editor/Timeline.hpp"

#include <string>

using eng::Node;
using eng::Timeline;

LevelPlan KitchenLevel::kitchenPlan(const char* screenName, const char* sceneFile) {
    return {.screenName = screenName,
            .interstitial = LevelPlan::Interstitial::InLoadButton,
            .sceneFiles = {{sceneFile, 0}},
            .home = {{900, 550}, 1},
            .soundButton = {900, 480},
            .next = LevelPlan::Spot{{900, 410}, 1},
            .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
            .photoFrame = {{480, 320}, 20},
            .explosion = LevelPlan::Particles{"particles/endScene.plist", 5},
            .touchSparkle = LevelPlan::Particles{"particles/moveParticle.plist", 6},
            .trailStopsWhileCarrying = false,
            .handPointer = std::nullopt,
            .exitDialog = LevelPlan::ExitDialog{100, std::nullopt}};
}

Timeline* KitchenLevel::attachPaused(Node* node, const std::string& file) {
    Timeline* timeline = attachTimeline(node, file.c_str());
    nodes::pauseAt(timeline, 0);
    return timeline;
}

void KitchenLevel::lookUpWallAndGirls(Node* mainRoot, const std::string& backFile, const std::string& girlFile) {
    backBg = mainRoot->getChildByName("BackBg");
    backTimeline = attachPaused(backBg, backFile);
    nodes::play(backTimeline, "BackAni", true);
    for (int n = 0; n < 2; ++n) {
        const std::string number = std::to_string(n + 1);
        // Node and file names count from 1 while the arrays count from 0: girls[0] is "Girl1" and
        // its file is girlFile + "1.csb", so girlFile comes without number or extension.
        girls[n] = mainRoot->getChildByName("Girl" + number);
        girlTimelines[n] = attachPaused(girls[n], girlFile + number + ".csb");
        nodes::play(girlTimelines[n], "Breathing", true);
    }
}

GamePlayLevel::Part KitchenLevel::girlsMainLoop() {
    return eng::sequence(loop(girlTimelines[0], "MainAni"), loop(girlTimelines[1], "MainAni"));
}

void KitchenLevel::setMachine(Timeline* timeline, const std::array<Node*, 4>& items) {
    machineTimeline_ = timeline;
    machineItems_ = items;
}

void KitchenLevel::beginStep(const std::string& animation) {
    // Touches are refused from here on, home and next included, so every chain begun after this
    // must reach unlock().
    busy = true;
    if (machineTimeline_) machineTimeline_->pause();
    nodes::play(machineTimeline_, animation);
}

GamePlayLevel::Part KitchenLevel::unlock() {
    return call([this] { busy = false; });
}

std::vector<TapStep> KitchenLevel::machineSteps(std::function<void()> machineChain) {
    return {
        {&itemEnabled[0], machineItems_[0],
         [this] {
             beginStep("itemDrop0");
             // The next item is armed 1 + 2.5 + 1 + 2 = 6.5 seconds after the tap, and before
             // unlock(), so its flag is already up when touches count again.
             runChain(wait(1.0f), sound("sounds/put-fruits1.mp3"), wait(2.5f), machine("milkcoming"), wait(1.0f),
                      burst(explosion), wait(2.0f), sound("sounds/add-milkstr.mp3"),
                      arm(itemEnabled[1], machineTimeline_, "itemAni1"), unlock());
         },
         nullptr},
        {&itemEnabled[1], machineItems_[1], [this] { pour(1); }, nullptr},
        {&itemEnabled[2], machineItems_[2], [this] { pour(2); }, nullptr},
        {&itemEnabled[3], machineItems_[3],
         [this, machineChain = std::move(machineChain)] {
             beginStep("JuicerRun");
             // The lock is still held here, so the supplied chain has to release it.
             machineChain();
         },
         nullptr},
    };
}

// The milk and the sugar share one chain; what it pours and how it ends depend on pourItem
// when each callback runs.
void KitchenLevel::pour(int item) {
    beginStep("itemDrop" + std::to_string(item));
    pourItem = item;
    // The pouring sound loops from 0.5 to 4 seconds, and pourEnded() follows at 5.5. The busy lock
    // keeps another tap from changing pourItem in between.
    runChain(wait(0.5f), call([this] {
                 playEffect(pourItem == 2 ? "sounds/sugerpouring.mp3" : "sounds/milkpouring.mp3", true);
             }),
             wait(3.5f), stopSounds(), wait(1.5f), call([this] { pourEnded(); }));
}

void KitchenLevel::pourEnded() {
    if (pourItem == 2) {
        // This second chain runs under the lock pour() took; the last item opens 4 seconds into
        // it.
        runChain(burst(explosion), wait(2.0f), machine("Removeitem"), wait(2.0f),
                 arm(itemEnabled[3], machineTimeline_, "itemAni3"), unlock());
        return;
    }
    runChain(sound("sounds/2spoonsugerstar.mp3"), arm(itemEnabled[2], machineTimeline_, "itemAni2"), unlock());
}

void KitchenLevel::decorationDone(Timeline* mainTimeline) {
    busy = true;
    nodes::play(mainTimeline, "Removedecogrid");
    // The lock is released just before the level-complete popup opens, 3.5 seconds after the grid
    // starts to leave.
    runChain(wait(1.5f), burst(explosion), wait(2.0f), unlock(), complete());
}
