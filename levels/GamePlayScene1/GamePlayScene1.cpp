#include "levels/GamePlayScene1/GamePlayScene1.hpp"

#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/base/Random.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/input/Touch.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Sprite.hpp"
#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"

#include <cstdint>
#include <string>

using namespace eng;

namespace {

constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kCompletionSound = "sounds/completion.mp3";
constexpr const char* kCheerSound = "sounds/expressions/2.mp3";
constexpr int kLevelNumber = 1;
constexpr int kBarRestFrame = 55;
constexpr float kTaskStartSeconds = 1.3f;
constexpr float kCheerSeconds = 3.3333f;
constexpr Vec2 kCombHome{84.89f, 170.86f};
constexpr std::uint8_t kHairAlmostDone = 240;

// Bursts and the finger's trail are made stopped; a restart shows them.
void stopped(ParticleSystem* system) {
    if (system) system->stopSystem();
}
void restart(ParticleSystem* system) {
    if (system) system->resetSystem();
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void play(Timeline* timeline, const char* animation, bool loop) {
    if (timeline) timeline->play(animation, loop);
}
void pauseAt(Timeline* timeline, int frame) {
    if (timeline) timeline->gotoFrameAndPause(frame);
}

}  // namespace

GamePlayScene1::GamePlayScene1() { setScreenName("GamePlayScene1"); }

GamePlayScene1::~GamePlayScene1() = default;

std::unique_ptr<Scene> GamePlayScene1::createScene() { return sceneWithLevel<GamePlayScene1>(); }

std::unique_ptr<GamePlayScene1> GamePlayScene1::create(PhysicsWorld* world) {
    return createLevel<GamePlayScene1>(world);
}

bool GamePlayScene1::init(PhysicsWorld* world) {
    if (!beginSetUp()) return false;
    itemHomePoints = {Vec2{643.49f, 250.88f}, Vec2{859.66f, 110.49f}, Vec2{666.64f, 65.57f}, Vec2{757.1f, 159.76f}};
    itemRestFrames = {670, 770, 870, 970};
    setPhyWorld(world);
    addLevelListeners();
    addBlackStrip(*this);
    loadInterAd(this, nullptr);

    pendingExplosion_ = ParticleSystem::create("particles/explosion.plist");
    pendingTouchSparkle_ = ParticleSystem::create("particles/tinyExp.plist");
    explosion = pendingExplosion_.get();
    touchSparkle = pendingTouchSparkle_.get();
    pendingRoom_ = SceneReader::createNode("party.csb");
    roomRoot = pendingRoom_.get();
    if (roomRoot) {
        hairParticle = dynamic_cast<ParticleSystem*>(roomRoot->getChildByName("hairParticle"));
        shineStar = dynamic_cast<ParticleSystem*>(roomRoot->getChildByName("shineStar"));
    }
    stopped(hairParticle);
    stopped(shineStar);

    homeButton = addSprite("home.png", {770, 550}, 1);
    addSoundButton(Vec2{840, 550}, this);
    nextButton = addSprite("next.png", {910, 550}, 1);
    cameraButton = addSprite("camera.png", {700, 550}, 4, false);
    photoFrame = addSprite("frame.png", {480, 320}, 4, false);

    loadRoom();
    pendingHandPointer_ = Sprite::create("hand-XS.png");
    handPointer = pendingHandPointer_.get();
    return true;
}

void GamePlayScene1::loadRoom() {
    if (!roomRoot) return;
    roomTimeline = runTimeline(roomRoot, "party.csb");
    girl1 = roomChild("girl1");
    girl2 = roomChild("girl2");
    girl1Timeline = runTimeline(girl1, "party_girl1.csb");
    girl2Timeline = runTimeline(girl2, "party_girl1.csb");
    Node* hairRoot = girl2;
    for (const char* bone : {"MainBone", "BodyBone", "faceBone", "HairBone", "hairBone1"})
        hairRoot = hairRoot ? hairRoot->getChildByName(bone) : nullptr;
    for (std::size_t i = 0; i < messyHair.size(); ++i) {
        messyHair[i] = hairRoot ? hairRoot->getChildByName("hair" + std::to_string(i + 1)) : nullptr;
        show(messyHair[i], true);
    }
    curtains = roomChild("curtains");
    curtainsTimeline = runTimeline(curtains, "party_Curtains.csb");
    tv = roomChild("tv");
    tvTimeline = runTimeline(tv, "party_tv.csb");
    pendingIndication_ = SceneReader::createNode("indication.csb");
    indicationNode = pendingIndication_.get();
    indicationTimeline = runTimeline(indicationNode, "indication.csb");
    mobile = roomChild("mobile");
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = roomChild(("item" + std::to_string(i + 1)).c_str());
    comb = roomChild("comb");
    perfume = roomChild("perfume");
    pen = roomChild("pen");
    bag = roomChild("bag");
    headDummy = roomChild("headDummy");
    taskBar = roomChild("btns");
    taskBarTimeline = runTimeline(taskBar, "party_Btns.csb");
    for (std::size_t i = 0; i < taskButtons.size(); ++i) {
        taskButtons[i] = taskBar ? taskBar->getChildByName("btn" + std::to_string(i)) : nullptr;
        taskButtonIcons[i] = taskButtons[i] ? taskButtons[i]->getChildByName("item") : nullptr;
        show(taskButtonIcons[i], true);
    }
}

Timeline* GamePlayScene1::runTimeline(Node* node, const char* file) {
    auto timeline = node ? SceneReader::createTimeline(file) : nullptr;
    return timeline ? node->runAction(std::move(timeline)) : nullptr;
}

Node* GamePlayScene1::roomChild(const char* name) const { return roomRoot->getChildByName(name); }

void GamePlayScene1::onEnter() {
    GamePlayLevel::onEnter();
    if (pendingRoom_) addChild(std::move(pendingRoom_), 0);
    if (pendingIndication_) addChild(std::move(pendingIndication_), 1);
    if (pendingExplosion_) {
        pendingExplosion_->setPosition(480, 320);
        add(std::move(pendingExplosion_), 5)->stopSystem();
    }
    if (pendingTouchSparkle_) {
        pendingTouchSparkle_->setPosition(480, 320);
        add(std::move(pendingTouchSparkle_), 6)->stopSystem();
    }
    if (pendingHandPointer_) {
        shakeNodeEase(handPointer, 0, -5, 0.5f);
        handPointer->setVisible(false);
        add(std::move(pendingHandPointer_), 7);
    }
    addExitDialog(30, 10.0f);
}

void GamePlayScene1::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    stopAllEffect();
    runAction(sequence(wait(1.0f), sound("sounds/level1/speaking/start.mp3"), call([this] {
                           play(curtainsTimeline, "curtainsAni", true);
                           play(tvTimeline, "tvAni", true);
                           play(girl2Timeline, "breathing", true);
                       }),
                       wait(2.0f), call([this] { play(girl1Timeline, "ani5", true); }),
                       sound("sounds/level1/speaking/when-see-tv.mp3"), wait(3.333f), call([this] {
                           play(girl1Timeline, "breathing", true);
                           play(taskBarTimeline, "moveIn", false);
                       }),
                       wait(1.2f), arm(phoneButtonEnabled, "btnAni1")));
}

