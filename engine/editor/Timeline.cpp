/*
 * Plays keyframed tracks on the nodes below a target, counting time in whole frames. play() and
 * gotoFrameAndPause() set up a frame range and count through begin(), and takeEffect() shows the
 * result, at once or when the action starts. After that step() turns elapsed time into a new
 * count, applies the tracks for its frame and then reports the counts passed to the callbacks.
 * Callbacks run last because they may start another animation and so replace the state being
 * worked on.
 */
#include "engine/editor/Timeline.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

std::int64_t currentTick() {
    const Scheduler* scheduler = Scheduler::current();
    return scheduler ? scheduler->tick() : 0;
}

bool isStepwise(TimelineProperty property) {
    return property == TimelineProperty::Visible || property == TimelineProperty::Picture ||
           property == TimelineProperty::LocalZOrder;
}

// Rounds, then clamps, so 254.6 gives 255 and 300 gives 255 instead of wrapping round to 44.
std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

std::string joined(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& name : path) text += (text.empty() ? "" : "/") + name;
    return text;
}

}  // namespace

// The description must not be null, as its track count is read here. A shown key of -1 matches no
// key index, so the first stepwise value is set.
Timeline::Timeline(std::shared_ptr<const TimelineDescription> description)
    : description_(std::move(description)), shownKeys_(description_->tracks.size(), -1) {}

std::unique_ptr<Action> Timeline::clone() const { return std::make_unique<Timeline>(description_); }

// Tracks must be bound before a pending play takes effect, because applyTrack() indexes nodes_,
// which is empty until then.
void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    started_ = true;
    bindTracks();
    if (effectPending_) takeEffect();
}

// Walks each path from the target by child name; an empty path means the target itself. A track
// without a node keeps an empty handle, which applyTrack() skips.
void Timeline::bindTracks() {
    nodes_.assign(description_->tracks.size(), NodeHandle{});
    std::string missing;
    for (std::size_t i = 0; i < description_->tracks.size(); ++i) {
        const TimelineTrack& track = description_->tracks[i];
        Node* node = target_;
        for (const std::string& name : track.nodePath)
            if (node) node = node->getChildByName(name);
        // applyTrack() casts picture nodes to Sprite unchecked and relies on this test.
        if (node && track.property == TimelineProperty::Picture && !dynamic_cast<Sprite*>(node)) node = nullptr;
        // The quotes are part of the search text, so 'arm' is not taken as already listed because
        // of 'arm/hand'.
        const std::string named = "'" + joined(track.nodePath) + "'";
        if (node) nodes_[i] = NodeHandle(node);
        else if (missing.find(named) == std::string::npos) missing += (missing.empty() ? "" : ", ") + named;
    }
    if (!missing.empty())
        logf("timeline", "%s on '%s': no node (or no sprite for a picture) at %s", description_->file.c_str(),
             target_->getName().c_str(), missing.c_str());
}

// An unknown name returns before begin(), so whatever is playing goes on undisturbed.
void Timeline::play(const std::string& animation, bool loop) {
    const TimelineAnimation* found = description_->findAnimation(animation);
    if (!found) {
        logf("timeline", "%s has no animation '%s'", description_->file.c_str(), animation.c_str());
        return;
    }
    begin(found->start, found->end, loop, 0, found);
    mode_ = Mode::Playing;
    if (started_) takeEffect();
}

void Timeline::gotoFrameAndPause(int frame) {
    const int shown = std::clamp(frame, 0, description_->lastFrame);
    begin(0, description_->lastFrame, false, shown, nullptr);
    mode_ = Mode::Paused;
    if (started_) takeEffect();
}

void Timeline::begin(int start, int end, bool loop, int count, const TimelineAnimation* animation) {
    ++generation_;
    animation_ = animation;
    start_ = start;
    end_ = end;
    loop_ = loop;
    count_ = count;
    elapsed_ = static_cast<double>(count) / kFramesPerSecond;
    heldTick_ = currentTick();
    effectPending_ = true;
}

void Timeline::takeEffect() {
    effectPending_ = false;
    if (animation_)
        Trace::emit("anim", {{"node", target_->getName()}, {"name", animation_->name}, {"loop", loop_}});
    // Forced, because the game may have changed a stepwise value since its key was last shown.
    showFrame(frameAt(count_), true);
    if (mode_ != Mode::Playing) return;
    // An animation of a single frame is finished as soon as it is shown, yet its events and end
    // are still reported below.
    if (hasFinished()) mode_ = Mode::Paused;
    reachCounts(count_, count_);
}

void Timeline::pause() {
    if (mode_ == Mode::Playing) mode_ = Mode::Paused;
}

// Does nothing when idle, already playing or resting on the end frame. The current frame's events
// are not repeated, since step() reports from the next count.
void Timeline::resume() {
    if (mode_ != Mode::Paused || hasFinished()) return;
    mode_ = Mode::Playing;
    heldTick_ = currentTick();
}

