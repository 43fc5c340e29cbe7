// The black strip above the 960 × 640 design area: it shows only when the banner squeeze frees
// the top of the screen, and hides whatever lies up there.
#pragma once

#include "engine/scene/Sprite.hpp"

inline void addBlackStrip(eng::Node& layer) {
    auto strip = eng::Sprite::create("black.png");
    strip->setAnchorPoint({0.0f, 0.0f});
    strip->setScale(9.8f, 10.0f);
    strip->setPosition(0.0f, 640.0f);
    layer.addChild(std::move(strip), 20);
}
