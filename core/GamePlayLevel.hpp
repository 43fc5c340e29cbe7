// The level frame every gameplay level is written on. A level states its plan (scene files,
// buttons, particles, exit dialog), its steps as a table of taps and its drag and rub pieces; the
// frame builds and shows them, runs the shared head of every touch, and offers the small
// vocabulary step chains are written in. Chains run as actions of the level, so they stop when
// the level is left and never outlive it.
#pragma once

#include "core/BlackStrip.hpp"
#include "core/DecorationGrid.hpp"
#include "core/DragToTarget.hpp"
#include "core/HitTest.hpp"
#include "core/LevelPlan.hpp"
#include "core/RubToClean.hpp"
#include "core/ScreenFactory.hpp"
#include "core/TapSteps.hpp"
#include "core/loadAd.hpp"
#include "engine/action/Sequence.hpp"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class FiniteTimeAction;
class ParticleSystem;
class PhysicsContact;
class PhysicsWorld;
class Sprite;
class Timeline;
class Touch;
struct Acceleration;
}

// Null-safe moves on looked-up nodes, for hooks and set-up (chains use the parts above).
namespace nodes {
void play(eng::Timeline* timeline, const std::string& animation, bool loop = false);
void pauseAt(eng::Timeline* timeline, int frame);
void restart(eng::ParticleSystem* particles);
void stop(eng::ParticleSystem* particles);
void show(eng::Node* node, bool visible);
// A child that is a sprite, or nothing.
eng::Sprite* spriteIn(eng::Node* parent, const std::string& name);
}

class GamePlayLevel : public loadAd {
public:
    // How a button names the scene it goes to; called only once the input listeners are gone.
    using SceneFactory = std::function<std::unique_ptr<eng::Scene>()>;

    explicit GamePlayLevel(LevelPlan plan = {});
    ~GamePlayLevel() override;

    using eng::Layer::init;
    // The shared set-up of the plan around the level's own setUpLevel().
    virtual bool init(eng::PhysicsWorld* world);
    void onEnter() override;

    void setPhyWorld(eng::PhysicsWorld* world);

    // Refused while touch is off or busy; then home, next and the level's part (onLevelTouch).
    virtual bool onTouchBegan(eng::Touch& touch);
    virtual void onTouchMoved(eng::Touch& touch);
    virtual void onTouchEnded(eng::Touch& touch);
    // Always exactly what touch up does.
    void onTouchCancelled(eng::Touch& touch);

    // No level uses physics or the accelerometer: contacts are ignored, readings dropped.
    bool onContactBegin(eng::PhysicsContact& contact);
    bool onContactPreSolve(eng::PhysicsContact& contact);
    void onContactPostSolve(eng::PhysicsContact& contact);
    void onAcceleration(const eng::Acceleration& reading);

    // The capture's answer: the buttons back and the preview; free play and the last level answer in
    // their own way.
    virtual void onScreenShot(bool succeeded, const std::string& path);

    eng::PhysicsWorld* physicsWorld = nullptr;  // not owned: the world of the scene holding the level
    eng::Node* exitDialog = nullptr;            // a child once the level is visible, where it has one
    eng::Sprite* homeButton = nullptr;          // the rest are children of the level, where it has them
    eng::Sprite* nextButton = nullptr;          // none in the last level
    eng::Sprite* cameraButton = nullptr;        // in the levels that take photos
    eng::Sprite* photoFrame = nullptr;
    eng::Node* handPointer = nullptr;
    eng::ParticleSystem* touchSparkle = nullptr;
    eng::ParticleSystem* explosion = nullptr;
    // Levels with a busy lock refuse every touch while it is set, home and next included.
    bool busy = false;

protected:
    using Part = std::unique_ptr<eng::FiniteTimeAction>;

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
    // The level's own content, once the plan's nodes exist: lookups, timelines, its steps.
    virtual void setUpLevel() {}
    // The engine layer, then an empty texture cache; false when the layer fails.
    bool beginSetUp();
    // The contact, acceleration (with the accelerometer on) and single-touch listeners.
    void addLevelListeners();
    // The plan's buttons: home, sound, next, the hidden camera and the photo frame.
    void LoadButton();
    eng::Sprite* addSprite(const std::string& file, eng::Vec2 position, int zOrder, bool visible = true);
    void addExitDialog(int zOrder, std::optional<float> globalZOrder = std::nullopt);
    // The root of one of the plan's scene files (null when it failed to load).
    eng::Node* sceneRoot(const char* file) const;
    // A timeline of the file, run on the node; null when either is missing.
    static eng::Timeline* attachTimeline(eng::Node* node, const char* file);
    void setTapSteps(std::vector<TapStep> steps) { tapSteps_.set(std::move(steps)); }
    // The tap-step table for this touch, for a level that says its own touch order.
    void runTapSteps(const eng::Touch& touch);
    // The pieces live in the level; the frame hands them the touches.
    void addDrag(DragToTarget& drag) { drags_.push_back(&drag); }
    void addRub(RubToClean& rub) { rubs_.push_back(&rub); }
    void addDecoration(DecorationGrid& grid) { decoration_ = &grid; }

    // --- touches ------------------------------------------------------------------------
    eng::Vec2 levelPoint(const eng::Touch& touch) const;
    // Where the touch being handled came down, in the level's space (for a step that starts there).
    eng::Vec2 touchDownPoint() const { return touchDownPoint_; }
    // A touch-down past home and next, the point in the level's space; true claims the touch.
    // The finger's sparkle, the camera when it shows, the level's own buttons, the tap steps, the
    // drags, the rubs and the decoration grid; a level whose play follows other rules (free play)
    // says its own.
    virtual bool onLevelTouch(eng::Touch& touch, eng::Vec2 point);
    // A level's own buttons, tested after the shared ones and before its steps, with the point in
    // the level's space; true ends the touch there.
    virtual bool onOwnButtons(eng::Vec2) { return false; }