// With frames 10 to 14 and count 7, a loop gives 10 + 7 % 5 = 12, while a single play stays at 14.
int Timeline::frameAt(int count) const {
    if (loop_) return start_ + count % (end_ - start_ + 1);
    return std::min(start_ + count, end_);
}

bool Timeline::hasFinished() const { return !loop_ && count_ >= end_ - start_; }

int Timeline::getCurrentFrame() const { return mode_ == Mode::Idle ? 0 : frameAt(count_); }

void Timeline::step(float dt) {
    if (mode_ != Mode::Playing) return;
    if (currentTick() != heldTick_) elapsed_ += dt;
    // The epsilon keeps a sum of steps that falls just short of a frame boundary from showing the
    // frame before it.
    const double counted = std::floor((elapsed_ + kTimeEpsilon) * kFramesPerSecond);
    const int lastCount = end_ - start_;
    const int reached = loop_ ? static_cast<int>(counted) : static_cast<int>(std::min<double>(counted, lastCount));
    if (reached == count_) return;
    // A long pause of the game loop never replays more than one round of a loop.
    const int first = std::max(count_ + 1, reached - lastCount);
    // In a loop of five frames, going from count 2 to 20 reports only 16 to 20, one full round.
    count_ = reached;
    showFrame(frameAt(count_), false);
    // Set before the callbacks run, so that a play() made inside one is not paused again
    // afterwards.
    if (hasFinished()) mode_ = Mode::Paused;
    reachCounts(first, count_);
}

// Goes through the counts in order, with a frame's events before its end call. The binary search
// needs events sorted by frame. After a callback starts another animation, frameAt() would use the
// new range, hence the generation check; pause() does not change the generation, so the remaining
// counts are still reported.
void Timeline::reachCounts(int first, int last) {
    const unsigned generation = generation_;
    const auto& events = description_->events;
    for (int count = first; count <= last; ++count) {
        const int frame = frameAt(count);
        if (frameEventCallback_) {
            auto it = std::lower_bound(events.begin(), events.end(), frame,
                                       [](const TimelineEvent& e, int f) { return e.frame < f; });
            for (; it != events.end() && it->frame == frame; ++it) {
                frameEventCallback_(it->name);
                if (generation != generation_ || isStopped()) return;
            }
        }
        if (frame == end_ && lastFrameCallback_) {
            lastFrameCallback_();
            if (generation != generation_ || isStopped()) return;
        }
    }
}

// A named animation touches just the tracks it lists; the others keep what they last showed.
void Timeline::showFrame(int frame, bool force) {
    if (animation_) {
        for (std::size_t index : animation_->tracks) applyTrack(index, frame, force);
    } else {
        for (std::size_t index = 0; index < description_->tracks.size(); ++index) applyTrack(index, frame, force);
    }
}

// Uses the last key at or before the frame, or the first key when the frame precedes them all.
// Keys must be sorted by frame and not empty.
void Timeline::applyTrack(std::size_t index, int frame, bool force) {
    Node* node = nodes_[index].get();
    if (!node) return;
    const TimelineTrack& track = description_->tracks[index];
    const auto& keys = track.keys;
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](int f, const TimelineKey& key) { return f < key.frame; });
    const TimelineKey& key = next == keys.begin() ? keys.front() : *(next - 1);
    if (isStepwise(track.property)) {
        // Stepwise values are set when their key changes, so the game may change them between keys.
        const int keyIndex = static_cast<int>(&key - keys.data());
        if (!force && shownKeys_[index] == keyIndex) return;
        shownKeys_[index] = keyIndex;
    }
    std::array<float, 3> v = key.value;
    // Between keys at frames 10 and 20 with values 0 and 100, frame 15 passes 0.5 to the curve; a
    // result of 0.5 gives 50. Outside the keys, the nearest key's value holds.
    if (!isStepwise(track.property) && next != keys.begin() && next != keys.end()) {
        const float t = key.curve(static_cast<float>(frame - key.frame) / static_cast<float>(next->frame - key.frame));
        for (std::size_t i = 0; i < v.size(); ++i) v[i] += (next->value[i] - v[i]) * t;
    }
    switch (track.property) {
        case TimelineProperty::Position: node->setPosition(v[0], v[1]); break;
        case TimelineProperty::Scale: node->setScale(v[0], v[1]); break;
        case TimelineProperty::Rotation: node->setRotation(v[0]); break;
        case TimelineProperty::Opacity: node->setOpacity(toByte(v[0])); break;
        case TimelineProperty::Color: node->setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])}); break;
        case TimelineProperty::Visible: node->setVisible(v[0] != 0.0f); break;
        case TimelineProperty::LocalZOrder: node->setLocalZOrder(static_cast<int>(v[0])); break;
        case TimelineProperty::Picture: static_cast<Sprite*>(node)->setTexture(key.picture); break;
    }
}

}  // namespace eng
