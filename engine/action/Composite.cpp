/*
 * Deep-copies the parts of a composite in their order, so that a copy shares no running state with
 * the original.
 */
#include "engine/action/Composite.hpp"

namespace eng::detail {

std::vector<std::unique_ptr<FiniteTimeAction>> cloneParts(
    const std::vector<std::unique_ptr<FiniteTimeAction>>& parts) {
    std::vector<std::unique_ptr<FiniteTimeAction>> copies;
    copies.reserve(parts.size());
    for (const auto& part : parts) copies.push_back(part->cloneFinite());
    return copies;
}

}  // namespace eng::detail
