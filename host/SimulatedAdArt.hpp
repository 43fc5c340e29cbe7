// How the simulated ads look: flat quads drawn over the game, in design points.
#pragma once

#include "engine/base/Geometry.hpp"

namespace eng {
class Renderer;
}

namespace host::detail {

// A banner strip filling the area: a bright card with an "AD" badge and lines of fake copy.
void drawBanner(eng::Renderer& renderer, const eng::Rect& area);
// A full-window advertisement: a big "AD" card and a close mark in the top-right corner.
void drawInterstitial(eng::Renderer& renderer, const eng::Rect& area);

}  // namespace host::detail
