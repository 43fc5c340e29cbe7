// Runner scripts: one timed command per line.
#pragma once

#include "engine/base/Geometry.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace host {

// A point in design coordinates, or a path of node names resolved when the command runs.
struct ScriptPoint {
    eng::Vec2 point;
    std::string path;  // non-empty for @path points
};

struct ScriptCommand {
    enum class Kind { Tap, Down, Move, Up, Drag, Rub, KeyBack, Background, Foreground, Shot, Quit, Java };

    int line = 0;
    std::int64_t frame = 0;
    Kind kind = Kind::Quit;
    ScriptPoint from;
    ScriptPoint to;
    int count = 0;
    std::string text;  // the file of shot, the message of java
};

struct ScriptError {
    int line = 0;
    std::string message;
};

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;

// Commands come back in time order (lines with the same frame keep their order).
ParsedScript parseScript(const std::string& text, double framesPerSecond = 30.0);

}  // namespace host
