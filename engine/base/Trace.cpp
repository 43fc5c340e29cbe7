/*
 * Turns events into single-line JSON text and hands them to one replaceable sink. The line is
 * built without a lock; sinkMutex guards only the sink itself, while the flag and the frame number
 * are atomic.
 */
#include "engine/base/Trace.hpp"

#include <jansson.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace eng {
namespace {

std::mutex sinkMutex;
Trace::Sink sink;
std::atomic<bool> enabled{false};
std::atomic<std::int64_t> currentFrame{0};

json_t* toJson(const TraceValue& value) {
    struct Visitor {
        json_t* operator()(std::nullptr_t) const { return json_null(); }
        json_t* operator()(bool b) const { return json_boolean(b); }
        json_t* operator()(std::int64_t i) const { return json_integer(i); }
        // NaN and infinity have no JSON form: json_real returns null for them and the field is
        // left out.
        json_t* operator()(double d) const { return json_real(d); }
        json_t* operator()(const std::string& s) const {
            return json_stringn_nocheck(s.data(), s.size());
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace

void Trace::setSink(Sink s) {
    std::lock_guard lock(sinkMutex);
    sink = std::move(s);
    enabled = static_cast<bool>(sink);
}

bool Trace::isEnabled() { return enabled; }

void Trace::setFrame(std::int64_t frame) { currentFrame = frame; }

std::int64_t Trace::frame() { return currentFrame; }

void Trace::emit(std::string_view event, std::initializer_list<TraceField> fields) {
    // Skips building the JSON when nobody listens.
    if (!enabled) return;
    const std::int64_t f = currentFrame;
    json_t* object = json_object();
    json_object_set_new(object, "f", json_integer(f));
    // Game time in seconds at 30 frames a second: frame 45 gives 1.5.
    json_object_set_new(object, "t", json_real(static_cast<double>(f) / 30.0));
    json_object_set_new(object, "ev", json_stringn_nocheck(event.data(), event.size()));
    for (const auto& [key, value] : fields)
        json_object_set_new(object, std::string(key).c_str(), toJson(value));
    char* text = json_dumps(object, JSON_COMPACT | JSON_PRESERVE_ORDER | JSON_REAL_PRECISION(6));
    json_decref(object);
    if (!text) return;
    {
        std::lock_guard lock(sinkMutex);
        // Checked again because the sink may have been removed since the first test. It runs with
        // sinkMutex held, so a sink must not call emit or setSink.
        if (sink) sink(text);
    }
    std::free(text);
}

}  // namespace eng
