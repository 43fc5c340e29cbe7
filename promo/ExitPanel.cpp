/*
 * Loads an exit panel into a node of the host and keeps pointers to its parts that do not own
 * them. One of the build methods has to run first, since it sets the pointers the others work
 * with; a file or child that is missing leaves them null. Taps are only matched to buttons here,
 * and the host supplies the actions for all but "yes". Closing is a separate step, in which leave
 * plays the exit animation while the host's follow-up waits.
 */
#include "promo/ExitPanel.hpp"

#include "core/HitTest.hpp"
#include "promo/PromotionKeys.hpp"
#include "promo/RunAfter.hpp"
#include "promo/StoreLink.hpp"

#include "core/NativeBridge.hpp"

#include "engine/base/Random.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"

namespace promo {
namespace {

constexpr float kTileSide = 200.0f;
constexpr float kPlainPictureRaise = 80.0f;
constexpr int kBackKeyPriority = 3;

// Clears its slot when the dispatcher frees it.
class BackKeyListener final : public eng::KeyboardListener {
public:
    // Writes itself into the slot, through which the panel can later find and remove it.
    explicit BackKeyListener(std::shared_ptr<eng::EventListener*> slot) : slot_(std::move(slot)) { *slot_ = this; }
    ~BackKeyListener() override { *slot_ = nullptr; }

private:
    // Shared with the panel, so the destructor still has a slot to clear when the panel has gone
    // first.
    std::shared_ptr<eng::EventListener*> slot_;
};

eng::Node* childOf(eng::Node* parent, const char* name) { return parent ? parent->getChildByName(name) : nullptr; }

// A child that is not a sprite counts as missing.
eng::Sprite* spriteOf(eng::Node* parent, const char* name) { return dynamic_cast<eng::Sprite*>(childOf(parent, name)); }

int randomPick() { return static_cast<int>(eng::random48() % 2); }

}  // namespace

ExitPanel::~ExitPanel() {
    eng::EventDispatcher* dispatcher = eng::EventDispatcher::current();
    // No slot means that no listener was ever added; an empty slot means that the dispatcher has
    // already freed it.
    if (backKeyListener_ && *backKeyListener_ && dispatcher) dispatcher->removeListener(*backKeyListener_);
}

void ExitPanel::load(eng::Node* owner, const char* file) {
    auto node = eng::SceneReader::createNode(file);
    if (!node) return;
    node->setPosition(480.0f, 320.0f);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setGlobalZOrder(20.0f);
    panel = owner->addChild(std::move(node), 0);
    if (auto timeline = eng::SceneReader::createTimeline(file)) {
        panelTimeline = panel->runAction(std::move(timeline));
        // Frame 0 keeps the panel out of sight and out of reach.
        panelTimeline->gotoFrameAndPause(0);
    }
    // childOf passes null on, so a panel without "text" has no buttons either.
    panelText = childOf(panel, "text");
    yesButton = childOf(panelText, "yes");
    noButton = childOf(panelText, "no");
}

void ExitPanel::buildPlain(eng::Node* owner) {
    load(owner, "exitMenu.csb");
    if (eng::Node* picture = childOf(panelText, "Sprite_1"))
        picture->setPositionY(picture->getPositionY() + kPlainPictureRaise);
}

void ExitPanel::buildWithPictures(eng::Node* owner) {
    load(owner, "exitMenuLand.csb");
    rateButton = childOf(panelText, "rateus");
    exitAd0 = spriteOf(panelText, "exitAd_0");
    exitAd1 = spriteOf(panelText, "exitAd_1");

    eng::KeyValueStore& store = eng::Engine::current()->store();
    // The stored text, not the answer: it is what the feed's own parse saw.
    if (const auto feed = parseExitFeed(store.getString(kExitFeedKey, kNullText))) {
        exitIds = feed->ids;
        exitImageUrl = feed->imageUrl;
    }
    // Both tiles get the whole picture, and showRows then cuts out a different square for each.
    const std::string picture = store.getString(kExitPicture.pathKey, kNullText);
    for (eng::Sprite* tile : {exitAd0, exitAd1})
        if (tile) tile->setTexture(picture);
    pick = randomPick();
    showRows(false);
}

void ExitPanel::listenForBackKey(std::function<void()> onBack) {
    eng::EventDispatcher* dispatcher = eng::EventDispatcher::current();
    if (!dispatcher) return;
    // The earlier listener goes first, so that one release of the key does not call two handlers.
    if (backKeyListener_ && *backKeyListener_) dispatcher->removeListener(*backKeyListener_);
    // Each listener gets a new slot: an old one that is freed late clears its own slot and not its
    // successor's.
    backKeyListener_ = std::make_shared<eng::EventListener*>(nullptr);
    auto listener = std::make_unique<BackKeyListener>(backKeyListener_);
    listener->onKeyReleased = [onBack = std::move(onBack)](eng::KeyCode key) {
        if (key == eng::KeyCode::Back) onBack();
    };
    dispatcher->addListenerWithFixedPriority(std::move(listener), kBackKeyPriority);
}

void ExitPanel::drawPickForBackKey() {
    // The plain form has no tiles, so its pick stays as it is.
    if (!exitAd0) return;
    pick = randomPick();
    showRows(true);
}

void ExitPanel::showRows(bool afterBackKey) {
    // With pick 0 the back key gives top 0 and the build gives top 200; with pick 1 it is the
    // other way round. The first tile takes the left column, from x 0, and the second the right
    // one, from x 200.
    const float top = (pick == 0) == afterBackKey ? 0.0f : kTileSide;
    if (exitAd0) exitAd0->setTextureRect({0.0f, top, kTileSide, kTileSide});
    if (exitAd1) exitAd1->setTextureRect({kTileSide, top, kTileSide, kTileSide});
}

bool ExitPanel::tap(eng::Vec2 worldPoint, const Taps& taps) const {
    bool hit = false;
    // Every test runs, as the buttons are told apart by their place alone.
    const auto test = [&](const eng::Node* button, const std::function<void()>& action) {
        // The action runs inside the test, so a point within two overlapping boxes runs both. An
        // action whose button can be hit must not be empty, as calling an empty std::function
        // throws.
        if (!hitsWorldPoint(button, worldPoint)) return;
        hit = true;
        action();
    };
    test(noButton, taps.no);
    test(rateButton, taps.rate);
    // The id is looked up only on a hit: with pick 1 the first tile gives id 2 and the second id
    // 3.
    test(exitAd0, [&] { taps.tile(tileId(0)); });
    test(exitAd1, [&] { taps.tile(tileId(1)); });
    test(yesButton, [] { eng::Engine::current()->director().end(); });
    return hit;
}

void ExitPanel::play(const std::string& animation) const {
    if (panelTimeline) panelTimeline->play(animation, false);
}

void ExitPanel::leave(eng::Node& owner, bool& shown, const std::optional<std::string>& tileId,
                      std::function<void()> afterWait) const {
    std::function<void()> openTile;
    if (tileId) {
        // The id is copied because this runs after leave has returned. The flag is held by
        // reference, so it must still exist when the store page opens. Here tileId is the
        // parameter, which hides the method of the same name.
        openTile = [&shown, id = *tileId] {
            shown = false;
            openStoreLink(id);
        };
    }
    // Without a tile, openTile is passed on empty.
    runAfter(owner, 0.5f, std::move(afterWait), std::move(openTile));
    play("exitOut");
}

void uncoverBanner(eng::Node& host) {
    NativeBridge::instance().sendMessage("hideAd");
    host.setScaleY(1.0f);
}

void setMenuEnabled(eng::Menu* menu, bool enabled) {
    if (menu) menu->setEnabled(enabled);
}

}  // namespace promo
