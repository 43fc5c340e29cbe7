/*
 * Runs the panel that lies over the main menu. init reads the stored flags, builds the scene,
 * looks up its nodes and asks for two feeds, whose answers fill in the advertisement, the
 * thumbnail strip and the exit panel. After that onTouchBegan and onBackKey pick an action from a
 * few flags and from which nodes are visible. The actions switch scene touch off, play an
 * animation and restore things after a short delay, usually through unblockMenu. The stored
 * "isAdShowing" flag is what the panel shares with the main menu, so a path that sets it needs a
 * later one that clears it.
 */
#include "promo/mainAd.hpp"

#include "core/GameLog.hpp"
#include "core/ScreenFactory.hpp"
#include "promo/FeedRequest.hpp"
#include "core/HitTest.hpp"
#include "promo/PrivacyPage.hpp"
#include "promo/PromotionKeys.hpp"
#include "promo/RunAfter.hpp"
#include "promo/StoreLink.hpp"

#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/RepeatForever.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"

using namespace eng;

namespace {

// An advertisement this opaque is up (its timeline fades it in to 255).
constexpr std::uint8_t kShownOpacity = 251;

KeyValueStore& store() { return Engine::current()->store(); }

// Passing null through lets lookups be chained: when "modal" is missing, its cross, link and
// button all come out null too.
Node* childOf(Node* parent, const char* name) { return parent ? parent->getChildByName(name) : nullptr; }

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void play(Timeline* timeline, const char* animation) {
    if (timeline) timeline->play(animation, false);
}

// A stored picture path, or nothing while its download has not started.
std::optional<std::string> storedPicture(const char* pathKey) {
    // The marker is also the default, so a key that was never written and one that holds the
    // marker give the same answer.
    std::string path = store().getString(pathKey, promo::kNullText);
    if (path == promo::kNullText) return std::nullopt;
    return path;
}

}  // namespace

mainAd::mainAd() { setScreenName("mainAd"); }

std::unique_ptr<mainAd> mainAd::createmainAd(Menu* menu, Node* layer) { return create(menu, layer); }

std::unique_ptr<mainAd> mainAd::create(Menu* menu, Node* layer) { return createScreen<mainAd>(menu, layer); }

// A scene file that does not load is no failure here: promoRoot and the pointers found through it
// stay null, and init still goes on to ask for the feeds.
bool mainAd::init(Menu* menu, Node* layer) {
    // Without the menu's layer there is nothing to put the panel over.
    if (!Layer::init() || !layer) return false;
    hostMenu = menu;
    hostLayer = layer;
    cellSize = 150;
    // Copied once for the life of this panel; beginExitClose uses the copy, so a later change in
    // the store does not reach it.
    isOnMainCopy = store().getBool("isOnMain", false);
    exitReady = store().getBool(promo::kExitPicture.completionKey, false);
    adReady = store().getBool(promo::kAdPicture.completionKey, false);
    thumbReady = store().getBool(promo::kThumbPicture.completionKey, false);

    auto listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    EventDispatcher::current()->addListener(std::move(listener), this);

    // The flag lives in the store and can outlast a panel, so one left set by an earlier panel
    // must not block the menu now.
    setAdShowing(false);
    policyBackArmed = true;
    switch2On = true;
    // Counts as open although no window is in sight yet: thumbnail taps are ignored, and an exit
    // panel request by the back key only clears the flag. loadDefault2, called at the end of init
    // when no exit picture is ready, resets it.
    modalOpen = true;
    switch1On = false;
    exitShown = false;
    useCase = load = show = 0;

    if (auto root = SceneReader::createNode("mainAd.csb")) {
        root->setPosition(480.0f, 320.0f);
        root->setAnchorPoint({0.5f, 0.5f});
        root->setGlobalZOrder(20.0f);
        // The node is set up before this line because the move empties root; from here on
        // promoRoot only borrows the child.
        promoRoot = addChild(std::move(root), 0);
        if (auto timeline = SceneReader::createTimeline("mainAd.csb")) {
            promoTimeline = promoRoot->runAction(std::move(timeline));
            // Frame 0 keeps the advertisement and the privacy window out of sight.
            promoTimeline->gotoFrameAndPause(0);
        }
    }
    // A node of another type gives null just as a missing one does, and adClose, searched below
    // it, is then null as well.
    adImage = dynamic_cast<Sprite*>(childOf(promoRoot, "ad"));
    adClose = childOf(adImage, "cross");
    thumbImage = dynamic_cast<Sprite*>(childOf(promoRoot, "newImg"));
    thumbFrame = childOf(thumbImage, "newAppImages");
    privacyButton = childOf(promoRoot, "privacyBtn");
    Node* modal = childOf(promoRoot, "modal");
    modalClose = childOf(modal, "cross");
    privacyLink = childOf(modal, "link");
    modalOk = childOf(modal, "btnOk");
    if (privacyLink) privacyLink->setPositionX(privacyLink->getPositionX() + 6.0f);
    // Opacity 0 matters besides hiding: it keeps isAdvertisementUp false. showThumbnails undoes
    // both settings for the strip.
    for (auto [picture, ready] : {std::pair{adImage, adReady}, std::pair{thumbImage, thumbReady}}) {
        if (picture && !ready) {
            picture->setVisible(false);
            picture->setOpacity(0);
        }
    }

    // The lock lasts 4 s at most. loadDefault2 and a usable exit feed answer lift it sooner, so
    // with no exit picture ready it is already gone when init returns.
    startLock = true;
    disableSceneTouch();
    runAction(sequence(DelayTime::create(4.0f), CallFunc::create([this] {
                           startLock = false;
                           enableSceneTouch();
                       })));

    // An answer can arrive after the panel is gone, so the callbacks test this handle before they
    // touch the panel through the captured pointer.
    const NodeHandle panel(this);
    if (store().getString(promo::kMainFeedKey, promo::kNullText) != promo::kNullText) {
        promo::requestFeed(promo::kMainFeedPath, [panel, this](const HttpResponse& response) {
            if (panel) onHttpRequestCompleted(response);
        });
    }
    policyClosedByBack = false;
    exitPanel.pick = 0;
    // Exactly one of two ways leads to an exit panel: the plain one at once, or the one with
    // pictures when the feed answers. Until then the back key is not listened for.
    if (!exitReady) {
        loadDefault2();
    } else {
        promo::requestFeed(promo::kExitFeedPath, [panel, this](const HttpResponse& response) {
            if (panel) onHttpRequestCompleted2(response);
        });
    }
    return true;
}

