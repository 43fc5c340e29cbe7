// Listeners for touches, keys, acceleration and physics contacts.
#pragma once

#include <functional>
#include <memory>

namespace eng {

// The handlers take these by reference, so declarations are enough and the header need not include
// their definitions.
class Touch;
class PhysicsContact;

enum class KeyCode { Back, Other };

struct Acceleration {
    double x = 0, y = 0, z = 0, timestamp = 0;
};

class EventListener {
public:
    // Tells which subclass an object is. EventDispatcher casts with static_cast on the strength of
    // this value, so a subclass must pass the kind that matches its own type.
    enum class Kind { Touch, Keyboard, Acceleration, Contact };

    explicit EventListener(Kind kind) : kind_(kind) {}
    // Virtual because the dispatcher deletes listeners through a pointer to this base.
    virtual ~EventListener() = default;

    Kind kind() const { return kind_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    Kind kind_;
    // Read before each delivery. A touch listener disabled in the middle of a touch misses events
    // but keeps its claim, so it hears the rest if enabled again in time.
    bool enabled_ = true;
};

// Touches one by one: a listener that accepts a touch-down gets that touch's moves, up and
// cancel; when it swallows, no listener behind it sees the touch.
class TouchListener : public EventListener {
public:
    TouchListener() : EventListener(Kind::Touch) {}
    static std::unique_ptr<TouchListener> create() { return std::make_unique<TouchListener>(); }

    void setSwallowTouches(bool swallow) { swallowTouches = swallow; }

    // Read after onTouchBegan has returned true, so the handler itself may still set it for the
    // current touch.
    bool swallowTouches = false;
    // Returning true claims the touch; returning false leaves the listener out of its moves, end
    // and cancel.
    std::function<bool(Touch&)> onTouchBegan;
    std::function<void(Touch&)> onTouchMoved;
    std::function<void(Touch&)> onTouchEnded;
    std::function<void(Touch&)> onTouchCancelled;
};

// Keys are not claimed or swallowed: each live keyboard listener gets them, and an empty handler
// is skipped.
class KeyboardListener : public EventListener {
public:
    KeyboardListener() : EventListener(Kind::Keyboard) {}
    static std::unique_ptr<KeyboardListener> create() { return std::make_unique<KeyboardListener>(); }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

class AccelerationListener : public EventListener {
public:
    explicit AccelerationListener(std::function<void(const Acceleration&)> callback)
        : EventListener(Kind::Acceleration), onAcceleration(std::move(callback)) {}
    static std::unique_ptr<AccelerationListener> create(std::function<void(const Acceleration&)> callback) {
        return std::make_unique<AccelerationListener>(std::move(callback));
    }

    std::function<void(const Acceleration&)> onAcceleration;
};

class ContactListener : public EventListener {
public:
    // This kind keeps the listener out of the dispatcher's touch, key and acceleration rounds.
    ContactListener() : EventListener(Kind::Contact) {}
    static std::unique_ptr<ContactListener> create() { return std::make_unique<ContactListener>(); }

    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<bool(PhysicsContact&)> onContactPreSolve;
    std::function<void(PhysicsContact&)> onContactPostSolve;
    std::function<void(PhysicsContact&)> onContactSeparate;
};

}  // namespace eng
