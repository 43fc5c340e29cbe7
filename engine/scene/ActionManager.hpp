// The actions of one node, stepped in the order they were run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    explicit ActionManager(Node* owner) : owner_(owner) {}
    ~ActionManager();

    // tick = the scheduler tick at which the action begins (its first step accounts for the lag).
    Action* add(std::unique_ptr<Action> action, std::int64_t tick);
    // Actions that have not begun yet begin at this tick (the node has just entered).
    void restartPending(std::int64_t tick);
    void stopAll();
    void stop(Action* action);
    void stopByTag(int tag);
    Action* getByTag(int tag) const;
    std::size_t count() const;
    bool empty() const { return count() == 0; }

    void step(float dt, std::int64_t tick);

private:
    struct Entry {
        std::unique_ptr<Action> action;
        std::int64_t startTick = 0;
        bool started = false;
        bool removed = false;
    };
    void remove(Entry& entry);
    void compact();

    Node* owner_;  // not owned
    std::vector<Entry> entries_;
    int stepping_ = 0;
};

}  // namespace eng
