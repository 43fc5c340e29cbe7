// The level-complete popup a finished level puts over itself: a reward animation with two heart
// bursts, then home, replay and next.
#pragma once

#include "core/Animations.hpp"
#include "core/Music.hpp"

namespace eng {
class Menu;
class ParticleSystem;
class Sprite;
class Timeline;
class Touch;
class TouchListener;
}

class LevelUp : public Animations, public Music {
public:
    // The levels pass no menu, themselves and their level number, then add the popup at
    // z-order 20 and call showLevel.
    static std::unique_ptr<LevelUp> createLevelUp(eng::Menu* menu, eng::Node* layer, int level);
    static std::unique_ptr<LevelUp> create(eng::Menu* menu, eng::Node* layer, int level);
    using eng::Layer::init;
    virtual bool init(eng::Menu* menu, eng::Node* layer, int level);

    // The reward sequence; the buttons answer 1.48 s after it starts.
    void showLevel();
    // Goes to the scene of a level of the level list; any other number does nothing.
    void runSceneNumber(unsigned level);
    // Ignores every touch while the scene touch flag is off; claims only the touches its buttons
    // take, so the level below still receives every other one.
    bool onTouchBegan(eng::Touch& touch);

    eng::TouchListener* touchListener = nullptr;  // owned by the event dispatcher
    eng::Node* hostLayer = nullptr;               // not owned: the finished level
    int levelNumber = 0;
    eng::Node* popupRoot = nullptr;               // a child: "levelUpMenu.csb"
    eng::Timeline* popupTimeline = nullptr;       // an action of popupRoot
    eng::Node* homeButton = nullptr;              // the rest are descendants of popupRoot
    eng::Node* replayButton = nullptr;
    eng::Node* nextButton = nullptr;
    eng::Node* captureButton = nullptr;
    eng::Sprite* rewardText = nullptr;
    eng::ParticleSystem* heartBurst1 = nullptr;
    eng::ParticleSystem* heartBurst2 = nullptr;
    eng::ParticleSystem* starBurst = nullptr;
    bool buttonsActive = false;

private:
    void lookUpNodes();
    // The background music starts again when the position names the level before the last.
    void musicBeforeTheLastLevel(int handPointerPosition);
};
