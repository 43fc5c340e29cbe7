// The title screen: the animated title, two breathing girls, background music and a welcome,
// play (to the level selection) and more (the publisher's apps in the store), the more-apps
// panel on top and a trail of hearts under the finger.
#pragma once

#include "core/loadAd.hpp"

#include <array>
#include <memory>

namespace eng {
class ParticleSystem;
class PhysicsBody;
class Timeline;
class Touch;
struct Acceleration;
}
class mainAd;

class MainMenu : public loadAd {
public:
    MainMenu();
    ~MainMenu() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<MainMenu> create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch);
    void onTouchEnded(eng::Touch& touch);
    void onTouchCancelled(eng::Touch& touch);
    void onAcceleration(const eng::Acceleration& reading);

    eng::PhysicsBody* edgeBody = nullptr;     // owned by its node, a child
    mainAd* promoPanel = nullptr;             // a child once the menu is visible
    eng::Node* menuRoot = nullptr;            // "main.csb"; a child once the menu is visible
    eng::Node* playButton = nullptr;          // the rest are descendants of menuRoot
    eng::Node* moreButton = nullptr;
    eng::Node* titleNode = nullptr;
    std::array<eng::Node*, 2> girls{};
    eng::Timeline* menuTimeline = nullptr;    // an action of menuRoot once the menu is visible
    eng::Timeline* titleTimeline = nullptr;   // an action of titleNode once the menu is visible
    std::array<eng::Timeline*, 2> girlTimelines{};      // actions of the girls
    std::array<eng::Timeline*, 2> girlPoseTimelines{};  // actions of the girls, held at frame 0
    eng::ParticleSystem* heartTrail = nullptr;  // a child once the menu is visible
    bool adShowing = false;

private:
    void addEdgeBody();
    void installListeners();
    void loadMenuFile();
    void loadGirl(int index);
    void openPublisherApps();
    void goToLevelSelection();

    // Built in the set-up, put on screen when the menu becomes visible.
    std::unique_ptr<eng::Node> pendingRoot_;
    std::unique_ptr<eng::Timeline> pendingMenuTimeline_;
    std::unique_ptr<eng::Timeline> pendingTitleTimeline_;
    std::unique_ptr<eng::ParticleSystem> pendingHeartTrail_;
};
