// Messages to and from the Java side: JSON texts with a method name and string parameters,
// and the registry of selectors that answers are dispatched to.
#pragma once

#include "engine/scene/Node.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class JavaSide;
}

// Parameters are an object of strings; the order given is the order written.
using BridgeParams = std::vector<std::pair<std::string, std::string>>;

// An incoming message: its method name and its parameters as strings (both may be empty).
struct BridgeMessage {
    std::string name;
    BridgeParams parameters;
};

class NativeBridge {
public:
    using Selector = std::function<void(eng::Node* target, const BridgeParams& parameters)>;

    // The one registry of the run; it starts listening to the Java side when first used.
    static NativeBridge& instance();

    // Nothing is sent for an empty name.
    void sendMessage(const std::string& name, const BridgeParams& parameters = {});
    // The target is not owned; an answer for a target that is gone is dropped.
    void addSelector(const std::string& group, const std::string& name, Selector callback, eng::Node* target);
    void removeSelectorGroup(const std::string& group);
    std::size_t selectorCount() const { return selectors_.size(); }

    // A text from the Java side, on the main thread.
    void receive(const std::string& text);
    // Makes the Java side's texts reach receive().
    void listenTo(eng::JavaSide& java);

    // The compact, ASCII-escaped wire text of a message.
    static std::string encode(const std::string& name, const BridgeParams& parameters);
    // A wire text from the Java side; nothing, with the parse error on standard error, when it
    // is not JSON.
    static std::optional<BridgeMessage> decode(const std::string& text);

private:
    NativeBridge();
    struct Entry {
        std::string group;
        std::string name;
        Selector callback;
        eng::NodeHandle target;
    };
    void reportBanner(const std::string& height);

    std::vector<Entry> selectors_;
};

// A selector calling a method of a node, and nothing once that node is gone.
template <class T>
NativeBridge::Selector selectorOf(T* object, void (T::*method)(eng::Node*, const BridgeParams&)) {
    return [handle = eng::NodeHandle(object), object, method](eng::Node* target, const BridgeParams& parameters) {
        if (handle) (object->*method)(target, parameters);
    };
}
