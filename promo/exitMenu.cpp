/*
 * Drives the exit dialog: init() prepares it unseen on its host screen, the back key opens or
 * closes it, and its no, rate and tile buttons close it. Whether the exit picture was complete at
 * init() picks between the plain form and the one with pictures, which first waits for a feed
 * answer. The panel holds the buttons, while this class keeps the flags, the scene's touches and
 * the host menu in step. Opening turns the menu and the touches off, so a way of closing has to
 * give both back.
 */
#include "promo/exitMenu.hpp"

#include "core/ScreenFactory.hpp"
#include "promo/FeedRequest.hpp"
#include "promo/Promotion.hpp"
#include "promo/PromotionKeys.hpp"
#include "promo/StoreLink.hpp"

#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"

using namespace eng;

namespace {

KeyValueStore& store() { return Engine::current()->store(); }

}  // namespace

exitMenu::exitMenu() { setScreenName("exitMenu", ScreenShows::WhenOpened); }

std::unique_ptr<exitMenu> exitMenu::createExitMenu(Menu* menu, Node* layer) { return create(menu, layer); }

std::unique_ptr<exitMenu> exitMenu::create(Menu* menu, Node* layer) { return createScreen<exitMenu>(menu, layer); }

bool exitMenu::init(Menu* menu, Node* layer) {
    // Without a screen to cover there is no dialog.
    if (!Layer::init() || !layer) return false;
    hostMenu = menu;
    hostLayer = layer;
    loadingCopy = store().getBool("isOnLoading", false);
    // Read before callForLinks() and then kept: a picture that finishes later does not change the
    // form of this dialog.
    exitReady = store().getBool(promo::kExitPicture.completionKey, false);

    auto listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    EventDispatcher::current()->addListener(std::move(listener), this);

    Promotion::instance()->callForLinks();

    NativeBridge::instance().sendMessage("showAd");
    setSceneScale(hostLayer);
    if (loadingCopy) promo::uncoverBanner(*hostLayer);

    locked = true;
    exitPanel.pick = 0;
    disableSceneTouch();
    // Frees the dialog when no answer has built a form within 3 s; a form built sooner unlocks it
    // at once.
    runAction(sequence(DelayTime::create(3.0f), CallFunc::create([this] {
                           locked = false;
                           enableSceneTouch();
                       })));

    if (!exitReady) {
        loadDefault();
    } else {
        // callForLinks() skips the exit feed once its picture is complete, so the dialog asks for
        // it here. The handle is tested first because isRunning() must not be called on a dialog
        // that is gone.
        promo::requestFeed(promo::kExitFeedPath, [dialog = NodeHandle(this), this](const HttpResponse& response) {
            // A dialog already taken off its screen builds nothing and listens for no back key.
            if (dialog && isRunning()) onHttpRequestCompleted(response);
        });
    }
    return true;
}

void exitMenu::loadDefault() {
    locked = false;
    shown = false;
    exitPanel.listenForBackKey([this] { onBackKey(); });
    exitPanel.buildPlain(this);
}

void exitMenu::onHttpRequestCompleted(const HttpResponse& response) {
    // The body is not parsed here; a usable answer only decides that the form with pictures is
    // built.
    if (!promo::isUsableFeedAnswer(response) || !exitReady) {
        loadDefault();
        return;
    }
    locked = false;
    shown = false;
    exitPanel.buildWithPictures(this);
    exitPanel.listenForBackKey([this] { onBackKey(); });
}

void exitMenu::onBackKey() {
    // The back key is heard by a listener of no node: one taken off its screen stays silent.
    if (!isRunning()) return;
    // A second press of the back key does the same as the "no" button.
    if (shown) {
        close();
        promo::setMenuEnabled(hostMenu, true);
        return;
    }
    exitPanel.drawPickForBackKey();
    shown = true;
    screenShown();
    // The dialog covers the banner's strip.
    promo::uncoverBanner(*hostLayer);
    disableSceneTouch();
    exitPanel.play("exitIn");
    promo::setMenuEnabled(hostMenu, false);
}

bool exitMenu::onTouchBegan(Touch& touch) {
    // A touch on a button is the dialog's alone; any other also reaches the screen below, which
    // ignores it while the scene touch flag is off.
    if (locked) return false;
    // Each handler gives back the host menu, which onBackKey() switched off. The rate link opens
    // between the two halves of closing, while a tile's id travels through finishClose() to the
    // panel.
    return exitPanel.tap(touch.getLocation(), {.no = [this] {
                                            close();
                                            promo::setMenuEnabled(hostMenu, true);
                                        },
                                        .rate = [this] {
                                            beginClose();
                                            promo::openStoreLink(promo::kThisAppId);
                                            finishClose();
                                            promo::setMenuEnabled(hostMenu, true);
                                        },
                                        .tile = [this](const std::string& packageId) {
                                            beginClose();
                                            finishClose(packageId);
                                            promo::setMenuEnabled(hostMenu, true);
                                        }});
}

void exitMenu::close() {
    beginClose();
    finishClose();
}

void exitMenu::beginClose() {
    shown = false;
    // Read again, since loading may have started or ended after init() took its copy.
    loadingCopy = store().getBool("isOnLoading", false);
    NativeBridge::instance().sendMessage("showAd");
    setSceneScale(hostLayer);
    if (loadingCopy) promo::uncoverBanner(*hostLayer);
}

void exitMenu::finishClose(const std::optional<std::string>& tileId) {
    // beginClose() has run by now on each path, so shown is false here. Scene touches come back
    // through the callback handed to the panel, not in this method itself.
    exitPanel.leave(*this, shown, tileId, [this] { enableSceneTouch(); });
}

