// The vocabulary step chains are written in, and the same moves at once for hooks.
#include "core/GamePlayLevel.hpp"

#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/base/Random.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Sprite.hpp"

#include <string>

using namespace eng;

namespace {

constexpr const char* kCompletionSound = "sounds/completion.mp3";

}  // namespace

namespace nodes {

void play(Timeline* timeline, const std::string& animation, bool loop) {
    if (timeline) timeline->play(animation, loop);
}
void pauseAt(Timeline* timeline, int frame) {
    if (timeline) timeline->gotoFrameAndPause(frame);
}
void restart(ParticleSystem* particles) {
    if (particles) particles->resetSystem();
}
void stop(ParticleSystem* particles) {
    if (particles) particles->stopSystem();
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
Sprite* spriteIn(Node* parent, const std::string& name) {
    // dynamic_cast gives null both for a child that was not found and for one of another type, so
    // one null test covers both.
    return parent ? dynamic_cast<Sprite*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace nodes

GamePlayLevel::Part GamePlayLevel::wait(float seconds) { return DelayTime::create(seconds); }

GamePlayLevel::Part GamePlayLevel::call(std::function<void()> callback) {
    return CallFunc::create(std::move(callback));
}

GamePlayLevel::Part GamePlayLevel::sound(const char* path, bool loop) {
    // Only the pointer to the path is kept, not its text, so the text must still exist when the
    // part runs, as a string literal does.
    return call([this, path, loop] { playEffect(path, loop); });
}

GamePlayLevel::Part GamePlayLevel::stopSounds() {
    return call([this] { stopAllEffect(); });
}

GamePlayLevel::Part GamePlayLevel::play(Timeline* timeline, std::string animation, bool loop) {
    // The callback owns the animation name but holds the timeline as a bare pointer: one that is
    // null when the chain is built stays null, and the part does nothing.
    return call([timeline, animation = std::move(animation), loop] { nodes::play(timeline, animation, loop); });
}

GamePlayLevel::Part GamePlayLevel::pauseAt(Timeline* timeline, int frame) {
    return call([timeline, frame] { nodes::pauseAt(timeline, frame); });
}

GamePlayLevel::Part GamePlayLevel::burst(ParticleSystem* particles) {
    // The pointer is copied when the chain is built, so burst(explosion) misses a later change of
    // that field; reward() reads the field only as it runs.
    return call([particles] { nodes::restart(particles); });
}

GamePlayLevel::Part GamePlayLevel::reward() {
    return call([this] {
        nodes::restart(explosion);
        playEffect(kCompletionSound, false);
    });
}

GamePlayLevel::Part GamePlayLevel::randomSound(const char* folder, int count) {
    return call([this, folder, count] {
        // Drawn as the part runs: with a count of 9, a draw of 22 gives 22 % 9 = 4 and so folder +
        // "4.mp3". The count must not be 0, and the folder has to end with its slash.
        playEffect(std::string(folder) + std::to_string(random48() % count) + ".mp3", false);
    });
}

namespace {

// The pulse first, so the step is armed only once it shows.
template <class Armed>
std::unique_ptr<FiniteTimeAction> armWith(Armed arm, Timeline* pulseTimeline, std::string pulse) {
    // An empty pulse name skips the animation and nodes::play passes over a missing timeline;
    // arm() runs in either case, so the step opens even without its pulse.
    return CallFunc::create([arm, pulseTimeline, pulse = std::move(pulse)] {
        if (!pulse.empty()) nodes::play(pulseTimeline, pulse, true);
        arm();
    });
}

}  // namespace

GamePlayLevel::Part GamePlayLevel::arm(bool& ready, Timeline* pulseTimeline, std::string pulse) {
    // The flag is held by reference and written only when the part runs, so it must outlive the
    // chain: a field of the level, not a local.
    return armWith([&ready] { ready = true; }, pulseTimeline, std::move(pulse));
}

GamePlayLevel::Part GamePlayLevel::arm(DragToTarget& drag, Timeline* pulseTimeline, std::string pulse) {
    return armWith([&drag] { drag.arm(); }, pulseTimeline, std::move(pulse));
}

GamePlayLevel::Part GamePlayLevel::arm(RubToClean& rub, Timeline* pulseTimeline, std::string pulse) {
    return armWith([&rub] { rub.arm(); }, pulseTimeline, std::move(pulse));
}

GamePlayLevel::Part GamePlayLevel::arm(DecorationGrid& grid, Timeline* pulseTimeline, std::string pulse) {
    return armWith([&grid] { grid.arm(); }, pulseTimeline, std::move(pulse));
}

GamePlayLevel::Part GamePlayLevel::showHand(Vec2 position) {
    return call([this, position] { pointHandAt(position); });
}

GamePlayLevel::Part GamePlayLevel::showHand(const Node* spot) {
    return call([this, spot] {
        // The position is read as the part runs, so a node moved by earlier parts is pointed at
        // where it stands now.
        if (spot) pointHandAt(spot->getPosition());
    });
}

GamePlayLevel::Part GamePlayLevel::hideHand() {
    return call([this] { hideHandNow(); });
}

void GamePlayLevel::pointHandAt(Vec2 position) {
    if (!handPointer) return;
    handPointer->setPosition(position);
    handPointer->setVisible(true);
}

GamePlayLevel::Part GamePlayLevel::complete() {
    return call([this] { levelComplete(levelNumber()); });
}
