/*
 * Plays the parsed commands against a ScriptTarget, one call of runFrame per frame. A command acts
 * at once when its frame comes, and gestures that last longer leave their remaining touches in
 * pending_ under the frames they belong to. A path that finds no node makes runFrame return false.
 */
#include "host/ScriptPlayer.hpp"

#include <cstdio>

namespace host {

using Kind = ScriptCommand::Kind;
using Touch = ScriptTarget::Touch;

void ScriptPlayer::later(std::int64_t frame, Touch phase, eng::Vec2 point) {
    pending_[frame].push_back({phase, point});
}

std::optional<eng::Vec2> ScriptPlayer::point(const ScriptPoint& p, const ScriptCommand& command,
                                             ScriptTarget& target) {
    // Paths are resolved when the command starts, so a gesture keeps its points even if the node
    // moves meanwhile.
    if (p.path.empty()) return p.point;
    auto resolved = target.resolve(p.path);
    if (!resolved)
        std::fprintf(stderr, "script line %d: no node found at @%s\n", command.line, p.path.c_str());
    return resolved;
}

// Must be called for every frame in turn: queued steps are looked up by their exact frame and
// would be missed by a jump, while commands that are overdue still run.
bool ScriptPlayer::runFrame(std::int64_t frame, ScriptTarget& target) {
    // Steps of commands begun earlier (the up of a tap, the moves of a drag) come first.
    if (auto it = pending_.find(frame); it != pending_.end()) {
        const std::vector<Step> steps = std::move(it->second);
        pending_.erase(it);
        for (const Step& step : steps) target.touch(step.phase, step.point);
    }
    while (next_ < commands_.size() && commands_[next_].frame <= frame)
        if (!start(commands_[next_++], frame, target)) return false;
    return true;
}

bool ScriptPlayer::start(const ScriptCommand& command, std::int64_t frame, ScriptTarget& target) {
    switch (command.kind) {
        case Kind::KeyBack: target.backKey(); return true;
        case Kind::Background: target.background(); return true;
        case Kind::Foreground: target.foreground(); return true;
        case Kind::Shot: target.shot(command.text); return true;
        case Kind::Quit: target.quit(); return true;
        case Kind::Java: target.java(command.text); return true;
        default: break;
    }
    // Only touch commands get this far; the others have returned and need no point.
    const auto from = point(command.from, command, target);
    if (!from) return false;
    switch (command.kind) {
        case Kind::Tap:
            target.touch(Touch::Down, *from);
            later(frame + 1, Touch::Up, *from);
            return true;
        case Kind::Down: target.touch(Touch::Down, *from); return true;
        case Kind::Move: target.touch(Touch::Move, *from); return true;
        case Kind::Up: target.touch(Touch::Up, *from); return true;
        case Kind::Drag: {
            const auto to = point(command.to, command, target);
            // Both ends are resolved before the touch goes down, so a missing target does not
            // leave it pressed.
            if (!to) return false;
            target.touch(Touch::Down, *from);
            // From x = 0 to x = 100 with a count of 10, the moves reach 10 on the next frame and
            // 100 on the tenth; the up follows on the eleventh.
            for (int k = 1; k <= command.count; ++k)
                later(frame + k, Touch::Move, *from + (*to - *from) * (static_cast<float>(k) / command.count));
            later(frame + command.count + 1, Touch::Up, *to);
            return true;
        }
        case Kind::Rub: {
            // Swings 4 units to either side of the point, starting on the left. A count of 3 gives
            // moves at -4, +4 and -4 over three frames, the first of them at once; no down or up
            // is sent.
            auto rubPoint = [&](int k) { return *from + eng::Vec2{k % 2 == 0 ? -4.0f : 4.0f, 0.0f}; };
            target.touch(Touch::Move, rubPoint(0));
            for (int k = 1; k < command.count; ++k) later(frame + k, Touch::Move, rubPoint(k));
            return true;
        }
        default: return true;
    }
}

}  // namespace host