// --- touches ------------------------------------------------------------------------------

bool GamePlayScene1::onTouchBegan(Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    const Vec2 world = touch.getLocation();
    const Vec2 point = levelPoint(touch);
    if (hits(homeButton, point)) goHome(kLevelNumber);
    if (hits(nextButton, point)) goNextStoppingActions(&GamePlaySceneShopping::createScene);
    if (touchSparkle) {
        touchSparkle->setPosition(point);
        touchSparkle->resetSystem();
    }
    if (cameraButton && cameraButton->isVisible() && hits(cameraButton, point)) capturePhoto();
    if (phoneButtonEnabled && hitsWorldPoint(taskButtons[0], world)) pressPhoneButton();
    if (phoneTapEnabled && hitsWorldPoint(mobile, world)) tapPhone();
    if (bookButtonEnabled && hitsWorldPoint(taskButtons[1], world)) pressBookButton();
    if (penFirstTapEnabled && hitsWorldPoint(pen, world)) tapPenFirst();
    if (penSecondTapEnabled && hitsWorldPoint(pen, world)) tapPenSecond();
    if (bagButtonEnabled && hitsWorldPoint(taskButtons[2], world)) pressBagButton();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (itemDraggable[i] && hitsWorldPoint(items[i], world)) {
            pickUpItem(static_cast<int>(i));
            return true;
        }
    // The perfume itself is the target: its button on the shelf only pulses.
    if (perfumeEnabled && hitsWorldPoint(perfume, world)) tapPerfume();
    if (combButtonEnabled && hitsWorldPoint(taskButtons[4], world)) pressCombButton();
    return true;
}

