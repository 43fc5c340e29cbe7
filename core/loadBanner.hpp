// The banner hook every screen carries: asks the Java side for a banner and squeezes a layer
// to free the strip it needs at the top of the screen.
#pragma once

#include "core/NativeBridge.hpp"
#include "engine/scene/Scene.hpp"

class loadBanner : public eng::Layer {
public:
    ~loadBanner() override;
    using eng::Node::setScale;

    void setSceneScale(eng::Node* layer);
    // Requests a banner for bannerLayer.
    void setScale();
    void returnFromBanner(eng::Node* node, const BridgeParams& parameters);
    void loadBannerAd(eng::Node* layer);
    void stretchBack(eng::Node* layer);

    eng::Node* bannerLayer = nullptr;  // not owned
};
