// Level 1, party preparation at home: five tasks in a row on the task shelf — a phone call,
// writing in the planner, packing four things into the bag, perfume, and combing the second
// girl's hair — then the level-complete popup.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <array>
#include <functional>
#include <memory>

namespace eng {
class FiniteTimeAction;
class Timeline;
}

class GamePlayScene1 : public GamePlayLevel {
public:
    GamePlayScene1();
    ~GamePlayScene1() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlayScene1> create(eng::PhysicsWorld* world);

    bool init(eng::PhysicsWorld* world) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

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
    int currentItem = 0;
    std::array<bool, 4> itemDraggable{};
    std::array<bool, 4> itemDragging{};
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

    // One flag per step; at most one is true, and none while a step's chain runs.
    bool phoneButtonEnabled = false;
    bool phoneTapEnabled = false;
    bool bookButtonEnabled = false;
    bool penFirstTapEnabled = false;
    bool penSecondTapEnabled = false;
    bool bagButtonEnabled = false;
    bool perfumeEnabled = false;
    bool combButtonEnabled = false;
    bool combing = false;
    bool combSoundOn = false;

private:
    using Part = std::unique_ptr<eng::FiniteTimeAction>;

    void loadRoom();
    eng::Timeline* runTimeline(eng::Node* node, const char* file);
    eng::Node* roomChild(const char* name) const;
    eng::Vec2 roomPoint(eng::Vec2 worldPoint) const;

    void pressPhoneButton();
    void tapPhone();
    void pressBookButton();
    void tapPenFirst();
    void tapPenSecond();
    void pressBagButton();
    void pickUpItem(int index);
    void dragItem(eng::Vec2 point);
    void packItem();
    void dropItem();
    void tapPerfume();
    void pressCombButton();
    void combHair(eng::Vec2 point);
    void finishCombing();
    void releaseComb();

    // A task button's press: the shelf stops pulsing, its icon goes while the task runs.
    void beginTask(int button, bool& enabled, const char* roomAnimation);
    void parkTaskBar();
    void showHand(eng::Vec2 position);
    void hideHand();

    // The pieces step chains are made of.
    static Part wait(float seconds);
    Part call(std::function<void()> callback);
    Part sound(const char* path, bool loop = false);
    Part room(const char* animation, bool loop = false);
    Part arm(bool& enabled, const char* barAnimation);
    // After the phone and the book: the burst, a cheer from the first girl, the next button.
    Part taskReward(int icon, bool& nextEnabled, const char* barAnimation);
    Part bagDone();

    // Made in the set-up, put on screen when the level becomes visible.
    std::unique_ptr<eng::Node> pendingRoom_;
    std::unique_ptr<eng::Node> pendingIndication_;
    std::unique_ptr<eng::ParticleSystem> pendingExplosion_;
    std::unique_ptr<eng::ParticleSystem> pendingTouchSparkle_;
    std::unique_ptr<eng::Sprite> pendingHandPointer_;
};
