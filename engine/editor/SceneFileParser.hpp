// Reads the JSON text of a scene file into its description (the schema is docs/scene-format.md).
#pragma once

#include "engine/editor/SceneDescription.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct SceneParseResult {
    std::shared_ptr<const SceneDescription> description;  // null when the text is not a scene file
    // Where and what the fault is: "line 3, column 7: ..." for bad JSON, else the JSON path of
    // the value, e.g. "root.children[2].pos: expected [x, y]".
    std::string error;
};

SceneParseResult parseSceneFile(std::string_view text, const std::string& fileName);

}  // namespace eng
