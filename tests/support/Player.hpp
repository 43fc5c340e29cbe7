// Plays the running game the way a child would, by naming what to touch ("tap knife", "drag
// item1 to bag", "rub comb over headDummy 240 moves"), on the virtual clock, watching the trace;
// and compares the trace of a fixed playthrough with a recorded one. LevelHarness plays one
// level, GameHarness the whole app from its launch.
#pragma once

#include "core/GamePlayLevel.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "menus/LevelUp.hpp"
#include "menus/MenuScreens.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// Lines compared one by one with the recording at that path of the source tree;
// PANTRY_RECORD_TRACES=1 writes the recording instead (scripts/record-traces).
inline void expectRecordedLines(const std::vector<std::string>& lines, const std::string& file) {
    const std::string path = std::string(PANTRY_SOURCE_DIR) + "/" + file;
    if (const char* record = std::getenv("PANTRY_RECORD_TRACES"); record && std::string(record) == "1") {
        std::ofstream out(path, std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no recording " << path << "; make it with scripts/record-traces";
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(line);
    for (std::size_t i = 0; i < std::min(lines.size(), recorded.size()); ++i)
        ASSERT_EQ(lines[i], recorded[i]) << "first difference at line " << i + 1 << " of " << path;
    ASSERT_EQ(lines.size(), recorded.size()) << path;
}

class Player {
public:
    using Phase = eng::Engine::TouchPhase;

    virtual ~Player() = default;

    TraceRecorder& trace() { return trace_; }
    virtual eng::Scene* scene() = 0;
    // The number the next frame gets in the trace.
    virtual std::int64_t frameNumber() const = 0;
    // Runs one frame.
    virtual void frame() = 0;

    template <class Level>
    Level* level() {
        return scene() && !scene()->getChildren().empty() ? dynamic_cast<Level*>(scene()->getChildren().front())
                                                           : nullptr;
    }
    // The level-complete popup over the level, once the level has ended.
    LevelUp* popup() {
        if (!scene() || scene()->getChildren().empty()) return nullptr;
        for (eng::Node* child : scene()->getChildren().front()->getChildren())
            if (auto* found = dynamic_cast<LevelUp*>(child)) return found;
        return nullptr;
    }

    // The level end as a child sees it: home and next shrunk to nothing, the sound button gone,
    // the popup for that level number over the level.
    static void expectLevelEnded(GamePlayLevel& level, int levelNumber) {
        LevelUp* popup = nullptr;
        for (eng::Node* child : level.getChildren())
            if (auto* found = dynamic_cast<LevelUp*>(child)) popup = found;
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->levelNumber, levelNumber);
        EXPECT_EQ(popup->getLocalZOrder(), 20);
        EXPECT_EQ(level.homeButton->getScale(), 0.0f);
        EXPECT_EQ(level.nextButton->getScale(), 0.0f);
        EXPECT_FALSE(level.soundMenu->isVisible());
    }

    // The level end as a child sees it: the popup of that number over the level, home and next
    // shrunk to nothing, the sound button gone, no position stored by the level itself.
    void expectLevelComplete(int levelNumber) {
        auto* level = this->level<GamePlayLevel>();
        ASSERT_NE(level, nullptr);
        expectLevelEnded(*level, levelNumber);
        EXPECT_TRUE(trace_.matching({R"("key":"HandPointerPosition")"}).empty()) << "the level writes no position";
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    void seconds(float s) { frames(static_cast<int>(s * 30.0f) + 1); }
    // Runs frames until a line traced from now on holds every piece; false when none comes.
    bool waitFor(std::initializer_list<std::string> pieces, int maxFrames = 900) {
        const std::size_t from = trace_.lines().size();
        for (int i = 0; i <= maxFrames; ++i) {
            for (std::size_t line = from; line < trace_.lines().size(); ++line)
                if (holdsAll(trace_.lines()[line], pieces)) return true;
            if (i < maxFrames) frame();
        }
        return false;
    }
    // Runs frames until the condition holds; false when it never does.
    bool waitUntil(const std::function<bool()>& condition, int maxFrames = 900) {
        for (int i = 0; i < maxFrames && !condition(); ++i) frame();
        return condition();
    }

    // Like waitFor, but also content with a line traced before.
    bool runUntil(std::initializer_list<std::string> pieces, int maxFrames = 900) {
        return !trace_.matching(pieces).empty() || waitFor(pieces, maxFrames);
    }
    // The frame of the first line holding the piece, -1 when there is none.
    std::int64_t frameOf(const std::string& piece) const {
        const std::vector<std::int64_t> frames = trace_.framesOf({piece});
        return frames.empty() ? -1 : frames.front();
    }

    // The frame in which the running scene's screen came up (-1 before any did).
    std::int64_t entryFrame() const {
        const std::string entry = R"("ev":"screen","name":")" + runningScreen() + '"';
        for (auto line = trace_.lines().rbegin(); line != trace_.lines().rend(); ++line)
            if (line->find(entry) != std::string::npos) return std::stoll(line->substr(5));
        return -1;
    }
    // Runs frames until so many seconds have passed since the running screen came up, so that
    // waits inside a level mean the same wherever the level was entered from.
    void waitSinceEntry(float s) {
        const std::int64_t until = entryFrame() + static_cast<std::int64_t>(std::lround(s * 30.0f));
        waitUntil([&] { return frameNumber() >= until; }, 100000);
    }

    // A node of the running scene by a path of names, each searched depth first below the last; a
    // name ending in ".png" finds the shown sprite drawn from that picture, as the runner's @path does.
    eng::Node* find(const std::string& path) {
        eng::Node* node = scene();
        std::stringstream names(path);
        for (std::string name; node && std::getline(names, name, '/');)
            node = name.ends_with(".png") ? shownSprite(*node, name) : node->findDescendant(name);
        return node;
    }
    // The middle of a node's box on the screen, in design points.
    eng::Vec2 centre(const std::string& path) {
        eng::Node* node = find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? menus_test::MenuEngine::centreOf(*node) : eng::Vec2{};
    }

    // Down in the next frame, up in the one after.
    void tap(const std::string& path) {
        waitTillUncovered();
        tap(centre(path));
    }
    void tap(eng::Vec2 point) {
        touch(Phase::Began, point);
        touch(Phase::Ended, point);
    }
    void touch(Phase phase, eng::Vec2 point) {
        if (phase == Phase::Began) waitTillUncovered();
        queueTouch(phase, point);
        frame();
    }
    // Down on the node, N moves along the line to the target's middle, one a frame, up there.
    void drag(const std::string& from, const std::string& to, int moves = 8) {
        waitTillUncovered();
        drag(from, centre(to), moves);
    }
    void drag(const std::string& from, eng::Vec2 to, int moves = 8) {
        waitTillUncovered();
        drag(centre(from), to, moves);
    }
    void drag(eng::Vec2 a, eng::Vec2 to, int moves = 8) {
        touch(Phase::Began, a);
        for (int i = 1; i <= moves; ++i) touch(Phase::Moved, a + (to - a) * (static_cast<float>(i) / moves));
        touch(Phase::Ended, to);
    }
    // Finger down on what picks the tool up, then N moves to and fro across the area, then up.
    void rub(const std::string& press, const std::string& over, int moves, float reach = 30.0f) {
        waitTillUncovered();
        touch(Phase::Began, centre(press));
        const eng::Vec2 area = centre(over);
        for (int i = 0; i < moves; ++i) touch(Phase::Moved, area + eng::Vec2{i % 2 ? reach : -reach, 0.0f});
        touch(Phase::Ended, area);
    }

    // The trace since the start, compared line by line with the recording of that name in the
    // folder of the source tree (see expectRecordedLines).
    void expectRecorded(const std::string& name, const std::string& folder = "tests/levels/traces") {
        expectRecordedLines(comparableLines(), folder + "/" + name + ".trace");
    }

protected:
    // A touch at a design point (origin bottom left), dispatched in the next frame.
    virtual void queueTouch(Phase phase, eng::Vec2 point) = 0;
    // Whether something over the game takes every touch now (a child waits for it to go).
    virtual bool covered() { return false; }
    // The writable folder, which differs from run to run.
    virtual std::string dataFolder() const = 0;

private:
    void waitTillUncovered() {
        waitUntil([this] { return !covered(); }, 100000);
    }
    std::string runningScreen() const {
        const eng::Scene* running = const_cast<Player*>(this)->scene();
        return running ? running->traceName() : std::string();
    }

    static eng::Sprite* shownSprite(eng::Node& below, const std::string& picture) {
        for (eng::Node* child : below.getChildren()) {
            if (!child->isVisible()) continue;
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            if (sprite && sprite->getTexture()) {
                const std::string& path = sprite->getTexture()->path();
                if (path == picture || path.ends_with("/" + picture)) return sprite;
            }
            if (eng::Sprite* found = shownSprite(*child, picture)) return found;
        }
        return nullptr;
    }

    static bool holdsAll(const std::string& line, std::initializer_list<std::string> pieces) {
        for (const std::string& piece : pieces)
            if (line.find(piece) == std::string::npos) return false;
        return true;
    }
    std::vector<std::string> comparableLines() {
        const std::string data = dataFolder();
        std::vector<std::string> lines;
        for (std::string line : trace_.lines()) {
            for (std::size_t at = line.find(data); at != std::string::npos; at = line.find(data, at))
                line.replace(at, data.size(), "<data>");
            lines.push_back(line);
        }
        return lines;
    }

    // Frames count from 0 for every playthrough, whatever ran before it in this process.
    struct FromFrameZero {
        FromFrameZero() { eng::Trace::setFrame(0); }
    } fromFrameZero_;
    TraceRecorder trace_;
};

// Frames of the 30 a second that a wait of so many seconds takes, give or take the one it ends in.
inline void expectSeconds(std::int64_t frames, float seconds, const std::string& what) {
    EXPECT_NEAR(static_cast<double>(frames), seconds * 30.0, 1.01) << what;
}

}  // namespace testing_support