void mainAd::loadDefault() {}

void mainAd::loadDefault2() {
    enableSceneTouch();
    // With this off, a back key press that neither dismisses the advertisement nor takes the
    // first-close branch goes to the exit panel branch of onBackKey.
    policyBackArmed = false;
    startLock = false;
    exitShown = false;
    exitPanel.listenForBackKey([this] { onBackKey(); });
    exitPanel.buildPlain(this);
    setShown(privacyButton, true);
    setScaleY(1.0f);
    setAdShowing(false);
    modalOpen = false;
}

void mainAd::onHttpRequestCompleted2(const HttpResponse& response) {
    if (!promo::isUsableFeedAnswer(response) || !exitReady) {
        loadDefault2();
        return;
    }
    // Only the lock is lifted here. Scene touch may still be off from init, and onTouchBegan then
    // offers every touch to the exit panel alone.
    startLock = false;
    exitShown = false;
    exitPanel.buildWithPictures(this);
    exitPanel.listenForBackKey([this] { onBackKey(); });
}

void mainAd::onHttpRequestCompleted(const HttpResponse& response) {
    if (!promo::isUsableFeedAnswer(response)) return;
    // The stored text, not the answer: what the promotion kept is what the panel shows.
    const std::string text = store().getString(promo::kMainFeedKey, promo::kNullText);
    if (text.empty() || text == promo::kNullText) {
        if (thumbImage) thumbImage->setOpacity(0);
        setShown(privacyButton, true);
        enableSceneTouch();
        setScaleY(1.0f);
        setAdShowing(false);
        modalOpen = false;
        return;
    }
    const std::optional<promo::MainFeed> feed = promo::parseMainFeed(text);
    // Nothing has been assigned yet, so text that does not parse leaves the fields and the stored
    // numbers as they were.
    if (!feed) return;
    switch1On = feed->switch1On;
    switch2On = feed->switch2On;
    useCase = feed->useCase;
    load = feed->load;
    show = feed->show;
    store().setInt(promo::kUseCaseKey, useCase);
    store().setInt(promo::kLoadKey, load);
    store().setInt(promo::kShowKey, show);
    thumbImageUrl = feed->thumbImageUrl;
    promo::splitAppIds(feed->appIds, newAppIds);
    adPackageId = feed->adPackageId;
    adImageUrl = feed->adImageUrl;

    if (const auto picture = storedPicture(promo::kThumbPicture.pathKey); thumbReady && picture)
        showThumbnails(*picture);
    const std::optional<std::string> advertisement =
        adReady ? storedPicture(promo::kAdPicture.pathKey) : std::nullopt;
    if (!(switch1On && switch2On)) {
        setShown(privacyButton, true);
        // Without an advertisement to close, nothing would ever free the menu again.
        if (advertisement) setAdShowing(true);
    }
    // Must follow the block above, which may just have set the flag: an advertisement without a
    // package id does not hold the menu back.
    if (adPackageId.empty()) setAdShowing(false);
    if (advertisement) showAdvertisement(*advertisement);
}

