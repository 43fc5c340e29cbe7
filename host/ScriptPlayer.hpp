// Plays a parsed script frame by frame through the host, as real input would arrive.
#pragma once

#include "host/Script.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What a script can do to the running game.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    enum class Touch { Down, Move, Up };
    // Design points; the target turns them into screen pixels.
    virtual void touch(Touch phase, eng::Vec2 point) = 0;
    virtual void backKey() = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual void shot(const std::string& file) = 0;
    virtual void quit() = 0;
    virtual void java(const std::string& text) = 0;
    // The centre of the node's world bounding box in the running scene.
    virtual std::optional<eng::Vec2> resolve(const std::string& path) = 0;
};

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

    // Runs what is due at this frame; false (with a message on standard error) when a node path
    // finds nothing.
    bool runFrame(std::int64_t frame, ScriptTarget& target);
    bool finished() const { return next_ >= commands_.size() && pending_.empty(); }

private:
    struct Step {
        ScriptTarget::Touch phase;
        eng::Vec2 point;
    };
    bool start(const ScriptCommand& command, std::int64_t frame, ScriptTarget& target);
    std::optional<eng::Vec2> point(const ScriptPoint& p, const ScriptCommand& command, ScriptTarget& target);
    void later(std::int64_t frame, ScriptTarget::Touch phase, eng::Vec2 point);

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    std::map<std::int64_t, std::vector<Step>> pending_;
};

}  // namespace host
