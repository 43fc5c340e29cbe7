// What the ten gameplay levels share: creation in a scene with a physics world, the listeners, the
// black strip, the exit dialog, home and next, the level end and the photo capture. Each level
// calls these steps in the order and with the values of its own design.
#pragma once

#include "core/BlackStrip.hpp"
#include "core/HitTest.hpp"
#include "core/ScreenFactory.hpp"
#include "core/loadAd.hpp"

#include <memory>
#include <optional>
#include <string>

namespace eng {
class ParticleSystem;
class PhysicsContact;
class PhysicsWorld;
class Sprite;
class Touch;
struct Acceleration;
}
class exitMenu;

class GamePlayLevel : public loadAd {
public:
    // How a button names the scene it goes to; called only once the input listeners are gone.
    using SceneFactory = std::unique_ptr<eng::Scene> (*)();

    ~GamePlayLevel() override;

    using eng::Layer::init;
    // The level's set-up, given the world of the scene that holds it.
    virtual bool init(eng::PhysicsWorld* world) = 0;

    void setPhyWorld(eng::PhysicsWorld* world);

    virtual bool onTouchBegan(eng::Touch& touch) = 0;
    virtual void onTouchMoved(eng::Touch& touch);
    virtual void onTouchEnded(eng::Touch& touch);
    // Always exactly what touch up does.
    void onTouchCancelled(eng::Touch& touch);

    // No level uses physics or the accelerometer: contacts are ignored, readings dropped.
    bool onContactBegin(eng::PhysicsContact& contact);
    bool onContactPreSolve(eng::PhysicsContact& contact);
    void onContactPostSolve(eng::PhysicsContact& contact);
    void onAcceleration(const eng::Acceleration& reading);

    // The capture's answer in levels 1, 4, 5 and 8; levels 3 and 10 answer in their own way.
    virtual void onScreenShot(bool succeeded, const std::string& path);

    eng::PhysicsWorld* physicsWorld = nullptr;  // not owned: the world of the scene holding the level
    exitMenu* exitDialog = nullptr;              // a child once the level is visible; none in level 3
    eng::Sprite* homeButton = nullptr;           // the rest are children of the level, where it has them
    eng::Sprite* nextButton = nullptr;           // none in level 10
    eng::Sprite* cameraButton = nullptr;         // levels 1, 3, 4, 5, 8 and 10
    eng::Sprite* photoFrame = nullptr;
    eng::Node* handPointer = nullptr;
    eng::ParticleSystem* touchSparkle = nullptr;
    eng::ParticleSystem* explosion = nullptr;

protected:
    // The scene with a physics world that holds a new level (or nothing when its set-up failed).
    template <class Level>
    static std::unique_ptr<eng::Scene> sceneWithLevel() {
        auto scene = eng::Scene::createWithPhysics();
        if (auto level = Level::create(scene->getPhysicsWorld())) scene->addChild(std::move(level));
        return scene;
    }
    template <class Level>
    static std::unique_ptr<Level> createLevel(eng::PhysicsWorld* world) {
        return createScreen<Level>(world);
    }

    // --- set-up -------------------------------------------------------------------------
    // The engine layer, then an empty texture cache; false when the layer fails.
    bool beginSetUp();
    // The contact, acceleration (with the accelerometer on) and single-touch listeners.
    void addLevelListeners();
    eng::Sprite* addSprite(const std::string& file, eng::Vec2 position, int zOrder, bool visible = true);
    void addExitDialog(int zOrder, std::optional<float> globalZOrder = std::nullopt);

    // --- touches ------------------------------------------------------------------------
    eng::Vec2 levelPoint(const eng::Touch& touch) const;

    // --- leaving ------------------------------------------------------------------------
    // Touch off, the level's actions and effects stopped, the selection sound, the position
    // stored, every input listener removed, then the level selection.
    void goHome(int handPointerPosition);
    // Effects stopped, touch off, the selection sound, every input listener removed, the level.
    void goNext(SceneFactory level);
    // As home, without the stored position.
    void goNextStoppingActions(SceneFactory level);
    void storeHandPointerPosition(int position);
    void removeAllInputListeners();

    // Home and next shrink to nothing, the sound button hides, the level-complete popup opens.
    void levelComplete(int levelNumber);

    // --- photo --------------------------------------------------------------------------
    // Levels 1, 4, 5 and 8: the buttons go, the frame shows, the screen is captured.
    void capturePhoto();
    // The capture itself, into the photo file, answered by onScreenShot.
    void requestPhoto();
    // The picture at half the window's size in the middle, then off at the bottom.
    void showPhotoPreview(const std::string& path);
    // Level 10: the snapshot scene shows the picture.
    void openSnapshot();

private:
    void leave(SceneFactory next, std::optional<int> handPointerPosition);
};
