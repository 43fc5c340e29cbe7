// The more-apps panel over the main menu: an advertisement picture, a thumbnail strip cycling
// through four apps, the privacy window with its link, and the exit panel of the back key.
#pragma once

#include "core/loadAd.hpp"
#include "promo/ExitPanel.hpp"
#include "promo/PromotionFeed.hpp"

#include "engine/net/HttpResponse.hpp"

#include <functional>
#include <optional>
#include <string>

namespace eng {
class Menu;
class Sprite;
class Timeline;
class Touch;
}

class mainAd : public loadAd {
public:
    mainAd();
    // The main menu adds the panel to itself each time it becomes visible.
    static std::unique_ptr<mainAd> createmainAd(eng::Menu* menu, eng::Node* layer);
    static std::unique_ptr<mainAd> create(eng::Menu* menu, eng::Node* layer);
    using eng::Layer::init;
    virtual bool init(eng::Menu* menu, eng::Node* layer);

    // Nothing: the panel's own plain state is what the scene file shows.
    void loadDefault();
    // The plain exit panel: yes and no.
    void loadDefault2();
    // Answer of the main feed: the advertisement and the thumbnail strip.
    void onHttpRequestCompleted(const eng::HttpResponse& response);
    // Answer of the exit feed: the exit panel with pictures, or the plain one when it failed.
    void onHttpRequestCompleted2(const eng::HttpResponse& response);
    // The strip moves on to the next app every 0.7 s, for ever.
    void animateNewApps();
    void onBackKey();
    bool onTouchBegan(eng::Touch& touch);

    eng::Node* hostLayer = nullptr;  // not owned: the main menu
    eng::Menu* hostMenu = nullptr;   // not owned, may be none
    eng::Node* promoRoot = nullptr;  // a child: "mainAd.csb"
    eng::Timeline* promoTimeline = nullptr;  // an action of promoRoot
    eng::Sprite* adImage = nullptr;          // "ad"
    eng::Node* adClose = nullptr;            // "ad"/"cross"
    eng::Sprite* thumbImage = nullptr;       // "newImg"
    eng::Node* thumbFrame = nullptr;         // "newImg"/"newAppImages"
    eng::Node* privacyButton = nullptr;      // "privacyBtn"
    eng::Node* modalClose = nullptr;         // "modal"/"cross"
    eng::Node* privacyLink = nullptr;        // "modal"/"link"
    eng::Node* modalOk = nullptr;            // "modal"/"btnOk"
    int cellSize = 150;
    int thumbIndex = 0;
    bool isOnMainCopy = false;
    bool loadingCopy = false;
    bool exitReady = false;
    bool adReady = false;
    bool thumbReady = false;
    bool switch1On = false;
    bool switch2On = true;
    // The privacy window counts as open.
    bool modalOpen = true;
    bool exitShown = false;
    bool startLock = false;
    // The back key has once closed the privacy window while the privacy button was hidden.
    bool policyClosedByBack = false;
    // The back key may close the privacy window once more before it opens the exit panel.
    bool policyBackArmed = true;
    int useCase = 0;
    int load = 0;
    int show = 0;
    promo::AppIds newAppIds;
    std::string thumbImageUrl;
    std::string adPackageId;
    std::string adImageUrl;
    promo::ExitPanel exitPanel;

private:
    bool isAdvertisementUp() const;
    void openThumbnailApp();
    void showThumbnails(const std::string& picture);
    void showAdvertisement(const std::string& picture);
    void setThumbCell(int index);
    // The advertisement leaves; after 0.5 s the menu is back, and the link (if any) opens then.
    void dismissAdvertisement(const std::optional<std::string>& packageId);
    void openPrivacyWindow();
    void closePrivacyWindow();
    void openPrivacyPage();
    void touchExitPanel(eng::Vec2 point);
    void openExitPanel();
    // Closing the exit panel: the banner's strip stays covered (by a touch always, by the back
    // key on a later menu entry or under the interstitial overlay).
    void beginExitClose(bool byTouch);
    // The panel leaves at once and the menu is back after 0.5 s; a tile's link opens at the start
    // of that wait.
    void finishExitClose(const std::optional<std::string>& tileId = std::nullopt);
    // The scene and the menu take touches again.
    void releaseTouch();
    // The same, and nothing of the panel blocks the menu any more.
    void unblockMenu();
    void setAdShowing(bool showing);
};
