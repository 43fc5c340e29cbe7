// A scene file's timeline, run as an action on a node: named animations played once or looped,
// or one frame shown and held. It never ends by itself; stopping the node's actions stops it.
#pragma once

#include "engine/scene/Action.hpp"
#include "engine/editor/SceneDescription.hpp"
#include "engine/scene/Node.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Timeline final : public Action {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Timeline(std::shared_ptr<const TimelineDescription> description);

    // From its start frame; once rests on the end frame, looped goes on from the start frame
    // after the end frame. An unknown name only writes a log line. Asked before the timeline has
    // begun on its node, it takes effect when the timeline begins.
    void play(const std::string& animation, bool loop);
    // Shows the whole timeline at that frame and holds it there; resume() plays on from it once.
    void gotoFrameAndPause(int frame);
    void pause();
    void resume();
    bool isPlaying() const { return mode_ == Mode::Playing; }
    int getCurrentFrame() const;
    // The timeline's last frame.
    int getDuration() const { return description_->lastFrame; }
    bool hasAnimation(const std::string& name) const { return description_->findAnimation(name) != nullptr; }
    const TimelineDescription& description() const { return *description_; }

    // Called each time the animation being played reaches its end frame.
    void setLastFrameCallback(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    // Called with the name of each event of the file whose frame the playing animation reaches.
    void setFrameEventCallback(std::function<void(const std::string&)> callback) {
        frameEventCallback_ = std::move(callback);
    }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    // A timeline keeps its own time; there is no progress to set from outside.
    void update(float) override {}
    std::unique_ptr<Action> clone() const override;

private:
    enum class Mode : std::uint8_t { Idle, Playing, Paused };

    void begin(int start, int end, bool loop, int count, const TimelineAnimation* animation);
    // Shows the state just set (and reports a play by name); runs at once, or when the timeline begins.
    void takeEffect();
    void bindTracks();
    int frameAt(int count) const;
    // A once-played animation that has reached its end frame rests there.
    bool hasFinished() const;
    void showFrame(int frame, bool force);
    void applyTrack(std::size_t index, int frame, bool force);
    // Events and end-of-animation calls for the counts from first to last.
    void reachCounts(int first, int last);

    std::shared_ptr<const TimelineDescription> description_;
    std::vector<NodeHandle> nodes_;  // per track, found when the timeline begins
    std::vector<int> shownKeys_;     // per track, the key last shown of a stepwise property
    bool started_ = false;
    bool effectPending_ = false;

    Mode mode_ = Mode::Idle;
    const TimelineAnimation* animation_ = nullptr;  // null while the whole timeline is shown
    int start_ = 0;
    int end_ = 0;
    bool loop_ = false;
    double elapsed_ = 0.0;  // seconds played since the start frame
    int count_ = 0;         // frames counted since the start frame, before looping wraps them
    // A play or resume leaves the frame it happened in alone: that frame shows its first frame.
    std::int64_t heldTick_ = -1;
    // Changes with every play or jump, so that a callback which starts another one ends the pass.
    unsigned generation_ = 0;

    std::function<void()> lastFrameCallback_;
    std::function<void(const std::string&)> frameEventCallback_;
};

}  // namespace eng