    // --- step chains --------------------------------------------------------------------
    template <class... Parts>
    void runChain(Parts... parts) {
        runAction(eng::sequence(std::move(parts)...));
    }
    static Part wait(float seconds);
    static Part call(std::function<void()> callback);
    Part sound(const char* path, bool loop = false);
    Part loopSound(const char* path) { return sound(path, true); }
    Part stopSounds();
    static Part play(eng::Timeline* timeline, std::string animation, bool loop = false);
    static Part loop(eng::Timeline* timeline, std::string animation) { return play(timeline, std::move(animation), true); }
    static Part pauseAt(eng::Timeline* timeline, int frame);
    static Part burst(eng::ParticleSystem* particles);
    // The step's reward: the burst and the completion sound.
    Part reward();
    Part randomExpression() { return randomSound("sounds/expressions/", 9); }
    // folder + r + ".mp3", r a random number modulo count.
    Part randomSound(const char* folder, int count);
    // The next step's flag on, after its looped pulse (if it has one) starts.
    static Part arm(bool& ready, eng::Timeline* pulseTimeline = nullptr, std::string pulse = {});
    static Part arm(DragToTarget& drag, eng::Timeline* pulseTimeline = nullptr, std::string pulse = {});
    static Part arm(RubToClean& rub, eng::Timeline* pulseTimeline = nullptr, std::string pulse = {});
    static Part arm(DecorationGrid& grid, eng::Timeline* pulseTimeline = nullptr, std::string pulse = {});
    Part showHand(eng::Vec2 position);
    // At the node's position in its parent's space as the part runs; nothing for a missing node.
    Part showHand(const eng::Node* spot);
    Part hideHand();
    // The same at once, for hooks.
    void pointHandAt(eng::Vec2 position);
    void hideHandNow() { nodes::show(handPointer, false); }
    // The level end of the plan's level number.
    Part complete();

    // --- leaving ------------------------------------------------------------------------
    // Called first when home or next leaves the level, for what the level must put back.
    virtual void onLeaving() {}
    // Touch off, the level's actions and effects stopped, the selection sound, the position
    // stored (first of all where the plan says so), every input listener removed, then the
    // level selection.
    void goHome(int handPointerPosition);
    // Effects stopped, touch off, the selection sound, every input listener removed, the level.
    void goNext(SceneFactory level);
    // As home, without the stored position.
    void goNextStoppingActions(SceneFactory level);
    // What leaving does with scene touch: off first (the level's own buttons), or as it is (a
    // popup's buttons, whose popup turned it on).
    enum class TouchOnLeaving { Off, AsItIs };
    // Every way out of a level: what the level puts back, touch, its actions and effects stopped,
    // the selection sound, the position stored (where given), the listeners gone, the next scene.
    void leave(const SceneFactory& next, std::optional<int> handPointerPosition,
               TouchOnLeaving touch = TouchOnLeaving::Off);
    void storeHandPointerPosition(int position);
    void removeAllInputListeners();

    // Home and next shrink to nothing, the sound button hides, the level-complete popup opens.
    void levelComplete(int levelNumber);

    // --- photo --------------------------------------------------------------------------
    // How a level takes its photo: what stays out of the picture (the sound button always does),
    // what is heard, whether touch is off meanwhile, the frame, the texture cache, a wait.
    struct Photo {
        std::vector<eng::Node*> outOfPicture;
        std::vector<const char*> sounds{"sounds/camera.mp3"};
        bool touchOffMeanwhile = false;
        bool frameShows = true;
        bool emptiesTextureCache = false;
        float delaySeconds = 0.0f;
    };
    // Everything out of the picture, the camera's pulse stopped, the banner's squeeze undone, the
    // capture asked for; onScreenShot answers.
    void takePhoto(const Photo& photo);
    // What the photo put away comes back with touch, the sound button and the banner's squeeze;
    // the frame goes.
    void putBackAfterPhoto(std::initializer_list<eng::Node*> shown);
    // The buttons go, the frame shows, the screen is captured.
    void capturePhoto();
    // The capture itself, into the photo file, answered by onScreenShot.
    void requestPhoto();
    // The picture at half the window's size in the middle, then off at the bottom.
    void showPhotoPreview(const std::string& path);
    // The last level's photo: the snapshot scene shows the picture.
    void openSnapshot();

    const LevelPlan& plan() const { return plan_; }
    // The level's number in the level list (0 for a level the list does not hold).
    int levelNumber() const;
    // What home stores: the level's number, or 0 from the last level, after which the map points
    // at the first again.
    int homePosition() const;

private:
    void goNextOfPlan();
    bool pickUpPiece(eng::Vec2 worldPoint);
    bool isCarrying() const;
    void addPlannedNodes();

    LevelPlan plan_;
    TapSteps tapSteps_;
    std::vector<DragToTarget*> drags_;  // not owned: members of the level
    std::vector<RubToClean*> rubs_;
    DecorationGrid* decoration_ = nullptr;  // not owned: a member of the level, where it has one
    eng::Vec2 touchDownPoint_{};
    // Made in the set-up, put on screen when the level becomes visible.
    std::vector<std::pair<std::unique_ptr<eng::Node>, int>> pendingScenes_;
    std::vector<eng::Node*> sceneRoots_;
    std::unique_ptr<eng::ParticleSystem> pendingExplosion_;
    std::unique_ptr<eng::ParticleSystem> pendingTouchSparkle_;
    std::unique_ptr<eng::Sprite> pendingHandPointer_;
};
