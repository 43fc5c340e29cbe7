// The interstitial hook every scene class carries: the loading overlay with its bar, the
// requests to the Java side, and the answers that end it.
#pragma once

#include "core/Animations.hpp"
#include "core/Music.hpp"

namespace eng {
class Menu;
class ProgressTimer;
class Sprite;
}

class loadAd : public Animations, public Music {
public:
    ~loadAd() override;

    void loadInterAd(eng::Node* layer, eng::Menu* menu);
    void showImage();
    void returnFromAD(eng::Node* node, const BridgeParams& parameters);
    void onCloseReturn(eng::Node* node, const BridgeParams& parameters);

    eng::Node* adLayer = nullptr;             // not owned
    eng::Menu* adMenu = nullptr;              // not owned, may be none
    eng::Sprite* loadingBackground = nullptr;  // owned by adLayer while the overlay shows
    eng::Sprite* loadingStrip = nullptr;       // a child of loadingBackground
    eng::ProgressTimer* loadingBar = nullptr;  // a child of loadingBackground
    eng::Vec2 loadingBarPosition;

private:
    void buildOverlay();
    void runBar(float loadSeconds, bool logsReturn);
    void runInterstitialAfter(float seconds);
    void runQuickInterstitial();
    void askForInterstitial();
    void overlayDone(const char* logLine);
    void releaseLoadingFlag();
    void finish();
    void removeOverlay();
};
