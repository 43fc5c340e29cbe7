// Level 4, pizza: two girls bake a pizza in a kitchen, one tap on one kitchen item per step; the
// knife cuts three vegetables, flour, oil and salt are poured, the dough is mixed, rolled and
// topped, and the oven bakes it.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <functional>
#include <memory>

namespace eng {
class FiniteTimeAction;
class Timeline;
}

class GamePlayScenePizza : public GamePlayLevel {
public:
    GamePlayScenePizza();
    ~GamePlayScenePizza() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlayScenePizza> create(eng::PhysicsWorld* world);

    bool init(eng::PhysicsWorld* world) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // The girls take turns: one plays "ani1" while the other breathes, for ever.
    void girlAnimations2();

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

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
    eng::Node* spoonItem = nullptr;  // a child of bowl2Item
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

private:
    using Part = std::unique_ptr<eng::FiniteTimeAction>;

    void loadKitchen();
    eng::Timeline* runTimeline(eng::Node* node, const char* file);
    void runStepTests(eng::Vec2 point, eng::Vec2 worldPoint);

    // The first moves of every step: its press sound, its flag off, the hint hand away where the
    // step has one, its start animation.
    enum class Hand { Kept, Hidden };
    void beginStep(bool& ready, const char* startAnimation, Hand hand = Hand::Kept,
                   const char* pressSound = "sounds/selection.mp3");

    void cut1();
    void cut2();
    void cut3();
    void pourFlour();
    void pourOil();
    void pourSalt();
    void dropCheese();
    void mixDough();
    void putDough();
    void rollDough();
    void topWithVegetables();
    void startBaking();
    void takePizzaOut();

    // The pieces step chains are made of, run on the level.
    template <class... Parts>
    void runChain(Parts... parts);
    static Part wait(float seconds);
    Part call(std::function<void()> callback);
    Part sound(const char* path, bool loop = false);
    Part stopSounds();
    Part kitchen(const char* animation);
    Part reward();
    Part randomExpression();
    Part arm(bool& ready, const char* pulse);
    Part showHandAtOven(bool& ready);

    // Made in the set-up, put on screen when the level becomes visible.
    std::unique_ptr<eng::Node> pendingKitchen_;
    std::unique_ptr<eng::ParticleSystem> pendingExplosion_;
    std::unique_ptr<eng::ParticleSystem> pendingTouchSparkle_;
    std::unique_ptr<eng::Sprite> pendingHandPointer_;
};
