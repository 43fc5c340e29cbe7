// A headless engine with a running scene, driven frame by frame on the virtual clock.
#pragma once

#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Collects trace lines; also silences log echo while it lives.
class TraceRecorder {
public:
    TraceRecorder() {
        eng::setLogEcho(false);
        eng::Trace::setSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~TraceRecorder() {
        eng::Trace::setSink(nullptr);
        eng::setLogEcho(true);
    }
    const std::vector<std::string>& lines() const { return lines_; }
    // Lines that contain every one of the given pieces.
    std::vector<std::string> matching(std::initializer_list<std::string> pieces) const {
        std::vector<std::string> found;
        for (const std::string& line : lines_) {
            bool all = true;
            for (const std::string& piece : pieces) all = all && line.find(piece) != std::string::npos;
            if (all) found.push_back(line);
        }
        return found;
    }
    // The frames of the lines that contain every piece, in order.
    std::vector<std::int64_t> framesOf(std::initializer_list<std::string> pieces) const {
        std::vector<std::int64_t> frames;
        for (const std::string& line : matching(pieces)) frames.push_back(std::stoll(line.substr(5)));
        return frames;
    }
    // Each piece is found on a later line than the one before it.
    bool inOrder(std::initializer_list<const char*> pieces) const {
        return inOrder(std::vector<std::string>(pieces.begin(), pieces.end()));
    }
    bool inOrder(const std::vector<std::string>& pieces) const {
        auto line = lines_.begin();
        for (const std::string& piece : pieces) {
            line = std::find_if(line, lines_.end(),
                                [&](const std::string& l) { return l.find(piece) != std::string::npos; });
            if (line == lines_.end()) return false;
            ++line;
        }
        return true;
    }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

class TestEngine {
public:
    explicit TestEngine(const std::string& resourceRoot = {})
        : engine_(eng::EngineOptions{true, resourceRoot, data_.str()}) {
        auto scene = eng::Scene::create();
        scene_ = scene.get();
        engine_.director().runWithScene(std::move(scene));
        frame();  // the scene is running from here on
    }

    eng::Engine& engine() { return engine_; }
    eng::Scene& scene() { return *scene_; }
    const TempFolder& data() const { return data_; }

    // Runs one frame; the trace's frame number follows.
    void frame() {
        eng::Trace::setFrame(frameNumber_++);
        engine_.runFrame();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    std::int64_t frameNumber() const { return frameNumber_; }

private:
    TempFolder data_;
    eng::Engine engine_;
    eng::Scene* scene_ = nullptr;
    std::int64_t frameNumber_ = 0;
};

}  // namespace testing_support
