/*
 * Puts a loading overlay with a bar over a layer, asks the Java side for an interstitial and takes
 * the overlay down again. loadInterAd stores the layer and menu, showImage builds the overlay and
 * picks the timing by the stored use case, and timed callbacks then run overlayDone and finish. A
 * close report reaches onCloseReturn, which cleans up at once, whether or not the overlay is still
 * there. The stored flag isOnLoading and the overlayOwner pointer are set together and cleared
 * together.
 */
#include "core/loadAd.hpp"

#include "core/GameLog.hpp"
#include "core/InterstitialSettings.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/ProgressActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/ProgressTimer.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"

namespace {

const BridgeParams kAdMob = {{"bundleid", "loadADMob"}};

eng::KeyValueStore& store() { return eng::Engine::current()->store(); }

// The screen whose overlay is up: "isOnLoading" is its flag until the overlay goes.
const loadAd* overlayOwner = nullptr;

}  // namespace

// A screen left while its overlay shows (home during the bar) takes the flag down with it, or
// every later dialog would take the overlay for up.
loadAd::~loadAd() {
    // Another screen may have put up its own overlay since; its flag must survive this destructor.
    if (overlayOwner != this) return;
    overlayOwner = nullptr;
    // store() dereferences the current engine, so a screen destroyed after the engine is gone must
    // skip the write.
    if (eng::Engine::current()) store().setBool("isOnLoading", false);
}

void loadAd::loadInterAd(eng::Node* layer, eng::Menu* menu) {
    adLayer = layer;
    adMenu = menu;
    showImage();
}

// Needs adLayer set, since the overlay is added to it; adMenu may be null.
void loadAd::showImage() {
    buildOverlay();
    NativeBridge& bridge = NativeBridge::instance();
    bridge.removeSelectorGroup("AdSelectors");
    bridge.addSelector("AdSelectors", "returnFromAD", selectorOf(this, &loadAd::returnFromAD), adLayer);
    bridge.sendMessage("requestAdMobInterstitial", kAdMob);

    const int useCase = readInterstitialNumber(store(), kUseCase);
    const int loadSeconds = readInterstitialNumber(store(), kLoadSeconds);
    const int showSeconds = readInterstitialNumber(store(), kShowSeconds);
    if (useCase == 1 || useCase == 2) {
        runBar(static_cast<float>(loadSeconds), true);
        // The extra second matches the delay runBar puts before the fill, so showSeconds counts
        // from the moment the bar starts to move. With loadSeconds 5 and showSeconds 3, the
        // interstitial is asked for at 4 s, the bar is full at 6 s and the overlay goes at 6.2 s.
        runInterstitialAfter(static_cast<float>(showSeconds + 1));
    } else if (useCase == 3) {
        runQuickInterstitial();
    } else {
        // An unknown flavour asks for no interstitial, but the overlay goes as in the longest case.
        runBar(static_cast<float>(loadSeconds), false);
    }
}

void loadAd::buildOverlay() {
    auto background = eng::Sprite::create("Adloading/bg.png");
    background->setAnchorPoint({0.0f, 0.0f});
    background->setPosition(0.0f, 0.0f);
    loadingBackground = adLayer->add(std::move(background), 9);
    if (adMenu) adMenu->setEnabled(false);
    const eng::Size visible = eng::Director::current()->getVisibleSize();
    // The height works out at 50% - 34% = 16% of the visible height, so 160 when that is 1000.
    loadingBarPosition = {visible.width * 0.5f, visible.height * 0.5f - visible.height * 34.0f / 100.0f};
    store().setBool("isOnLoading", true);
    overlayOwner = this;
    NativeBridge::instance().sendMessage("hideAd");
    // Undoes any banner squeeze while the overlay shows; setSceneScale in overlayDone or
    // onCloseReturn applies it again.
    adLayer->setScaleY(1.0f);

    auto strip = eng::Sprite::create("Adloading/strip.png");
    strip->setPosition(loadingBarPosition);
    loadingStrip = loadingBackground->add(std::move(strip), 3);
    auto bar = eng::ProgressTimer::create("Adloading/bar.png");
    bar->setMidpoint({0.0f, 0.5f});
    bar->setBarChangeRate({1.0f, 0.0f});
    bar->setPosition(loadingBarPosition);
    bar->setPercentage(0.0f);
    loadingBar = loadingBackground->add(std::move(bar), 2);
}

