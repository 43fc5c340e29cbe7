// Level 5, nuggets: a girl makes chicken nuggets in a kitchen, one tap on one kitchen item per
// step; the chicken is washed and cut, five things are poured over it, it rests in the fridge and
// is fried in the oven while the tongs turn it.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <memory>

class GamePlaySceneNuggets : public GamePlayLevel {
public:
    GamePlaySceneNuggets();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneNuggets> create(eng::PhysicsWorld* world);

    void onEnterTransitionDidFinish() override;

private:
    // Nodes are owned by the scene graph (the kitchen's by its root); timelines by their nodes.
    eng::Node* kitchenRoot = nullptr;
    eng::Timeline* kitchenTimeline = nullptr;
    eng::Node* girl2 = nullptr;
    eng::Timeline* girl2Timeline = nullptr;
    eng::Node* curtains = nullptr;
    eng::Timeline* curtainsTimeline = nullptr;
    eng::Node* indicationNode = nullptr;
    eng::Timeline* indicationTimeline = nullptr;
    eng::Node* chickenItem = nullptr;
    eng::Node* tapItem = nullptr;
    eng::Node* knifeItem = nullptr;
    eng::Node* flourItem = nullptr;
    eng::Node* salt1Item = nullptr;
    eng::Node* salt2Item = nullptr;
    eng::Node* vinegarItem = nullptr;
    eng::Node* sauceItem = nullptr;
    eng::Node* fridgeItem = nullptr;  // also where the hand points at the fridge
    eng::Node* bowlItem = nullptr;
    eng::Node* ovenButton = nullptr;
    eng::Node* chimtaItem = nullptr;  // also where the hand points at the tongs

    // One flag per step; at most one is true, and none while a step's chain runs.
    bool chickenToTubReady = false;
    bool tapReady = false;
    bool chickenToPlateReady = false;
    bool knifeReady = false;
    bool flourReady = false;
    bool salt1Ready = false;
    bool salt2Ready = false;
    bool vinegarReady = false;
    bool sauceReady = false;
    bool fridgeReady = false;
    bool bowlReady = false;
    bool ovenOnReady = false;
    bool chimtaReady = false;
    bool ovenOffReady = false;

    void setUpLevel() override;
    // The girl breathes, then cheers, for ever.
    void girlAnimations2();
    void lookUpKitchen();
    void setSteps();
};
