/*
 * Turns a scene file name into a shared parsed description, and builds fresh nodes or a timeline
 * from it. Node trees, timelines and plain descriptions all start in describe(), which asks load()
 * for the description and logs a failure. load() resolves the name to a full path and reads and
 * parses only on a cache miss.
 */
#include "engine/editor/SceneReader.hpp"

#include "engine/base/AssetFile.hpp"
#include "engine/base/Log.hpp"
#include "engine/editor/SceneBuilder.hpp"
#include "engine/editor/SceneFileParser.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Node.hpp"

#include <unordered_map>

namespace eng {
namespace {

// Parsed files by full path; only the main thread reads scene files.
std::unordered_map<std::string, std::shared_ptr<const SceneDescription>>& parsedFiles() {
    static std::unordered_map<std::string, std::shared_ptr<const SceneDescription>> files;
    return files;
}

// Fills error and returns null on failure. Failures are not cached, so the next call tries the
// file again.
std::shared_ptr<const SceneDescription> load(const std::string& file, std::string& error) {
    Engine* engine = Engine::current();
    // Without a running engine the path stays empty, and the file is reported as not found.
    const std::string path = engine ? engine->files().fullPathFor(file) : std::string{};
    if (path.empty()) {
        error = "scene file '" + file + "' not found";
        return nullptr;
    }
    // Keyed by full path, so two names that resolve to one file share a description.
    auto& cache = parsedFiles();
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    // The path is found already; looked up again it would sit under a relative root twice.
    const std::optional<std::string> text = readAsset(path);
    if (!text) {
        error = "scene file '" + file + "' cannot be read";
        return nullptr;
    }
    SceneParseResult parsed = parseSceneFile(*text, file);
    if (!parsed.description) {
        error = "scene file '" + file + "': " + parsed.error;
        return nullptr;
    }
    cache.emplace(path, parsed.description);
    return parsed.description;
}

}  // namespace

std::shared_ptr<const SceneDescription> SceneReader::describe(const std::string& file) {
    std::string error;
    std::shared_ptr<const SceneDescription> scene = load(file, error);
    if (!scene) log("scene", error);
    return scene;
}

std::unique_ptr<Node> SceneReader::createNode(const std::string& file) {
    const std::shared_ptr<const SceneDescription> scene = describe(file);
    if (!scene) return nullptr;
    std::string error;
    // The builder gets load() itself, so instanced files go through the same cache, and their
    // faults come back in error instead of being logged in describe().
    std::unique_ptr<Node> root = detail::SceneBuilder(load).build(*scene, error);
    if (!root) log("scene", "scene file '" + file + "': " + error);
    return root;
}

std::unique_ptr<Timeline> SceneReader::createTimeline(const std::string& file) {
    const std::shared_ptr<const SceneDescription> scene = describe(file);
    return scene ? std::make_unique<Timeline>(scene->timeline) : nullptr;
}

// Drops only the cache's references; a timeline still holding its description keeps it alive.
void SceneReader::purgeCache() { parsedFiles().clear(); }

}  // namespace eng
