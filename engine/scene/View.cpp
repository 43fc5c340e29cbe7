/*
 * Sets the design area: a non-positive side keeps the old size, but the policy still changes.
 */
#include "engine/scene/View.hpp"

namespace eng {

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width > 0.0f && height > 0.0f) designSize_ = {width, height};
    policy_ = policy;
}

}  // namespace eng
