/*
 * Builds small motions and effects from engine actions and starts them on the node the caller
 * passes, so the engine carries them on after the call returns. Pulses, shakes and blinks repeat
 * through RepeatForever, while a sparkle keeps going because the last step of each round starts
 * the next one at a new place. The scene touch flag sits in the engine's key-value store, not in a
 * member, so every screen reads and writes the same one. Around these stand scene switches, box
 * and angle geometry, and helpers that load pictures, sounds and a shader.
 */
#include "core/Animations.hpp"

#include "core/GameLog.hpp"
#include "engine/action/Animate.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/FadeActions.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/action/RepeatForever.hpp"
#include "engine/action/RotateActions.hpp"
#include "engine/action/ScaleActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/action/Spawn.hpp"
#include "engine/base/Random.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/render/ShaderProgram.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"

#include <cmath>
#include <numbers>

using namespace eng;

namespace {

constexpr float kSceneFadeSeconds = 0.5f;

// The remainder of a random draw, 0 when there is nothing to divide by.
long randomBelow(long n) {
    // Drawn before n is tested, so each call uses up one random number even when it returns 0.
    const long r = random48();
    return n > 0 ? r % n : 0;
}

}  // namespace

// A new screen turns touch back on, which undoes the disableSceneTouch() of the level that was
// left for it.
Animations::Animations() { enableSceneTouch(); }

Animations::~Animations() = default;

void Animations::enableSceneTouch() { Engine::current()->store().setBool("touchState", true); }

void Animations::disableSceneTouch() { Engine::current()->store().setBool("touchState", false); }

// With no stored value, touch counts as enabled.
bool Animations::isSceneTouchEnable() { return Engine::current()->store().getBool("touchState", true); }

void Animations::runScene(std::unique_ptr<Scene> scene) {
    Director::current()->replaceSceneWithFade(std::move(scene), kSceneFadeSeconds);
}

void Animations::runWithInterScene(std::unique_ptr<Scene> scene) { runScene(std::move(scene)); }

// One cycle lasts 4 × d: wait, scale to a, wait, scale to b. The ease wraps the whole sequence, so
// the bounce bends the timing of the cycle, not of each step.
void Animations::scaleUpDown(Node* node, float d, float a, float b) {
    auto pulse = sequence(DelayTime::create(d), ScaleTo::create(d, a), DelayTime::create(d), ScaleTo::create(d, b));
    node->runAction(RepeatForever::create(Ease::create(std::move(pulse), easing::bounceInOut)));
}

void Animations::shakeNodeEase(Node* node, float dx, float dy, float t) {
    auto shake = sequence(MoveBy::create(t, {dx, dy}), MoveBy::create(t, {-dx, -dy}));
    node->runAction(RepeatForever::create(Ease::create(std::move(shake), easing::exponentialInOut)));
}

// The two moves are relative and opposite, so a full cycle of 2 × t ends where it began and the
// node doesn't drift.
void Animations::shakeNode(Node* node, float dx, float dy, float t) {
    node->runAction(RepeatForever::create(sequence(MoveBy::create(t, {dx, dy}), MoveBy::create(t, {-dx, -dy}))));
}

void Animations::shakeNodeRandom(Node* node, float dx, float dy, float t) {
    node->runAction(RepeatForever::create(
        sequence(MoveBy::create(t, {dx, dy}), MoveBy::create(t, {-dx, -dy}), DelayTime::create(3.0f))));
}

// Stops every action on the node, whoever started it. Position, rotation and opacity stay as the
// stopped actions left them.
void Animations::reSetNode(Node* node) {
    node->stopAllActions();
    node->setColor(Color3B::white());
    node->setScale(1.0f);
}

// One blink cycle takes hold + 5.1 s; a hold of 0.2 gives 5.3 s.
void Animations::eyeBlink(Node* node, float hold) {
    node->runAction(RepeatForever::create(sequence(FadeIn::create(0.05f), DelayTime::create(hold),
                                                   FadeOut::create(0.05f), DelayTime::create(5.0f))));
}

// Running actions stop first, or a repeating shake would go on during the exit. The node isn't
// taken out of its parent: after delay + 0.5 s it is parked at (-1000, 960).
void Animations::removeNodeFromScreen(Node* node, float delay) {
    node->stopAllActions();
    node->runAction(sequence(DelayTime::create(delay),
                             spawn(MoveBy::create(0.5f, {500.0f, 0.0f}), FadeOut::create(0.5f)),
                             Place::create({-1000.0f, 960.0f})));
}

// The boxes are in their parents' spaces, so the answer means something only when both nodes share
// one.
bool Animations::checkCollosion(Node* a, Node* b) { return a->getBoundingBox().intersectsRect(b->getBoundingBox()); }

// The quadrant of q as seen from p: 1 upper right, 2 upper left, 3 lower left, 4 lower right. 0
// means they share an x or a y.
int Animations::getQuardent(Vec2 p, Vec2 q) {
    if (p.x < q.x && p.y < q.y) return 1;
    if (p.x > q.x && p.y < q.y) return 2;
    if (p.x > q.x && p.y > q.y) return 3;
    if (p.x < q.x && p.y > q.y) return 4;
    return 0;
}

void Animations::iMover(float speed, Node* node, Vec2 base, Vec2 target) {
    node->stopAllActions();
    const Vec2 w = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    const int quadrant = getQuardent(w, target);
    if (quadrant == 0) {
        node->setPosition(w);
    } else {
        // A node on the far edge has no room left to move along that axis.
        auto step = [speed](float room, float distance) { return room != 0.0f ? speed / room * distance : 0.0f; };
        // One immediate step, not an action. Speed 100 at x 460 with the target at 560 leaves 500
        // of room, so x becomes base.x + 100 / 500 × 100 = base.x + 20.
        node->setPosition(base.x + step(960.0f - w.x, target.x - w.x), base.y + step(640.0f - w.y, target.y - w.y));
    }
    GAME_LOG("%d", quadrant);
}

