// Level 7, juice: two girls make a fruit juice. The knife cuts three fruits, one tap each; the
// fruit, the milk and the sugar go into the blender one tap after the other and it runs, pouring
// the juice into a glass; the child picks one of four glasses and confirms it, then decorates the
// glass with the decoration grid until the done button ends the level. Every chain holds the busy
// lock, which refuses every touch until its last callback.
#pragma once

#include "core/KitchenLevel.hpp"

#include <array>
#include <memory>
#include <optional>

class GamePlaySceneJuiceMaking : public KitchenLevel {
public:
    GamePlaySceneJuiceMaking();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneJuiceMaking> create(eng::PhysicsWorld* world);

    void onEnterTransitionDidFinish() override;

private:
    // Nodes are owned by the scene graph (the bar's by its root); timelines by their nodes.
    eng::Node* mainRoot = nullptr;
    eng::Timeline* mainTimeline = nullptr;
    eng::Node* cuttingRoot = nullptr;  // "cuttingBg", laid out in the scene's coordinates
    eng::Timeline* cuttingTimeline = nullptr;
    eng::Node* knife = nullptr;
    eng::Node* juicerRoot = nullptr;  // "juicerBg", laid out in the scene's coordinates
    eng::Timeline* juicerTimeline = nullptr;
    std::array<eng::Node*, 4> juicerItems{};  // fruit, milk, sugar, the blender
    // The glass on the counter and the one flying in when a glass is chosen, each with its juice
    // and its front.
    std::array<eng::Sprite*, 3> glassBack{};
    std::array<eng::Sprite*, 3> glassMove{};
    eng::Node* glassGrid = nullptr;
    std::array<eng::Node*, 4> glassButtons{};
    eng::Node* glassDoneButton = nullptr;

    bool knifeReady = false;
    int cutCount = 0;  // cuts done so far
    int selectedGlass = 0;
    bool glassDoneReady = false;
    std::optional<DecorationGrid> decoration;

    void setUpLevel() override;
    void lookUpBar();
    void lookUpGlasses();
    void setSteps();
    void setUpDecoration();

    void cut();
    void cutEnded();
    void chooseGlass(int glass);
    void glassChosen();
    void glassDone();
};
