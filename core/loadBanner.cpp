/*
 * Asks for a banner and squeezes a layer vertically to make room for it. The stored flag "scaleY"
 * says whether a banner height is known, while the height itself is in "adData". Until the flag is
 * set, calls lead at most to a request; afterwards they scale the layer.
 */
#include "core/loadBanner.hpp"

#include "core/BannerHeight.hpp"
#include "core/GameLog.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"

loadBanner::~loadBanner() = default;

void loadBanner::setSceneScale(eng::Node* layer) {
    eng::KeyValueStore& store = eng::Engine::current()->store();
    const bool heightKnown = store.getBool("scaleY", false);
    const bool allowed = store.getBool("bannerAllowed", false);
    if (!heightKnown) {
        if (allowed) {
            bannerLayer = layer;
            setScale();
        }
        return;
    }
    // Reached only with a known height. A banner of 100 on a screen of 1000 gives a scale of 0.9;
    // a screen height of 0 gives 1, which avoids the division.
    NativeBridge::instance().sendMessage("showAd");
    const int screenHeight = screenHeightInPixels();
    // The stored height may not have come through a banner report.
    const int bannerHeight = bannerHeightWithin(store.getInt("adData", 0), screenHeight);
    const float scale = screenHeight > 0 ? 1.0f - static_cast<float>(bannerHeight) / screenHeight : 1.0f;
    GAME_LOG("ad size form java %f", static_cast<double>(bannerHeight));
    GAME_LOG("device scene height %d", screenHeight);
    GAME_LOG("scale of scene %f", static_cast<double>(scale));
    // Scaling from the bottom left corner keeps the lower edge in place, so the freed strip is at
    // the top.
    layer->setAnchorPoint({0.0f, 0.0f});
    layer->setScaleY(scale);
}

// bannerLayer must be set first, because it is registered with the selector.
void loadBanner::setScale() {
    NativeBridge& bridge = NativeBridge::instance();
    bridge.sendMessage("loadAdMobBanner", {{"bundleid", "loadADMob"}});
    bridge.removeSelectorGroup("bannerSel");
    bridge.addSelector("bannerSel", "returnFromBanner", selectorOf(this, &loadBanner::returnFromBanner), bannerLayer);
}

void loadBanner::returnFromBanner(eng::Node*, const BridgeParams&) {}

void loadBanner::loadBannerAd(eng::Node* layer) {
    if (!eng::Engine::current()->store().getBool("scaleY", false)) {
        bannerLayer = layer;
        setScale();
    } else {
        setSceneScale(layer);
    }
}

void loadBanner::stretchBack(eng::Node* layer) { layer->setScaleY(1.0f); }
