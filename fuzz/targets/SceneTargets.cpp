// Scene files: their JSON text alone, and the node trees, bone rigs and timelines built from it.
#include "FuzzTargets.hpp"

#include "FuzzEngine.hpp"

#include "engine/editor/SceneBuilder.hpp"
#include "engine/editor/SceneFileParser.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/scene/Node.hpp"

namespace fuzz {
namespace {

// Instances name the fixtures' files, which are found through the engine's search paths.
std::shared_ptr<const eng::SceneDescription> loadInstance(const std::string& file, std::string& error) {
    auto scene = eng::SceneReader::describe(file);
    if (!scene) error = "cannot load " + file;
    return scene;
}

// Plays every animation to its end and shows a few frames held.
void runTimeline(eng::Timeline& timeline, eng::Node& root) {
    timeline.startWithTarget(&root);
    for (const eng::TimelineAnimation& animation : timeline.description().animations) {
        timeline.play(animation.name, false);
        for (int step = 0; step < 8; ++step) timeline.step(0.25f);
        timeline.play(animation.name, true);
        timeline.step(1.0f / 30.0f);
    }
    for (int frame : {0, timeline.getDuration() / 2, timeline.getDuration(), timeline.getDuration() + 7}) {
        timeline.gotoFrameAndPause(frame);
        timeline.resume();
        timeline.step(0.5f);
    }
}

}  // namespace

int sceneFile(const std::uint8_t* data, std::size_t size) {
    eng::parseSceneFile(asText(data, size), "fuzz.csb");
    return 0;
}

int sceneBuild(const std::uint8_t* data, std::size_t size) {
    fuzzEngine();
    const eng::SceneParseResult parsed = eng::parseSceneFile(asText(data, size), "fuzz.csb");
    if (!parsed.description) return 0;
    std::string error;
    std::unique_ptr<eng::Node> root = eng::detail::SceneBuilder(loadInstance).build(*parsed.description, error);
    if (!root) return 0;
    eng::Timeline timeline(parsed.description->timeline);
    runTimeline(timeline, *root);
    return 0;
}

}  // namespace fuzz
