// The exit panel that the exit dialog and the more-apps panel share: its plain form (yes and no)
// and its form with pictures (rate-us and two tiles cut from the exit picture), the tests of its
// buttons and the back key that opens and closes it.
#pragma once

#include "promo/PromotionFeed.hpp"

#include "engine/base/Geometry.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class EventListener;
class Menu;
class Node;
class Sprite;
class Timeline;
}

namespace promo {

// This app's own store page is what the rate button opens.
inline constexpr const char* kThisAppId = "com.Orlaby.PantryParade";

// The panel covers the banner's strip: the banner hides and the host gets its full height back.
void uncoverBanner(eng::Node& host);
// A host menu is optional.
void setMenuEnabled(eng::Menu* menu, bool enabled);

class ExitPanel {
public:
    // What a tap on each button does; "yes" always ends the app.
    struct Taps {
        std::function<void()> no;
        std::function<void()> rate;
        std::function<void(const std::string& packageId)> tile;
    };

    ExitPanel() = default;
    // Takes its back-key listener away with it.
    ~ExitPanel();
    ExitPanel(const ExitPanel&) = delete;
    ExitPanel& operator=(const ExitPanel&) = delete;

    // "exitMenu.csb" added to owner, out of sight at frame 0, its picture "Sprite_1" raised by 80.
    void buildPlain(eng::Node* owner);
    // "exitMenuLand.csb" added to owner; the ids come from the stored exit feed, both tiles show
    // the stored exit picture and a new pick chooses their row.
    void buildWithPictures(eng::Node* owner);
    // From now on every release of the back key calls onBack.
    void listenForBackKey(std::function<void()> onBack);

    // The back key opens the panel: a new pick and its rows, when there are tiles.
    void drawPickForBackKey();
    // Tests no, rate, the two tiles and yes, in this order, each whether or not another was hit;
    // true when one was.
    bool tap(eng::Vec2 worldPoint, const Taps& taps) const;
    // Plays one of the timeline's animations ("exitIn", "exitOut") once.
    void play(const std::string& animation) const;
    // The panel leaves at once; on the owner afterWait runs 0.5 s later. A tile's store page
    // opens at the start of that wait, when shown is cleared once more.
    void leave(eng::Node& owner, bool& shown, const std::optional<std::string>& tileId,
               std::function<void()> afterWait) const;

    eng::Node* panel = nullptr;             // a child of the owner
    eng::Timeline* panelTimeline = nullptr;  // an action of panel
    eng::Node* panelText = nullptr;          // panel/"text": every button is its child
    eng::Node* yesButton = nullptr;
    eng::Node* noButton = nullptr;
    eng::Node* rateButton = nullptr;  // picture form only
    eng::Sprite* exitAd0 = nullptr;   // picture form only
    eng::Sprite* exitAd1 = nullptr;   // picture form only
    // The row of the exit picture the tiles show: 0 or 1.
    int pick = 0;
    AppIds exitIds;
    std::string exitImageUrl;

private:
    void load(eng::Node* owner, const char* file);
    // Building the panel and the back key show opposite rows for the same pick.
    void showRows(bool afterBackKey);
    const std::string& tileId(int tile) const { return exitIds[tile + 2 * pick]; }

    // Empties when the dispatcher frees the listener, so that a stale pointer is never removed.
    std::shared_ptr<eng::EventListener*> backKeyListener_;
};

}  // namespace promo
