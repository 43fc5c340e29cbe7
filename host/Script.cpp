/*
 * Parses a runner script line by line into commands stamped with a frame number, ready for
 * playback in order. Each line is split into words; the first ones give the time, the next the
 * command, and the rest must fit that command exactly. The first line that does not fit ends the
 * parse with its number and a reason, and the commands read so far are dropped.
 */
#include "host/Script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace host {
namespace {

using Kind = ScriptCommand::Kind;

// A week of play: far more than any run, far less than the frame counter holds.
constexpr double kLatestTime = 7 * 24 * 3600.0;

// A cursor over one line's words. take gives null once they run out, and its pointers stay good
// because words does not change during the parse.
struct Parser {
    std::vector<std::string> words;
    std::size_t next = 0;

    bool done() const { return next >= words.size(); }
    const std::string* take() { return done() ? nullptr : &words[next++]; }
};

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The whole word must be a finite number, so "3s", "inf" and "nan" fail.
bool toNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Accepts 1 to 100000. The upper limit matters because playback queues one step for each count.
bool toCount(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value > 0 && value <= 100000;
}

bool takePoint(Parser& p, ScriptPoint& point) {
    const std::string* first = p.take();
    if (!first) return false;
    // Words from split are never empty, so front() has a character to read. A path is a single
    // word and so cannot contain spaces; a lone '@' is refused.
    if (first->front() == '@') {
        point.path = first->substr(1);
        return !point.path.empty();
    }
    const std::string* second = p.take();
    double x = 0, y = 0;
    if (!second || !toNumber(*first, x) || !toNumber(*second, y)) return false;
    point.point = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

const std::map<std::string, Kind>& commandNames() {
    static const std::map<std::string, Kind> names = {
        {"tap", Kind::Tap},   {"down", Kind::Down},   {"move", Kind::Move},
        {"up", Kind::Up},     {"drag", Kind::Drag},   {"rub", Kind::Rub},
        {"key", Kind::KeyBack}, {"background", Kind::Background}, {"foreground", Kind::Foreground},
        {"shot", Kind::Shot}, {"quit", Kind::Quit},   {"java", Kind::Java},
    };
    return names;
}

// Reads the command's arguments; false when they do not fit the command.
bool parseArguments(Parser& p, const std::string& rawLine, ScriptCommand& command) {
    // Each case ends by checking that no words are left, so an extra argument is an error; java
    // alone takes the rest of the line.
    switch (command.kind) {
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: return takePoint(p, command.from) && p.done();
        case Kind::Drag: {
            if (!takePoint(p, command.from) || !takePoint(p, command.to)) return false;
            // The default number of moves, kept when the line gives no count; a count that is
            // present must be valid.
            command.count = 10;
            if (const std::string* n = p.take(); n && !toCount(*n, command.count)) return false;
            return p.done();
        }
        case Kind::Rub: {
            const std::string* n = nullptr;
            return takePoint(p, command.from) && (n = p.take()) && toCount(*n, command.count) && p.done();
        }
        case Kind::KeyBack: {
            const std::string* key = p.take();
            return key && *key == "back" && p.done();
        }
        case Kind::Shot: {
            const std::string* file = p.take();
            if (!file) return false;
            command.text = *file;
            return p.done();
        }
        case Kind::Java: {
            // Ensures that text follows the command, so the search below finds a start. The time
            // words before it cannot contain "java", so the first hit is the command itself: at 2
            // java {"a": 1} gives {"a": 1}.
            if (p.done()) return false;
            // The rest of the line, spaces included, is the message.
            const auto start = rawLine.find_first_not_of(" \t", rawLine.find("java") + 4);
            command.text = rawLine.substr(start);
            return true;
        }
        case Kind::Background:
        case Kind::Foreground:
        case Kind::Quit: return p.done();
    }
    return false;
}

}  // namespace

ParsedScript parseScript(const std::string& text, double framesPerSecond) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    double previousTime = 0.0;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // getline leaves the '\r' of a Windows line ending, which would otherwise end up in a java
        // message.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Parser p{split(line)};
        // Blank and comment lines still count in lineNumber, so errors point at the right line of
        // the file.
        if (p.done() || p.words.front().front() == '#') continue;
        auto fail = [&](const std::string& why) { return ScriptError{lineNumber, why + ": " + line}; };

        double time = 0.0;
        const std::string& first = *p.take();
        if (first == "at") {
            const std::string* t = p.take();
            if (!t || !toNumber(*t, time) || time < 0) return fail("bad time");
        } else if (first.front() == '+') {
            double delta = 0;
            // The '+' is cut off because from_chars does not accept one.
            if (!toNumber(first.substr(1), delta) || delta < 0) return fail("bad time");
            time = previousTime + delta;
        } else {
            return fail("a line starts with 'at T' or '+T'");
        }
        // Later times would not fit a frame number.
        if (time > kLatestTime) return fail("time after " + std::to_string(int(kLatestTime)) + " s");
        // '+T' counts from the line before it in the file, whatever its command: "at 2" and then
        // "+0.5" gives 2.5 s.
        previousTime = time;

        const std::string* name = p.take();
        if (!name) return fail("missing command");
        auto kind = commandNames().find(*name);
        if (kind == commandNames().end()) return fail("unknown command '" + *name + "'");

        // The frame is time times rate, rounded up: at 30 frames a second 0.5 s is frame 15, and
        // 0.51 s (15.3) is frame 16. Taking off 1e-6 first keeps a product that lands a hair above
        // a whole number from slipping to the next frame.
        ScriptCommand command;
        command.line = lineNumber;
        command.kind = kind->second;
        // The first frame at or after the time.
        command.frame = static_cast<std::int64_t>(std::ceil(time * framesPerSecond - 1e-6));
        if (!parseArguments(p, line, command)) return fail("bad arguments for '" + *name + "'");
        commands.push_back(std::move(command));
    }
    // Playback stops at the first command of a later frame, so the list must be sorted; 'at' may
    // go back in time from one line to the next.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return commands;
}

}  // namespace host
