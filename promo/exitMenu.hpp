// The exit dialog of the back key: "yes" ends the app, "no" closes the dialog, and once the exit
// feed's picture is there a rate-us button and two tiles for the publisher's other apps.
#pragma once

#include "core/loadAd.hpp"
#include "promo/ExitPanel.hpp"

#include "engine/net/HttpResponse.hpp"

#include <optional>
#include <string>

namespace eng {
class Menu;
class Touch;
}

class exitMenu : public loadAd {
public:
    exitMenu();
    // The caller adds the dialog to itself; it stays out of sight until the back key.
    static std::unique_ptr<exitMenu> createExitMenu(eng::Menu* menu, eng::Node* layer);
    static std::unique_ptr<exitMenu> create(eng::Menu* menu, eng::Node* layer);
    using eng::Layer::init;
    virtual bool init(eng::Menu* menu, eng::Node* layer);

    // The plain form: yes and no.
    void loadDefault();
    // Answer of the exit feed: the form with pictures, or the plain one when it failed.
    void onHttpRequestCompleted(const eng::HttpResponse& response);
    void onBackKey();
    bool onTouchBegan(eng::Touch& touch);

    eng::Node* hostLayer = nullptr;  // not owned: the screen that made the dialog
    eng::Menu* hostMenu = nullptr;   // not owned, may be none
    promo::ExitPanel exitPanel;
    bool shown = false;
    bool loadingCopy = false;
    bool exitReady = false;
    bool locked = false;

private:
    // Steps 1 and 2 of closing: the banner comes back unless the interstitial overlay is up.
    void beginClose();
    // Steps 3 and 4: the scene takes touches again after 0.5 s, the panel leaves; a tile's link
    // opens at the start of that wait.
    void finishClose(const std::optional<std::string>& tileId = std::nullopt);
    void close();
};
