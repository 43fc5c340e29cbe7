/*
 * Keeps listeners in registration order, each under a unique number, and passes touches, keys and
 * acceleration readings to those that are live. A dispatch collects numbers first and looks each
 * one up again just before its call, so a listener removed by an earlier handler is skipped.
 * Removal only marks an entry; compact() frees it once no dispatch is running. The listeners that
 * claim a touch when it begins are the ones that hear of its moves and its end.
 */
#include "engine/input/EventDispatcher.hpp"

#include <algorithm>

namespace eng {
namespace {

EventDispatcher* currentDispatcher = nullptr;

}  // namespace

// The newest dispatcher becomes the current one. Destroying an older one leaves that alone, while
// destroying the current one leaves null rather than going back to its predecessor.
EventDispatcher::EventDispatcher() { currentDispatcher = this; }

EventDispatcher::~EventDispatcher() {
    if (currentDispatcher == this) currentDispatcher = nullptr;
}

EventDispatcher* EventDispatcher::current() { return currentDispatcher; }

EventListener* EventDispatcher::addListener(std::unique_ptr<EventListener> listener, ListenerOwner* node) {
    EventListener* raw = listener.get();
    entries_.push_back({std::move(listener), node, 0, nextOrder_++, false});
    return raw;
}

EventListener* EventDispatcher::addListenerWithFixedPriority(std::unique_ptr<EventListener> listener,
                                                             int priority) {
    EventListener* raw = listener.get();
    // Zero is stored as 1, so such a listener is asked after the scene graph, level with those
    // registered at 1.
    entries_.push_back({std::move(listener), nullptr, priority == 0 ? 1 : priority, nextOrder_++, false});
    return raw;
}

// Compares addresses without following the pointer, so an unknown or already removed listener
// simply gives null.
EventDispatcher::Entry* EventDispatcher::find(EventListener* listener) {
    for (Entry& entry : entries_)
        if (entry.listener.get() == listener && !entry.removed) return &entry;
    return nullptr;
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (Entry* entry = find(listener)) entry->removed = true;
    compact();
}

void EventDispatcher::removeListenersFor(ListenerOwner* node) {
    for (Entry& entry : entries_)
        if (entry.node == node) entry.removed = true;
    compact();
}

void EventDispatcher::removeAllListeners() {
    for (Entry& entry : entries_) entry.removed = true;
    compact();
}

// Entries marked during a dispatch may still be in the list, so they are left out of the count.
std::size_t EventDispatcher::listenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

// The removed flag is tested first, so the node of a removed entry is not touched. The node
// pointer is not owned: a node must have its listeners removed before it is destroyed.
bool EventDispatcher::isLive(const Entry& entry) {
    return !entry.removed && entry.listener->isEnabled() && (!entry.node || entry.node->isRunning());
}

// Numbers are not reused, so one whose entry has been freed finds nothing. The cast relies on
// callers passing only numbers that came from touchCandidates().
TouchListener* EventDispatcher::liveTouchListener(std::uint64_t order) const {
    for (const Entry& entry : entries_)
        if (entry.order == order) return isLive(entry) ? static_cast<TouchListener*>(entry.listener.get()) : nullptr;
    return nullptr;
}

// The counter is above zero during nested dispatches too, so only the outermost one frees the
// marked entries.
void EventDispatcher::compact() {
    // Listeners are freed only when no dispatch is using them.
    if (dispatching_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

// Builds three groups: negative priorities, scene graph, the other priorities. With fixed
// listeners at 3, -1 and -5 and one on a node, the order is -5, -1, the node's, 3. A node without
// a rank is left out, so its listeners are not asked.
std::vector<std::uint64_t> EventDispatcher::touchCandidates(const DrawRanks& ranks) const {
    struct Candidate {
        const Entry* entry;
        DrawRank rank;
    };
    std::vector<Candidate> before, graph, after;
    for (const Entry& entry : entries_) {
        if (entry.removed || entry.listener->kind() != EventListener::Kind::Touch) continue;
        if (!entry.node) {
            (entry.priority < 0 ? before : after).push_back({&entry, {}});
        } else if (auto it = ranks.find(entry.node); it != ranks.end()) {
            graph.push_back({&entry, it->second});
        }
    }
    // Equal fixed priorities go to the earlier registered listener first, the reverse of two
    // listeners on one node.
    auto byPriority = [](const Candidate& a, const Candidate& b) {
        return a.entry->priority != b.entry->priority ? a.entry->priority < b.entry->priority
                                                      : a.entry->order < b.entry->order;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    // Front-most first; of two listeners on one node, the later one.
    std::stable_sort(graph.begin(), graph.end(), [](const Candidate& a, const Candidate& b) {
        // Global z decides before tree order: a node at z 1 with sequence 2 comes before one at z
        // 0 with sequence 9.
        if (a.rank.globalZ != b.rank.globalZ) return a.rank.globalZ > b.rank.globalZ;
        if (a.rank.sequence != b.rank.sequence) return a.rank.sequence > b.rank.sequence;
        return a.entry->order > b.entry->order;
    });
    std::vector<std::uint64_t> result;
    for (const auto* list : {&before, &graph, &after})
        for (const Candidate& c : *list) result.push_back(c.entry->order);
    return result;
}

void EventDispatcher::touchBegan(int id, Vec2 location, const DrawRanks& ranks) {
    if (!enabled_) return;
    ++dispatching_;
    // A touch that begins again under an id still in use replaces the old one, whose claimants get
    // no end call.
    ActiveTouch& active = touches_.insert_or_assign(id, ActiveTouch{Touch(id, location), {}}).first->second;
    for (std::uint64_t order : touchCandidates(ranks)) {
        TouchListener* listener = liveTouchListener(order);
        // A listener without a began handler, or whose handler returns false, does not claim the
        // touch and hears nothing more of it.
        if (!listener || !listener->onTouchBegan || !listener->onTouchBegan(active.touch)) continue;
        active.claimedBy.push_back(order);
        // Tested after the claim is recorded, so a swallowing listener still gets the touch's
        // moves and end while later candidates are not asked.
        if (listener->swallowTouches) break;
    }
    --dispatching_;
    compact();
}

// Does not look at enabled_, so a touch that began before input was disabled goes on to its
// claimants. Ids with no touch under way are ignored.
void EventDispatcher::touchMoved(int id, Vec2 location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    ++dispatching_;
    it->second.touch.moveTo(location);
    const std::vector<std::uint64_t> claimed = it->second.claimedBy;
    for (std::uint64_t order : claimed) {
        TouchListener* listener = liveTouchListener(order);
        if (listener && listener->onTouchMoved) listener->onTouchMoved(it->second.touch);
    }
    --dispatching_;
    compact();
}

void EventDispatcher::touchEnded(int id, Vec2 location) { endTouch(id, location, false); }

void EventDispatcher::touchCancelled(int id, Vec2 location) { endTouch(id, location, true); }

void EventDispatcher::endTouch(int id, Vec2 location, bool cancelled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // The touch leaves the map before any handler runs, so a handler that begins a touch with the
    // same id gets a fresh entry.
    ActiveTouch active = std::move(it->second);
    touches_.erase(it);
    active.touch.moveTo(location);
    ++dispatching_;
    for (std::uint64_t order : active.claimedBy) {
        TouchListener* listener = liveTouchListener(order);
        if (!listener) continue;
        auto& handler = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (handler) handler(active.touch);
    }
    --dispatching_;
    compact();
}

// Calls fn in registration order; neither priority nor draw order matters here, and no listener
// can stop the others. Liveness is checked right before each call, so one disabled by an earlier
// handler is passed over.
template <class Fn>
void EventDispatcher::forEachLive(EventListener::Kind kind, Fn fn) {
    if (!enabled_) return;
    ++dispatching_;
    std::vector<std::uint64_t> snapshot;
    for (const Entry& entry : entries_)
        if (!entry.removed && entry.listener->kind() == kind) snapshot.push_back(entry.order);
    for (std::uint64_t order : snapshot)
        for (const Entry& entry : entries_)
            if (entry.order == order && isLive(entry)) fn(*entry.listener);
    --dispatching_;
    compact();
}

void EventDispatcher::keyPressed(KeyCode key) {
    // The cast depends on the kind filter in forEachLive(): a listener's kind must match its
    // class.
    forEachLive(EventListener::Kind::Keyboard, [key](EventListener& l) {
        if (auto& handler = static_cast<KeyboardListener&>(l).onKeyPressed) handler(key);
    });
}

void EventDispatcher::keyReleased(KeyCode key) {
    forEachLive(EventListener::Kind::Keyboard, [key](EventListener& l) {
        if (auto& handler = static_cast<KeyboardListener&>(l).onKeyReleased) handler(key);
    });
}

void EventDispatcher::acceleration(const Acceleration& reading) {
    forEachLive(EventListener::Kind::Acceleration, [&reading](EventListener& l) {
        if (auto& handler = static_cast<AccelerationListener&>(l).onAcceleration) handler(reading);
    });
}

}  // namespace eng
