// Loads scene files (docs/scene-format.md): node trees and their timelines. Each file is parsed
// once and its description kept; every call builds fresh nodes or a fresh timeline from it.
#pragma once

#include "engine/editor/SceneDescription.hpp"
#include "engine/editor/Timeline.hpp"

#include <memory>
#include <string>

namespace eng {

class Node;

class SceneReader {
public:
    // Files are found through the current engine's search paths. A missing or malformed file
    // gives null and one log line naming the file and the place of the fault.
    static std::unique_ptr<Node> createNode(const std::string& file);
    static std::unique_ptr<Timeline> createTimeline(const std::string& file);
    // The parsed file, for tools and checks; null like the above.
    static std::shared_ptr<const SceneDescription> describe(const std::string& file);
    // Forgets every parsed file, so that the next use reads it again.
    static void purgeCache();
};

}  // namespace eng
