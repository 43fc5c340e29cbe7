// What the two kitchens with a machine share: the fruit, the milk and two spoons of sugar tapped
// into the machine one after the other, each chain under the busy lock, before the machine's own
// tap, whose chain each kitchen tells itself; and the end of their decoration.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <array>
#include <functional>
#include <vector>

class KitchenLevel : public GamePlayLevel {
public:
    // Machine item i may be tapped (the fruit, the milk, the sugar, the machine); at most one at
    // a time, none while a chain runs.
    std::array<bool, 4> itemEnabled{};
    // Which pour is running: 1 the milk, 2 the sugar.
    int pourItem = 0;

    // Owned by the scene graph; timelines by their nodes.
    eng::Node* backBg = nullptr;
    eng::Timeline* backTimeline = nullptr;
    std::array<eng::Node*, 2> girls{};
    std::array<eng::Timeline*, 2> girlTimelines{};

protected:
    using GamePlayLevel::GamePlayLevel;
    // The plan both kitchens share: their buttons on the right, the burst and the finger's trail,
    // no hint hand, the exit dialog over all, the interstitial prepared with the buttons.
    static LevelPlan kitchenPlan(const char* screenName, const char* sceneFile);

    // "BackBg" and "Girl1", "Girl2" of the main scene file with their timelines, each paused at
    // frame 0 and then looping "BackAni" and "Breathing".
    void lookUpWallAndGirls(eng::Node* mainRoot, const std::string& backFile, const std::string& girlFile);
    // Both girls from now on: "MainAni", looped.
    Part girlsMainLoop();
    // A timeline of the file on the node, paused at frame 0 before anything plays.
    static eng::Timeline* attachPaused(eng::Node* node, const std::string& file);
    // The machine's timeline and its four items, as the level found them.
    void setMachine(eng::Timeline* timeline, const std::array<eng::Node*, 4>& items);
    // The rows of the fruit, the milk and the sugar, then the machine's, which runs its chain.
    std::vector<TapStep> machineSteps(std::function<void()> machineChain);
    // The tap's first moves: the lock, the machine's pulse stopped, the tapped item's animation.
    void beginStep(const std::string& animation);
    Part machine(const char* animation) { return play(machineTimeline_, animation); }
    Part unlock();
    // The decoration's done button: the lock, "Removedecogrid", a burst and the level's end.
    void decorationDone(eng::Timeline* mainTimeline);

private:
    void pour(int item);
    void pourEnded();

    eng::Timeline* machineTimeline_ = nullptr;  // owned by its node
    std::array<eng::Node*, 4> machineItems_{};
};