// The bar fills, then the overlay goes; with logsReturn the defined use cases' line is written.
void loadAd::runBar(float loadSeconds, bool logsReturn) {
    using namespace eng;
    // The sequence runs on the bar, not on this screen, so onCloseReturn can cancel the fill and
    // both callbacks through loadingBar alone.
    loadingBar->runAction(sequence(
        DelayTime::create(1.0f), ProgressTo::create(loadSeconds, 100.0f),
        CallFunc::create([this, logsReturn] { overlayDone(logsReturn ? "i am back form hell" : nullptr); }),
        DelayTime::create(0.2f), CallFunc::create([this] { finish(); })));
}

void loadAd::runInterstitialAfter(float seconds) {
    using namespace eng;
    runAction(sequence(DelayTime::create(seconds), CallFunc::create([this] { askForInterstitial(); })));
}

void loadAd::runQuickInterstitial() {
    using namespace eng;
    // This sequence runs on the screen itself: the request goes out at 0.2 s and the overlay
    // leaves at 0.4 s, with the bar still at 0.
    runAction(sequence(DelayTime::create(0.2f), CallFunc::create([this] { askForInterstitial(); }),
                       DelayTime::create(0.2f), CallFunc::create([this] {
                           overlayDone("i am back form another hell");
                           finish();
                       })));
}

void loadAd::askForInterstitial() {
    NativeBridge& bridge = NativeBridge::instance();
    // The group held returnFromAD since showImage; from here on it carries the close report
    // instead.
    bridge.removeSelectorGroup("AdSelectors");
    bridge.addSelector("AdSelectors", "onCloseReturn", selectorOf(this, &loadAd::onCloseReturn), adLayer);
    bridge.sendMessage("loadAdMobInterstitial", kAdMob);
}

void loadAd::overlayDone(const char* logLine) {
    releaseLoadingFlag();
    NativeBridge::instance().sendMessage("showAd");
    setSceneScale(adLayer);
    if (logLine) GAME_LOG("%s", logLine);
}

void loadAd::releaseLoadingFlag() {
    store().setBool("isOnLoading", false);
    // The flag is cleared in any case, but the pointer only when it is this screen's.
    if (overlayOwner == this) overlayOwner = nullptr;
}

void loadAd::finish() {
    removeOverlay();
    if (adMenu) adMenu->setEnabled(true);
}

// A close report may come after the overlay went: then only the flags and the menu change.
void loadAd::removeOverlay() {
    if (!loadingBackground) return;
    // The strip and the bar are children of the background and leave with it, so all three
    // pointers are nulled; the null checks here and in onCloseReturn rely on that.
    loadingBackground->removeFromParent();
    loadingBackground = nullptr;
    loadingStrip = nullptr;
    loadingBar = nullptr;
}

void loadAd::returnFromAD(eng::Node*, const BridgeParams&) { GAME_LOG("i am called returnFromAD"); }

void loadAd::onCloseReturn(eng::Node*, const BridgeParams&) {
    GAME_LOG("i am called onCloseReturn");
    // Must come before removeOverlay, which nulls loadingBar. Otherwise the bar's pending
    // callbacks could run the clean-up a second time.
    if (loadingBar) loadingBar->stopAllActions();
    setSceneScale(adLayer);
    releaseLoadingFlag();
    removeOverlay();
    if (adMenu) adMenu->setEnabled(true);
}
