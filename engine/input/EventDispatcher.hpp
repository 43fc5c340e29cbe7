// Hands input to listeners: touches front-most first, keys, acceleration readings.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/input/EventListener.hpp"
#include "engine/input/ListenerOwner.hpp"
#include "engine/input/Touch.hpp"

#include <map>
#include <memory>
#include <vector>

namespace eng {

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    static EventDispatcher* current();

    // Scene-graph priority: asked in reverse draw order of the nodes; skipped while the node is
    // not running. The dispatcher owns the listener; the returned pointer is for removal.
    EventListener* addListener(std::unique_ptr<EventListener> listener, ListenerOwner* node);
    // Fixed priority: negative numbers are asked before the scene graph, positive after,
    // lower numbers first.
    EventListener* addListenerWithFixedPriority(std::unique_ptr<EventListener> listener, int priority);
    void removeListener(EventListener* listener);
    void removeListenersFor(ListenerOwner* node);
    // Every listener of every kind, menus' included.
    void removeAllListeners();
    std::size_t listenerCount() const;

    // The desktop has no sensor, so no reading ever arrives; the switch is kept for the game.
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

    // While disabled (a scene transition is running) input is dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Points are in design space. ranks is the draw order of the running scene's nodes.
    void touchBegan(int id, Vec2 location, const DrawRanks& ranks);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    void acceleration(const Acceleration& reading);

private:
    struct Entry {
        std::unique_ptr<EventListener> listener;
        ListenerOwner* node = nullptr;  // not owned; null for fixed priority
        int priority = 0;
        std::uint64_t order = 0;
        bool removed = false;
    };
    // Listeners that claimed a touch are kept by their number: they may be gone by its end.
    struct ActiveTouch {
        Touch touch;
        std::vector<std::uint64_t> claimedBy;
    };

    // The numbers of the touch listeners to ask, in the order to ask them.
    std::vector<std::uint64_t> touchCandidates(const DrawRanks& ranks) const;
    Entry* find(EventListener* listener);
    static bool isLive(const Entry& entry);
    TouchListener* liveTouchListener(std::uint64_t order) const;
    template <class Fn>
    void forEachLive(EventListener::Kind kind, Fn fn);
    void endTouch(int id, Vec2 location, bool cancelled);
    void compact();

    std::vector<Entry> entries_;
    std::map<int, ActiveTouch> touches_;
    std::uint64_t nextOrder_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
    bool accelerometerEnabled_ = false;
};

}  // namespace eng