void GamePlayScene1::onTouchMoved(Touch& touch) {
    if (touchSparkle) touchSparkle->setPosition(levelPoint(touch));
    const Vec2 point = roomPoint(touch.getLocation());
    dragItem(point);
    combHair(point);
}

void GamePlayScene1::onTouchEnded(Touch&) {
    stopped(touchSparkle);
    dropItem();
    releaseComb();
}

Vec2 GamePlayScene1::roomPoint(Vec2 worldPoint) const {
    return roomRoot ? roomRoot->convertToNodeSpace(worldPoint) : convertToNodeSpace(worldPoint);
}

// --- task 1: the phone --------------------------------------------------------------------

void GamePlayScene1::pressPhoneButton() {
    beginTask(0, phoneButtonEnabled, "mobileZoomInCome");
    runAction(sequence(wait(kTaskStartSeconds), call([this] {
                           showHand({786, 223});
                           phoneTapEnabled = true;
                       })));
}

void GamePlayScene1::tapPhone() {
    playEffect("sounds/level1/press-button.mp3", false);
    hideHand();
    phoneTapEnabled = false;
    play(roomTimeline, "calling", true);
    runAction(sequence(sound("sounds/level1/ringMobile.mp3", true), wait(4.3333f), call([this] {
                           play(roomTimeline, "comeToHome", false);
                           stopAllEffect();
                       }),
                       wait(2.5f), room("callEnd"), wait(1.0f), taskReward(0, bookButtonEnabled, "btnAni2")));
}

// --- task 2: the planner and the pen ------------------------------------------------------

void GamePlayScene1::pressBookButton() {
    beginTask(1, bookButtonEnabled, "bookCome");
    runAction(sequence(wait(kTaskStartSeconds), room("penAni1", true), call([this] { penFirstTapEnabled = true; })));
}

void GamePlayScene1::tapPenFirst() {
    playEffect(kSelectionSound, false);
    penFirstTapEnabled = false;
    play(roomTimeline, "penWrite1", false);
    runAction(sequence(wait(0.5f), sound("sounds/level1/pen.mp3", true), wait(2.5f), call([this] {
                           play(roomTimeline, "penAni2", true);
                           penSecondTapEnabled = true;
                           stopAllEffect();
                       })));
}

void GamePlayScene1::tapPenSecond() {
    playEffect(kSelectionSound, false);
    penSecondTapEnabled = false;
    play(roomTimeline, "penWrite2", false);
    runAction(sequence(wait(0.5f), sound("sounds/level1/pen.mp3", true), wait(2.5f), call([this] {
                           play(roomTimeline, "penDone", false);
                           stopAllEffect();
                       }),
                       wait(1.0f), taskReward(1, bagButtonEnabled, "btnAni3")));
}

// --- task 3: the bag ----------------------------------------------------------------------

void GamePlayScene1::pressBagButton() {
    beginTask(2, bagButtonEnabled, "bagCome");
    runAction(sequence(wait(kTaskStartSeconds), room("itemAni1", true), call([this] { itemDraggable[0] = true; })));
}

void GamePlayScene1::pickUpItem(int index) {
    playEffect(kSelectionSound, false);
    items[index]->stopAllActions();
    pauseAt(roomTimeline, itemRestFrames[index]);
    showHand({462, 323});
    currentItem = index;
    itemDragging[index] = true;
}

