/*
 * Sends each screen request through call(), with the factory taken from the level list for levels
 * and from the one installed table otherwise, so a missing factory ends in a log line instead of a
 * call.
 */
#include "core/Routes.hpp"

#include "core/LevelList.hpp"
#include "engine/base/Log.hpp"

#include <string>
#include <type_traits>
#include <utility>

namespace routes {
namespace {

Table& table() {
    static Table routes;
    return routes;
}

template <class Factory, class... Args>
auto call(const Factory& factory, const char* what, Args&&... args) {
    using Result = decltype(factory(std::forward<Args>(args)...));
    if (factory) return factory(std::forward<Args>(args)...);
    eng::log("routes", std::string("no route to ") + what);
    // A null pointer for scenes and the dialog; the popup opener returns void and needs no value.
    if constexpr (!std::is_void_v<Result>) return Result{};
}

}  // namespace

void install(Table routes) { table() = std::move(routes); }

std::unique_ptr<eng::Scene> levelSelection() { return call(table().levelSelection, "the level selection"); }

std::unique_ptr<eng::Scene> snapshot() { return call(table().snapshot, "the snapshot"); }

std::unique_ptr<eng::Scene> level(int levelNumber) {
    const LevelEntry* entry = levelList::level(levelNumber);
    // An unknown number becomes a null function pointer, which call() handles like an empty
    // std::function.
    return call(entry ? entry->createScene : nullptr, "a level");
}

void openLevelComplete(eng::Layer& level, int levelNumber) {
    call(table().levelComplete, "the level-complete popup", level, levelNumber);
}

eng::Node* addExitDialog(eng::Layer& layer, int zOrder, std::optional<float> globalZOrder) {
    return call(table().exitDialog, "the exit dialog", layer, zOrder, globalZOrder);
}

}  // namespace routes