Vec2 Animations::randomPoint(Node* sprite) {
    const Vec2 origin = sprite->getBoundingBox().origin;
    const long w = static_cast<long>(sprite->getContentSize().width);
    const long h = static_cast<long>(sprite->getContentSize().height);
    // The two constants add up to -2: a width of 100 gives origin.x - 2 to origin.x + 97.
    const float x = origin.x + 3 + static_cast<float>(randomBelow(w)) - 5;
    const float y = origin.y + 3 + static_cast<float>(randomBelow(h)) - 5;
    const Vec2 point{x, y};
    isPixelTransparentAtLocation(point, sprite);
    return point;
}

bool Animations::isPixelTransparentAtLocation(Vec2, Node*) { return false; }

float Animations::getAngle(Vec2 p) {
    const Size window = Director::current()->getWinSize();
    const float cx = static_cast<float>(static_cast<int>(window.width / 2));
    const float cy = static_cast<float>(static_cast<int>(window.height / 2));
    // A point on either centre line gives 0; this also keeps the division below from meeting a
    // zero.
    if (p.x == cx || p.y == cy) return 0.0f;
    // a lies between 90 and 180, and the results aren't brought into 0 to 360. Around a centre of
    // (480, 320), (580, 420) gives 315, (380, 420) gives 405, (380, 220) gives 135 and (580, 220)
    // gives -135.
    const float a = std::fabs(std::atan((p.y - cy) / (p.x - cx))) * 180.0f / std::numbers::pi_v<float> + 90.0f;
    if (p.x > cx && p.y > cy) return a + 180.0f;
    if (p.x < cx && p.y > cy) return (360.0f - a) + 180.0f;
    if (p.x < cx && p.y < cy) return a;
    return -a;
}

Rect Animations::getChildRect(Node* parent, Node* child) {
    const Rect box = child->getBoundingBox();
    // Only the origin is carried into the space around the parent; the size stays as measured
    // inside it.
    return {parent->nodeToParentTransform().apply(box.origin), box.size};
}

void Animations::randomSparkle(Node* sparkle) {
    const Size window = Director::current()->getWinSize();
    // In a 960 × 640 window x falls in 50 to 909 and y in 75 to 614.
    const long x = randomBelow(static_cast<long>(window.width) - 100) + 50;
    const long y = randomBelow(static_cast<long>(window.height) - 100) + 75;
    sparkleRound(sparkle, {static_cast<float>(x), static_cast<float>(y)}, nullptr);
}

void Animations::randomSparkleOnSprite(Node* sparkle, Node* host) { sparkleRound(sparkle, randomPoint(host), host); }

// A round takes 0.6 s and ends at scale 0, so the jump to the next place isn't seen. The callback
// holds this and the sparkle as plain pointers, so both must outlive the action.
void Animations::sparkleRound(Node* sparkle, Vec2 place, Node* host) {
    sparkle->setPosition(place);
    const NodeHandle hostHandle(host);
    sparkle->runAction(sequence(spawn(ScaleTo::create(0.2f, 1.1f), RotateBy::create(0.2f, 180.0f)),
                                ScaleTo::create(0.2f, 0.0f), DelayTime::create(0.2f),
                                CallFunc::create([this, sparkle, host, hostHandle] {
                                    // No host means the sparkle roams the whole window; a host
                                    // that has gone since the round began ends the chain.
                                    if (!host) randomSparkle(sparkle);
                                    else if (Node* alive = hostHandle.get()) randomSparkleOnSprite(sparkle, alive);
                                })));
}

void Animations::playRandomExpression(Node* layer) {
    const float wait = static_cast<float>(random48() % 2);
    layer->runAction(sequence(DelayTime::create(wait), CallFunc::create([this] {
                                  const long n = random48() % 4;
                                  // A sound plays one time in three, after a wait of 0 or 1 s.
                                  if (random48() % 3 == 0)
                                      helperSound.playEffect("sounds/ex_" + std::to_string(n) + ".mp3", false);
                              })));
}

void Animations::playAnimation(Node* node, int count, const std::string& prefix, float delay, int times, bool reverse) {
    std::vector<std::shared_ptr<Texture>> frames;
    for (int k = 0; k < count; ++k) {
        // Reversed, a count of 3 loads pictures 2, 1, 0.
        const int i = reverse ? count - 1 - k : k;
        char name[512];
        std::snprintf(name, sizeof name, "%s%d.png", prefix.c_str(), i);
        // A picture that fails to load is left out, which shortens the animation.
        if (auto picture = Engine::current()->textures().addImage(name)) frames.push_back(std::move(picture));
    }
    // Also keeps a negative count away from the cast to unsigned below, which would make it huge.
    if (frames.empty() || times <= 0) return;
    node->runAction(Animate::create(std::move(frames), delay, static_cast<unsigned>(times)));
}

void Animations::makeNodeBlur(Node* node, float) {
    const auto fragment = Engine::current()->files().readText("Shaders/Blur.fsh");
    if (!fragment) {
        GAME_LOG("cannot read Shaders/Blur.fsh");
        return;
    }
    auto program = ShaderProgram::create(ShaderProgram::kPositionTextureColorVertex, *fragment);
    program->setUniform("resolution", node->getContentSize().width, node->getContentSize().height);
    program->setUniform("sampleNum", 7.0f);
    program->setUniform("blurRadius", 10.0f);
    setShaderProgram(std::move(program));
}

void Animations::changeTexture(Sprite* sprite, const std::string& file) { sprite->setTexture(file); }