void GamePlayScene1::dragItem(Vec2 point) {
    if (!itemDraggable[currentItem] || !itemDragging[currentItem]) return;
    Node* item = items[currentItem];
    item->setPosition(point);
    stopped(touchSparkle);
    if (bag && item->getBoundingBox().intersectsRect(bag->getBoundingBox())) packItem();
}

void GamePlayScene1::packItem() {
    hideHand();
    itemDragging[currentItem] = false;
    itemDraggable[currentItem] = false;
    const int k = currentItem + 1;
    const bool lastItem = k == static_cast<int>(items.size());
    runAction(sequence(call([this] { restart(explosion); }), sound("sounds/level1/join-pieces.mp3"), call([this, k] {
                           play(roomTimeline, ("itemMve" + std::to_string(k)).c_str(), false);
                           playEffect("sounds/cleaning/dust-bin-items.mp3", false);
                       }),
                       wait(1.5f),
                       lastItem ? bagDone() : call([this, k] {
                           itemDraggable[k] = true;
                           play(roomTimeline, ("itemAni" + std::to_string(k + 1)).c_str(), true);
                       })));
}

void GamePlayScene1::dropItem() {
    if (!itemDragging[currentItem]) return;
    const int index = currentItem;
    itemDragging[index] = false;
    hideHand();
    items[index]->runAction(MoveTo::create(0.2f, itemHomePoints[index]));
    runAction(sequence(wait(0.5f), call([this, index] {
                           // Picked up again meanwhile: the room stays parked under the finger.
                           if (!itemDragging[index])
                               play(roomTimeline, ("itemAni" + std::to_string(index + 1)).c_str(), true);
                       })));
}

GamePlayScene1::Part GamePlayScene1::bagDone() {
    return sequence(room("bagDone"), wait(1.0f), call([this] {
                        show(taskButtonIcons[2], true);
                        playEffect(kCompletionSound, false);
                        restart(explosion);
                        play(girl1Timeline, "ani5", false);
                        playEffect(kCheerSound, false);
                    }),
                    wait(kCheerSeconds), call([this] {
                        play(girl1Timeline, "breathing", true);
                        play(roomTimeline, "girlZoomIn", false);
                    }),
                    wait(1.2f), arm(perfumeEnabled, "btnAni4"));
}

// --- task 4: the perfume ------------------------------------------------------------------

void GamePlayScene1::tapPerfume() {
    playEffect(kSelectionSound, false);
    parkTaskBar();
    show(taskButtonIcons[3], false);
    perfumeEnabled = false;
    runAction(sequence(sound("sounds/level1/spray.mp3", true), room("perfumeMove"), wait(5.3333f), call([this] {
                           show(taskButtonIcons[3], true);
                           stopAllEffect();
                           playEffect("sounds/level1/speaking/perfume.mp3", false);
                           playEffect(kCompletionSound, false);
                           restart(shineStar);
                       }),
                       wait(0.1f), call([this] {
                           play(girl2Timeline, "ani5", false);
                           playEffect(kCheerSound, false);
                       }),
                       wait(3.3333f), call([this] { play(girl2Timeline, "breathing", true); }),
                       arm(combButtonEnabled, "btnAni5")));
}

// --- task 5: the comb ---------------------------------------------------------------------

void GamePlayScene1::pressCombButton() {
    playEffect(kSelectionSound, false);
    parkTaskBar();
    show(taskButtonIcons[4], false);
    show(comb, true);
    combing = true;
    play(indicationTimeline, "indication3", true);
}

void GamePlayScene1::combHair(Vec2 point) {
    if (!combButtonEnabled || !combing || !comb) return;
    comb->setPosition(point);
    stopped(touchSparkle);
    if (!headDummy || !comb->getBoundingBox().intersectsRect(headDummy->getBoundingBox())) return;
    hideHand();
    pauseAt(indicationTimeline, 0);
    if (!combSoundOn) {
        combSoundOn = true;
        playEffect("sounds/level1/comb-sound.mp3", true);
    }
    if (hairParticle && !hairParticle->isActive()) hairParticle->resetSystem();
    // One step per move event, so the progress follows the strokes, not the time.
    if (headDummy->getOpacity() < kHairAlmostDone)
        headDummy->setOpacity(static_cast<std::uint8_t>(headDummy->getOpacity() + 1));
    else
        finishCombing();
}

