// Level 1, party preparation at home: five tasks in a row on the task shelf — a phone call,
// writing in the planner, packing four things into the bag, perfume, and combing the second
// girl's hair — then the level-complete popup.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <array>
#include <memory>
#include <optional>

class GamePlayScene1 : public GamePlayLevel {
public:
    GamePlayScene1();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlayScene1> create(eng::PhysicsWorld* world);

    void onEnterTransitionDidFinish() override;

private:
    // Nodes are owned by the scene graph (the room's by its root); timelines by their nodes.
    eng::Node* roomRoot = nullptr;
    eng::Timeline* roomTimeline = nullptr;
    eng::Node* girl1 = nullptr;
    eng::Timeline* girl1Timeline = nullptr;
    eng::Node* girl2 = nullptr;
    eng::Timeline* girl2Timeline = nullptr;
    std::array<eng::Node*, 3> messyHair{};
    eng::Node* curtains = nullptr;
    eng::Timeline* curtainsTimeline = nullptr;
    eng::Node* tv = nullptr;
    eng::Timeline* tvTimeline = nullptr;
    eng::Node* indicationNode = nullptr;
    eng::Timeline* indicationTimeline = nullptr;
    eng::Node* mobile = nullptr;
    std::array<eng::Node*, 4> items{};
    std::array<eng::Vec2, 4> itemHomePoints{};
    std::array<int, 4> itemRestFrames{};
    eng::Node* comb = nullptr;
    eng::Node* perfume = nullptr;
    eng::Node* pen = nullptr;
    eng::Node* bag = nullptr;
    eng::Node* headDummy = nullptr;
    eng::Node* taskBar = nullptr;
    eng::Timeline* taskBarTimeline = nullptr;
    std::array<eng::Node*, 5> taskButtons{};
    std::array<eng::Node*, 5> taskButtonIcons{};
    eng::ParticleSystem* hairParticle = nullptr;
    eng::ParticleSystem* shineStar = nullptr;

    // One flag per tap step; at most one is true, and none while a step's chain runs.
    bool phoneButtonEnabled = false;
    bool phoneTapEnabled = false;
    bool bookButtonEnabled = false;
    bool penFirstTapEnabled = false;
    bool penSecondTapEnabled = false;
    bool bagButtonEnabled = false;
    bool perfumeEnabled = false;
    bool combSoundOn = false;

    void setUpLevel() override;
    void lookUpRoom();
    eng::Node* roomChild(const char* name) const { return roomRoot->getChildByName(name); }
    void setSteps();
    void setItemDrags();
    void setCombing();

    // A task button's press: the shelf stops pulsing, its icon goes while the task runs.
    void beginTask(int button, const char* roomAnimation);
    void parkTaskBar();
    Part room(const char* animation, bool loop = false) { return play(roomTimeline, animation, loop); }
    Part armTask(bool& enabled, const char* barAnimation) { return arm(enabled, taskBarTimeline, barAnimation); }
    // After the phone and the book: the burst, a cheer from the first girl, the next button.
    Part taskReward(int icon, bool& nextEnabled, const char* barAnimation);
    void packItem(int index);
    Part bagDone();
    void finishCombing();
    void releaseComb();

    // The four things for the bag, packed in order, and the comb over the second girl's hair.
    std::array<std::optional<DragToTarget>, 4> itemDrags_;
    std::optional<RubToClean> combing_;
};
