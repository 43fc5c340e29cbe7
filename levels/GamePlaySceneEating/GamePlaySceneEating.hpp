// Level 10, the party: a hint hand points at eight dishes in turn and each tap makes a girl eat or
// drink it; then the music system starts the guests' musical chairs, a congratulation bubble pops
// up and the closing popup of the whole game offers home, replay and a photo.
#pragma once

#include "core/GamePlayLevel.hpp"

#include <array>
#include <memory>

class GamePlaySceneEating : public GamePlayLevel {
public:
    GamePlaySceneEating();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneEating> create(eng::PhysicsWorld* world);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onScreenShot(bool succeeded, const std::string& path) override;

private:
    // Nodes are owned by the scene graph (the room's by its root); timelines by their nodes.
    eng::Node* partyRoot = nullptr;
    eng::Timeline* partyTimeline = nullptr;
    eng::Node* girl1 = nullptr;
    eng::Timeline* girl1Timeline = nullptr;
    eng::Node* girl2 = nullptr;
    eng::Timeline* girl2Timeline = nullptr;
    // The guests "girl1Sitting", "girl2Sitting" and "girl2Sitting_0".
    std::array<eng::Timeline*, 3> guestTimelines{};
    std::array<eng::Node*, 8> dishes{};
    std::array<bool, 8> dishEnabled{};
    eng::Node* musicSystem = nullptr;
    bool musicEnabled = false;
    std::array<eng::ParticleSystem*, 2> musicNotes{};
    bool photoPending = false;
    eng::Node* closingPopup = nullptr;
    eng::Timeline* closingTimeline = nullptr;
    eng::Node* popupHome = nullptr;
    eng::Node* popupReplay = nullptr;
    eng::Node* popupCapture = nullptr;
    eng::Node* popupNext = nullptr;
    eng::Sprite* popupText = nullptr;
    std::array<eng::ParticleSystem*, 2> hearts{};
    // The dance tune is on (from the music system's tap until the party music takes over).
    bool dancing = false;

    void setUpLevel() override;
    void lookUpParty();
    void setSteps();
    void addClosingPopup();
    bool onOwnButtons(eng::Vec2 point) override;
    void onLeaving() override;

    void eatDish(int index);
    Part afterLastDish();
    void startDance();
    Part danceMusic(bool on);
    Part guest(int index, const char* animation, bool loop = false) {
        return play(guestTimelines[index], animation, loop);
    }
    Part bothGirls(const char* animation, bool loop);
    Part bringClosingPopup();

    // Home and replay on the closing popup: every listener off, the level stopped, then the scene.
    void takePhoto();
    void restoreAfterFailedPhoto();
};
