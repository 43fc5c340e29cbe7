// Builds node trees from parsed scene files, instances of other scene files included.
#pragma once

#include "engine/editor/SceneDescription.hpp"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;
class Texture;

namespace detail {

class SceneBuilder {
public:
    // Nesting deeper than this is taken for a runaway chain of instances.
    static constexpr std::size_t kMaxInstanceDepth = 8;

    // Finds the parsed description of an instanced file; null, with error set, when it cannot.
    using Loader = std::function<std::shared_ptr<const SceneDescription>(const std::string& file, std::string& error)>;
    explicit SceneBuilder(Loader loader) : loader_(std::move(loader)) {}

    // Null, with error set to the place and the fault ("root.children[1]: ..."), when an
    // instance cannot be built.
    std::unique_ptr<Node> build(const SceneDescription& scene, std::string& error);

private:
    struct Fault {
        std::string where;  // below the root, e.g. ".children[1]"
        std::string message;
    };
    std::unique_ptr<Node> buildNode(const SceneNodeDescription& description, Fault& fault);
    std::unique_ptr<Node> makeNode(const SceneNodeDescription& description, Fault& fault);
    std::unique_ptr<Node> makeInstance(const std::string& file, Fault& fault);
    std::shared_ptr<Texture> picture(const std::string& file);
    static void applyProperties(const SceneNodeDescription& description, Node& node);

    Loader loader_;
    // Pictures by name for this build: rigs show one picture many times, and each search costs.
    std::unordered_map<std::string, std::shared_ptr<Texture>> pictures_;
    std::vector<const SceneDescription*> openFiles_;  // the files being built, outermost first
};

}  // namespace detail
}  // namespace eng
