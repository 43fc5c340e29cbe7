// The level-selection map: a button per level of the level list, any of which opens its level, an
// indicator beside the level to play next, home to the main menu, the sound button and a burst at
// every touch.
#pragma once

#include "core/loadAd.hpp"

#include <memory>
#include <vector>

namespace eng {
class ParticleSystem;
class Sprite;
class Timeline;
class Touch;
struct Acceleration;
}
class exitMenu;

class GamePlaySceneSelection : public loadAd {
public:
    GamePlaySceneSelection();
    ~GamePlaySceneSelection() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneSelection> create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch);
    void onTouchEnded(eng::Touch& touch);
    void onTouchCancelled(eng::Touch& touch);
    void onAcceleration(const eng::Acceleration& reading);

    eng::Node* selectionRoot = nullptr;          // "selection.csb"; a child once the screen is visible
    eng::Timeline* selectionTimeline = nullptr;  // an action of selectionRoot
    eng::Node* buttonBar = nullptr;              // the rest are descendants of selectionRoot
    eng::Timeline* buttonBarTimeline = nullptr;  // an action of buttonBar
    eng::Node* clouds = nullptr;
    eng::Timeline* cloudsTimeline = nullptr;     // an action of clouds
    std::vector<eng::Node*> levelButtons;                // levelButtons[k] opens level k + 1
    eng::Sprite* homeButton = nullptr;                   // children once the screen is visible
    eng::ParticleSystem* clickBurst = nullptr;
    eng::Node* indicator = nullptr;
    std::vector<eng::Vec2> indicatorPositions;                // by "HandPointerPosition"
    exitMenu* exitDialog = nullptr;                           // a child once the screen is visible

private:
    void loadMap();
    void placeIndicator();
    void goToMainMenu();
    void openLevel(int levelNumber);

    // Built in the set-up, put on screen when the map becomes visible.
    std::unique_ptr<eng::Node> pendingRoot_;
    std::unique_ptr<eng::Sprite> pendingHome_;
    std::unique_ptr<eng::ParticleSystem> pendingBurst_;
};
