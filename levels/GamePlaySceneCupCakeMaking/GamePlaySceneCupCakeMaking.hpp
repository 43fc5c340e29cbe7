// Level 6, cupcakes: two girls bake cupcakes. The fruit, the milk and the sugar go into the mixer
// one tap after the other and the mixer runs; the batter is poured into the muffin tin, which the
// child drags into the fridge; the cupcakes come back risen and the child decorates one with the
// decoration grid, in any order, until the done button ends the level. Every chain holds the
// busy lock, which refuses every touch until its last callback.
#pragma once

#include "core/KitchenLevel.hpp"

#include <array>
#include <memory>
#include <optional>

class GamePlaySceneCupCakeMaking : public KitchenLevel {
public:
    GamePlaySceneCupCakeMaking();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneCupCakeMaking> create(eng::PhysicsWorld* world);

    void onEnterTransitionDidFinish() override;

private:
    // Nodes are owned by the scene graph (the kitchen's by its root); timelines by their nodes.
    eng::Node* mainRoot = nullptr;
    eng::Timeline* mainTimeline = nullptr;
    eng::Node* mixerRoot = nullptr;  // "juicerBg", laid out in the scene's coordinates
    eng::Timeline* mixerTimeline = nullptr;
    std::array<eng::Node*, 4> mixerItems{};  // fruit, milk, sugar, the mixer
    eng::Node* tray = nullptr;
    eng::Node* fridgeDropArea = nullptr;  // "dummytray"

    // The tin: armed while it may be picked up, held while it follows the finger.
    std::optional<DragToTarget> trayDrag;
    std::optional<DecorationGrid> decoration;

    void setUpLevel() override;
    void lookUpKitchen();
    void setSteps();
    void setUpTray();
    void setUpDecoration();

    void trayInFridge();
};