void mainAd::showThumbnails(const std::string& picture) {
    if (!thumbImage) return;
    thumbImage->setTexture(picture);
    // The strip starts on the cell of index 2 while it counts from 0, so a tap opens id 1.
    setThumbCell(2);
    thumbIndex = 0;
    thumbImage->setVisible(true);
    thumbImage->setOpacity(255);
    if (thumbFrame) {
        thumbFrame->setPosition(75.9f, 85.76f);
        thumbFrame->setVisible(true);
        thumbFrame->setOpacity(255);
    }
    animateNewApps();
}

void mainAd::showAdvertisement(const std::string& picture) {
    if (adImage) adImage->setTexture(picture);
    enableSceneTouch();
    // With both switches on, the picture is loaded but no animation brings it in. With only the
    // second on, "policyInComing" plays and the window counts as open; with the second off,
    // "adIncoming" plays.
    if (switch1On && switch2On) return;
    const char* incoming = "adIncoming";
    if (!switch1On && switch2On) {
        incoming = "policyInComing";
        modalOpen = true;
    }
    // The captured pointer refers to a string literal, so it is still valid when the delayed call
    // runs.
    runAction(sequence(DelayTime::create(0.1f), CallFunc::create([this, incoming] { play(promoTimeline, incoming); })));
}

// Each call adds another endless action, so a second call on the same panel would move the strip
// twice in every 0.7 s. The index runs 1, 2, 3, 0 and round again.
void mainAd::animateNewApps() {
    runAction(RepeatForever::create(sequence(DelayTime::create(0.7f), CallFunc::create([this] {
                                                 thumbIndex = (thumbIndex + 1) % 4;
                                                 setThumbCell(thumbIndex);
                                             }))));
}

// Cells run left to right, then top to bottom.
void mainAd::setThumbCell(int index) {
    if (!thumbImage) return;
    const float side = static_cast<float>(cellSize);
    // With cells of 150, index 2 gives the rectangle at (0, 150) and index 3 the one at (150,
    // 150).
    thumbImage->setTextureRect({side * static_cast<float>(index % 2), side * static_cast<float>(index / 2), side, side});
}

bool mainAd::onTouchBegan(Touch& touch) {
    // The main menu gets the touch too and decides by "isAdShowing".
    if (startLock) return false;
    GAME_LOG("inside promotion classs touch");
    const Vec2 point = touch.getLocation();
    // Switching scene touch off therefore silences the advertisement, the strip and the privacy
    // controls, but not the exit panel.
    if (!isSceneTouchEnable()) {
        touchExitPanel(point);
    } else if (isAdvertisementUp() && hitsWorldPoint(adClose, point)) {
        dismissAdvertisement(std::nullopt);
    } else if (isAdvertisementUp() && hitsWorldPoint(adImage, point)) {
        dismissAdvertisement(adPackageId);
    } else if (exitShown) {
        touchExitPanel(point);
    } else if (hitsWorldPoint(thumbImage, point) && thumbImage->isVisible() && !modalOpen) {
        openThumbnailApp();
    } else if (hitsWorldPoint(privacyButton, point) && privacyButton->isVisible()) {
        openPrivacyWindow();
    } else if (privacyButton && !privacyButton->isVisible() &&
               (hitsWorldPoint(modalClose, point) || hitsWorldPoint(modalOk, point))) {
        closePrivacyWindow();
    } else if (privacyButton && !privacyButton->isVisible() && hitsWorldPoint(privacyLink, point) &&
               privacyLink->isVisible()) {
        openPrivacyPage();
    } else {
        touchExitPanel(point);
    }
    return false;
}

// The app of the cell on show when the finger came down.
void mainAd::openThumbnailApp() {
    disableSceneTouch();
    // The id is copied now because the strip can move on to another cell during the half second.
    promo::runAfter(*this, 0.5f, [this] { releaseTouch(); }, [id = newAppIds[thumbIndex]] { promo::openStoreLink(id); });
}

// While the picture is still fading and below the limit, taps on it fall through to the later
// tests in onTouchBegan.
bool mainAd::isAdvertisementUp() const { return adImage && adImage->getOpacity() >= kShownOpacity; }

