// A headless engine whose resource root is the editor fixtures, with helpers for scene files.
#pragma once

#include "engine/editor/SceneReader.hpp"
#include "support/TempFolder.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>
#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

namespace editor_testing {

class EditorFixture : public ::testing::Test {
protected:
    ~EditorFixture() override { eng::SceneReader::purgeCache(); }

    // Files written by a test are named by their full path, so they never meet another test's.
    std::string write(const std::string& name, const std::string& text) { return files_.write(name, text); }
    std::string path(const std::string& name) const { return files_.file(name); }

    // The texts of the log lines under the scene file loader's tag.
    std::vector<std::string> sceneLogLines() const { return logTexts("scene"); }
    std::vector<std::string> logTexts(const std::string& tag) const {
        std::vector<std::string> texts;
        for (const std::string& line : trace_.lines()) {
            json_t* event = json_loads(line.c_str(), 0, nullptr);
            const char* ev = json_string_value(json_object_get(event, "ev"));
            const char* lineTag = json_string_value(json_object_get(event, "tag"));
            if (ev && lineTag && std::string(ev) == "log" && lineTag == tag)
                texts.emplace_back(json_string_value(json_object_get(event, "text")));
            json_decref(event);
        }
        return texts;
    }

    eng::Node* addToScene(std::unique_ptr<eng::Node> node) { return world_.scene().addChild(std::move(node)); }
    // Runs a fresh timeline of the file on the node; the caller keeps a plain pointer to it.
    eng::Timeline* runTimeline(eng::Node* node, const std::string& file) {
        std::unique_ptr<eng::Timeline> timeline = eng::SceneReader::createTimeline(file);
        eng::Timeline* raw = timeline.get();
        node->runAction(std::move(timeline));
        return raw;
    }

    testing_support::TraceRecorder trace_;
    testing_support::TestEngine world_{PANTRY_SOURCE_DIR "/tests/fixtures/editor"};

private:
    testing_support::TempFolder files_;
};

}  // namespace editor_testing
