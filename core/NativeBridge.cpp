/*
 * Turns method calls into JSON texts for the Java side and JSON texts from there into calls of
 * registered selectors. An incoming text goes through decode, is matched by method name against
 * the registry, and then either updates the stored banner values or is queued as an action on the
 * selector's target. The registry holds weak handles to nodes, so a target is checked both when
 * the text arrives and when the action runs.
 */
#include "core/NativeBridge.hpp"

#include "core/BannerHeight.hpp"

#include "engine/action/InstantActions.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/platform/JavaSide.hpp"
#include "engine/store/KeyValueStore.hpp"

#include <jansson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct JsonDeleter {
    void operator()(json_t* json) const { json_decref(json); }
};
using Json = std::unique_ptr<json_t, JsonDeleter>;

// Whole numbers as integers (ids and pixel counts keep every digit), other numbers in the
// shortest text that reads back as the same double.
std::string realAsText(double value) {
    // Up to this size a double holds every whole number exactly, so 3.0 becomes "3" without loss.
    // A larger one such as 1e300 takes the to_chars path below.
    constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
    if (std::trunc(value) == value && std::fabs(value) <= kExactIntegers)
        return std::to_string(static_cast<long long>(value));
    // The shortest form of a double needs at most 24 characters, so 32 leave room.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Numbers and booleans arrive as decimal strings.
std::string asText(json_t* value) {
    // The json_is_ tests are false for a null pointer, so a missing key falls through to the empty
    // string, as do JSON null, arrays and objects.
    if (json_is_string(value)) return json_string_value(value);
    if (json_is_integer(value)) return std::to_string(json_integer_value(value));
    if (json_is_real(value)) return realAsText(json_real_value(value));
    if (json_is_boolean(value)) return json_is_true(value) ? "1" : "0";
    return {};
}

// Keys and values are copied out, because jansson's pointers die with the message. Anything but an
// object, a missing one included, gives an empty list.
BridgeParams readParameters(json_t* object) {
    BridgeParams parameters;
    const char* key = nullptr;
    json_t* value = nullptr;
    if (json_is_object(object))
        json_object_foreach(object, key, value) parameters.emplace_back(key, asText(value));
    return parameters;
}

const std::string* find(const BridgeParams& parameters, const std::string& key) {
    for (const auto& [k, v] : parameters)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace

NativeBridge& NativeBridge::instance() {
    static NativeBridge bridge;
    return bridge;
}

NativeBridge::NativeBridge() = default;

// Without parameters the params key is left out altogether: "hideAd" alone gives
// {"calling_method_name":"hideAd"}. A key given twice keeps its last value.
std::string NativeBridge::encode(const std::string& name, const BridgeParams& parameters) {
    Json message(json_object());
    json_object_set_new(message.get(), "calling_method_name", json_string(name.c_str()));
    if (!parameters.empty()) {
        json_t* params = json_object();
        // json_object_set_new takes over the reference it is given, so freeing the outer message
        // frees everything inside it.
        for (const auto& [key, value] : parameters) json_object_set_new(params, key.c_str(), json_string(value.c_str()));
        json_object_set_new(message.get(), "calling_method_params", params);
    }
    // json_dumps returns malloc'ed memory or null; it is copied and then released with free, which
    // accepts null.
    char* text = json_dumps(message.get(), JSON_COMPACT | JSON_ENSURE_ASCII | JSON_PRESERVE_ORDER);
    std::string result = text ? text : "";
    std::free(text);
    return result;
}

void NativeBridge::sendMessage(const std::string& name, const BridgeParams& parameters) {
    if (name.empty()) return;
    eng::Engine::current()->java().send(encode(name, parameters));
}

// Entries are appended without a look for duplicates. When two share a name, receive uses the
// earlier one, whatever their groups.
void NativeBridge::addSelector(const std::string& group, const std::string& name, Selector callback,
                               eng::Node* target) {
    selectors_.push_back({group, name, std::move(callback), eng::NodeHandle(target)});
}

// An answer already queued on its target still runs, since its action carries its own copy of the
// callback.
void NativeBridge::removeSelectorGroup(const std::string& group) {
    std::erase_if(selectors_, [&](const Entry& e) { return e.group == group; });
}

// The receiver keeps a pointer to this bridge, which is a static object and so lasts for the rest
// of the run.
void NativeBridge::listenTo(eng::JavaSide& java) {
    java.setReceiver([this](const std::string& text) { receive(text); });
}

std::optional<BridgeMessage> NativeBridge::decode(const std::string& text) {
    json_error_t error;
    // With flags 0 jansson accepts only an object or an array at the top, so a bare number is an
    // error too. An array passes but yields an empty name and no parameters.
    Json message(json_loads(text.c_str(), 0, &error));
    if (!message) {
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        return std::nullopt;
    }
    return BridgeMessage{asText(json_object_get(message.get(), "calling_method_name")),
                         readParameters(json_object_get(message.get(), "calling_method_params"))};
}

void NativeBridge::receive(const std::string& text) {
    const std::optional<BridgeMessage> message = decode(text);
    if (!message) return;
    auto entry = std::find_if(selectors_.begin(), selectors_.end(),
                              [&](const Entry& e) { return e.name == message->name; });
    if (entry == selectors_.end()) return;
    const BridgeParams& parameters = message->parameters;
    // This comes before the target check, so a banner report is handled even if the target is
    // gone; a selector of that name must still be registered.
    if (const std::string* height = find(parameters, "bundleid")) {
        reportBanner(*height);
        return;
    }
    eng::Node* target = entry->target.get();
    if (!target) return;
    // The selector runs in the target's next action step; a copy, as the registry may change.
    Selector callback = entry->callback;
    target->runAction(eng::CallFunc::create([callback, handle = entry->target, parameters] {
        if (eng::Node* alive = handle.get()) callback(alive, parameters);
    }));
}

// Both values are written to the store before the message goes out.
void NativeBridge::reportBanner(const std::string& height) {
    eng::KeyValueStore& store = eng::Engine::current()->store();
    store.setInt("adData", bannerHeightFromReport(height));
    store.setBool("scaleY", true);
    sendMessage("hideAd");
}