void GamePlayScene1::finishCombing() {
    stopAllEffect();
    combSoundOn = false;
    headDummy->setOpacity(255);
    for (Node* strand : messyHair) show(strand, false);
    stopped(hairParticle);
    playEffect(kCompletionSound, false);
    restart(shineStar);
    combing = false;
    combButtonEnabled = false;
    comb->runAction(sequence(sound("sounds/level1/speaking/hair-style.mp3"), sound("sounds/star-particles-2.mp3"),
                             MoveTo::create(0.3f, kCombHome), call([this] {
                                 show(comb, false);
                                 show(taskButtonIcons[4], true);
                             }),
                             wait(0.8f), call([this] {
                                 pauseAt(taskBarTimeline, 0);
                                 play(girl2Timeline, "ani5", false);
                             }),
                             wait(1.0f), sound(kCheerSound), wait(2.3333f), call([this] {
                                 play(girl2Timeline, "breathing", true);
                                 pauseAt(taskBarTimeline, 0);
                             }),
                             wait(1.0f), call([this] { levelComplete(kLevelNumber); })));
}

void GamePlayScene1::releaseComb() {
    if (!combing) return;
    stopAllEffect();
    combSoundOn = false;
    combing = false;
    stopped(hairParticle);
    pauseAt(indicationTimeline, 0);
    // The progress stays: the button pulses again and the next stroke goes on from here.
    comb->runAction(sequence(MoveTo::create(0.3f, kCombHome), call([this] {
                                 show(taskButtonIcons[4], true);
                                 show(comb, false);
                                 play(taskBarTimeline, "btnAni5", true);
                             })));
}

// --- shared pieces ------------------------------------------------------------------------

void GamePlayScene1::beginTask(int button, bool& enabled, const char* roomAnimation) {
    playEffect(kSelectionSound, false);
    parkTaskBar();
    show(taskButtonIcons[button], false);
    enabled = false;
    play(roomTimeline, roomAnimation, false);
}

void GamePlayScene1::parkTaskBar() { pauseAt(taskBarTimeline, kBarRestFrame); }

void GamePlayScene1::showHand(Vec2 position) {
    if (!handPointer) return;
    handPointer->setPosition(position);
    handPointer->setVisible(true);
}

void GamePlayScene1::hideHand() { show(handPointer, false); }

GamePlayScene1::Part GamePlayScene1::wait(float seconds) { return DelayTime::create(seconds); }

GamePlayScene1::Part GamePlayScene1::call(std::function<void()> callback) {
    return CallFunc::create(std::move(callback));
}

GamePlayScene1::Part GamePlayScene1::sound(const char* path, bool loop) {
    return call([this, path, loop] { playEffect(path, loop); });
}

GamePlayScene1::Part GamePlayScene1::room(const char* animation, bool loop) {
    return call([this, animation, loop] { play(roomTimeline, animation, loop); });
}

GamePlayScene1::Part GamePlayScene1::arm(bool& enabled, const char* barAnimation) {
    return call([this, &enabled, barAnimation] {
        play(taskBarTimeline, barAnimation, true);
        enabled = true;
    });
}

GamePlayScene1::Part GamePlayScene1::taskReward(int icon, bool& nextEnabled, const char* barAnimation) {
    return sequence(call([this, icon] {
                        show(taskButtonIcons[icon], true);
                        restart(explosion);
                        playEffect(kCompletionSound, false);
                        playEffect("sounds/expressions/" + std::to_string(random48() % 9) + ".mp3", false);
                        play(girl1Timeline, "ani5", false);
                        playEffect(kCheerSound, false);
                    }),
                    wait(kCheerSeconds), call([this] { play(girl1Timeline, "breathing", true); }),
                    arm(nextEnabled, barAnimation));
}