void mainAd::dismissAdvertisement(const std::optional<std::string>& packageId) {
    disableSceneTouch();
    play(promoTimeline, "adOutGoing");
    // The optional is captured by value, as callers pass a temporary or a field that may change
    // before the delay ends.
    promo::runAfter(*this, 0.5f, [this, packageId] {
        exitShown = false;
        if (packageId) promo::openStoreLink(*packageId);
        unblockMenu();
    });
}

void mainAd::openPrivacyWindow() {
    disableSceneTouch();
    setShown(privacyButton, false);
    setShown(privacyLink, true);
    play(promoTimeline, "policyInComing");
    setAdShowing(true);
    modalOpen = true;
    // Only touch and the menu come back here. "isAdShowing" stays set while the window is open and
    // is cleared by unblockMenu when it closes.
    promo::runAfter(*this, 0.5f, [this] { releaseTouch(); });
}

void mainAd::closePrivacyWindow() {
    disableSceneTouch();
    setShown(privacyButton, true);
    setShown(privacyLink, false);
    modalOpen = false;
    play(promoTimeline, "policyOutGoing");
    promo::runAfter(*this, 0.5f, [this] { unblockMenu(); });
}

void mainAd::openPrivacyPage() {
    // Hidden at once, so that another tap no longer passes the visibility test that leads here.
    privacyLink->setVisible(false);
    GAME_LOG("current opacity = %d", privacyLink->getOpacity());
    disableSceneTouch();
    GAME_LOG("me clicked");
    Engine::current()->urls().open(promo::privacyPageUrl());
    promo::runAfter(*this, 0.2f, [this] { unblockMenu(); });
    modalOpen = false;
    play(promoTimeline, "policyOutGoing");
    setShown(privacyButton, true);
}

void mainAd::touchExitPanel(Vec2 point) {
    GAME_LOG("inside exit touch");
    exitPanel.tap(point, {.no = [this] {
                              beginExitClose(true);
                              finishExitClose();
                          },
                          .rate = [this] {
                              beginExitClose(true);
                              promo::openStoreLink(promo::kThisAppId);
                              finishExitClose();
                          },
                          .tile = [this](const std::string& packageId) {
                              beginExitClose(true);
                              finishExitClose(packageId);
                          }});
}

// Suppose neither picture is ready, policyBackArmed is still true and the window is open. The
// first press closes it and sets policyClosedByBack. If the window is opened again, the next press
// reaches the last branch, closes it and disarms. From the third time on, the press goes to
// openExitPanel, which closes an open window instead of showing the exit panel.
void mainAd::onBackKey() {
    if (isAdvertisementUp() && (adReady || thumbReady)) {
        dismissAdvertisement(std::nullopt);
    } else if (privacyButton && !privacyButton->isVisible() && !adReady && !thumbReady && !policyClosedByBack) {
        policyClosedByBack = true;
        closePrivacyWindow();
    } else if ((privacyButton && privacyButton->isVisible()) || adReady || thumbReady || !policyBackArmed) {
        if (exitShown) {
            beginExitClose(false);
            finishExitClose();
        } else {
            openExitPanel();
        }
    } else {
        policyBackArmed = false;
        closePrivacyWindow();
    }
}

void mainAd::openExitPanel() {
    exitPanel.drawPickForBackKey();
    // With the privacy window open this press only closes the window.
    if (!modalOpen) {
        exitPanel.play("exitIn");
        exitShown = true;
        setAdShowing(true);
        promo::uncoverBanner(*hostLayer);
    }
    setShown(privacyButton, true);
    modalOpen = false;
    play(promoTimeline, "policyOutGoing");
    promo::setMenuEnabled(hostMenu, false);
}

void mainAd::beginExitClose(bool byTouch) {
    exitShown = false;
    // Read afresh at each closing, unlike isOnMainCopy, because the overlay can come and go while
    // the panel lives.
    loadingCopy = store().getBool("isOnLoading", false);
    if (byTouch || isOnMainCopy || loadingCopy) promo::uncoverBanner(*hostLayer);
}

// Call beginExitClose first: it clears exitShown, whose value is handed on to leave here.
void mainAd::finishExitClose(const std::optional<std::string>& tileId) {
    exitPanel.leave(*this, exitShown, tileId, [this] { unblockMenu(); });
}

void mainAd::releaseTouch() {
    enableSceneTouch();
    promo::setMenuEnabled(hostMenu, true);
}

void mainAd::unblockMenu() {
    releaseTouch();
    setAdShowing(false);
}

void mainAd::setAdShowing(bool showing) { store().setBool("isAdShowing", showing); }
