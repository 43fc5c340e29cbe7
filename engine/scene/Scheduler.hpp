// Steps the actions, updates and timers of every running node that has any, once per frame.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the current engine; nodes use it to register themselves.
    static Scheduler* current();

    // Counts the frames that actually ran; it stands still while the frame loop is stopped.
    // Everything done during one frame (and before the first) happens at that frame's tick.
    std::int64_t tick() const { return tick_; }
    void beginFrame();

    void add(Node* node);
    void remove(Node* node);

    // One frame: every node's actions, then every node's update and timers.
    void step(float dt);

private:
    void compact();

    std::vector<Node*> nodes_;  // not owned; null where a node left during a pass
    std::int64_t tick_ = 0;
    bool firstFrame_ = true;
    bool stepping_ = false;
    bool hasHoles_ = false;
};

}  // namespace eng
