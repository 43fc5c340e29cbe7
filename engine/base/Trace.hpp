// The run's trace: one JSON object per line with the frame, the game time and an event.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace eng {

using TraceValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;
using TraceField = std::pair<std::string_view, TraceValue>;

class Trace {
public:
    using Sink = std::function<void(const std::string& line)>;

    // No sink: events are dropped. The sink is called with the line, without newline.
    static void setSink(Sink sink);
    static bool isEnabled();
    // The director tells the trace which frame is being run.
    static void setFrame(std::int64_t frame);
    static std::int64_t frame();

    static void emit(std::string_view event, std::initializer_list<TraceField> fields = {});
};

}  // namespace eng
