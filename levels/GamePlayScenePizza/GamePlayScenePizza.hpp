// Level 4, pizza: two girls bake a pizza in a kitchen, one tap on one kitchen item per step; the
// knife cuts three vegetables, flour, oil and salt are poured, the dough is mixed, rolled and
// topped, and the oven bakes it.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <memory>

class GamePlayScenePizza : public GamePlayLevel {
public:
    GamePlayScenePizza();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlayScenePizza> create(eng::PhysicsWorld* world);

    void onEnterTransitionDidFinish() override;
    // The girls take turns: one plays "ani1" while the other breathes, for ever.
    void girlAnimations2();

private:
    // Nodes are owned by the scene graph (the kitchen's by its root); timelines by their nodes.
    eng::Node* kitchenRoot = nullptr;
    eng::Timeline* kitchenTimeline = nullptr;
    eng::Node* girl1 = nullptr;
    eng::Timeline* girl1Timeline = nullptr;
    eng::Node* girl2 = nullptr;
    eng::Timeline* girl2Timeline = nullptr;
    eng::Node* curtains = nullptr;
    eng::Timeline* curtainsTimeline = nullptr;
    eng::Node* knifeItem = nullptr;
    eng::Node* flourItem = nullptr;
    eng::Node* oilItem = nullptr;
    eng::Node* saltItem = nullptr;
    eng::Node* bowl1Item = nullptr;
    eng::Node* bowl2Item = nullptr;
    eng::Node* bowl3Item = nullptr;
    eng::Node* spoonItem = nullptr;  // a child of bowl2Item, hit in its space
    eng::Node* rollerItem = nullptr;
    eng::Node* ovenItem = nullptr;
    eng::ParticleSystem* pizzaSparkle = nullptr;

    // One flag per step; at most one is true, and none while a step's chain runs.
    bool cut1Ready = false;
    bool cut2Ready = false;
    bool cut3Ready = false;
    bool flourReady = false;
    bool oilReady = false;
    bool saltReady = false;
    bool bowl1Ready = false;
    bool spoonReady = false;
    bool bowl2Ready = false;
    bool rollerReady = false;
    bool bowl3Ready = false;
    bool ovenStartReady = false;
    bool ovenTakeOutReady = false;

    void setUpLevel() override;
    void lookUpKitchen();
    void setSteps();
    // The kitchen plays the step's start animation (the hand goes first where a step has it).
    void start(const char* animation);
    Part kitchen(const char* animation) { return play(kitchenTimeline, animation); }
    Part armWithPulse(bool& ready, const char* pulse) { return arm(ready, kitchenTimeline, pulse); }
    Part sparkleWith(const char* sound);
};
