/*
 * Runs the shopping level as a loop of ask, drag and drop over the goods in index order. Set-up
 * looks up the store's nodes and gives each shelf good found a drag with hooks back into this
 * class; the intro then offers good 0. A drop sets the busy lock and runs one chain that shows the
 * good in the trolley, asks for the next, frees the lock and arms the next drag. A miss also
 * locks, until the drag's hintAgain hook frees it. After the last good the chain completes the
 * level instead of asking.
 */
#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"

#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/ScaleActions.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/scene/Sprite.hpp"

#include <string>

using namespace eng;

namespace {

// Indexes run from 0, so with twelve goods the last one is 11.
constexpr int kLastGood = GamePlaySceneShopping::kGoods - 1;
// The scale of the open speech bubble; scale 0 closes it.
constexpr float kBubbleOpen = 0.6f;
constexpr float kBubbleSeconds = 0.5f;
constexpr DragTiming kDragTiming{.returnSeconds = 0.3f, .hintAgainSeconds = 0.5f};

LevelPlan shoppingPlan() {
    return {.screenName = "GamePlaySceneShopping",
            .interstitial = LevelPlan::Interstitial::InLoadButton,
            .sceneFiles = {{"Shopping.csb", 0}},
            .home = {{900, 550}, 1},
            .soundButton = {900, 480},
            .next = LevelPlan::Spot{{900, 410}, 1},
            .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
            .explosion = LevelPlan::Particles{"particles/endScene.plist", 5},
            .touchSparkle = LevelPlan::Particles{"particles/moveParticle.plist", 6},
            .trailStopsWhileCarrying = false,
            .handPointer = std::nullopt,
            .exitDialog = LevelPlan::ExitDialog{100, std::nullopt}};
}

// "itemAni" + 3, "Shopping/Popupitem/" + 5 + ".png".
std::string numbered(const char* prefix, long number, const char* suffix = "") {
    return prefix + std::to_string(number) + suffix;
}

// Passes null on for a null parent, so lookups can be nested and a gap anywhere in the path ends
// as null.
Node* child(Node* parent, const std::string& name) { return parent ? parent->getChildByName(name) : nullptr; }

// The timeline leaves what it played and plays the animation once.
void switchTo(Timeline* timeline, const std::string& animation) {
    if (timeline) timeline->pause();
    nodes::play(timeline, animation);
}

}  // namespace

GamePlaySceneShopping::GamePlaySceneShopping() : GamePlayLevel(shoppingPlan()) {}

std::unique_ptr<Scene> GamePlaySceneShopping::createScene() { return sceneWithLevel<GamePlaySceneShopping>(); }

std::unique_ptr<GamePlaySceneShopping> GamePlaySceneShopping::create(PhysicsWorld* world) {
    return createLevel<GamePlaySceneShopping>(world);
}

// --- set-up -------------------------------------------------------------------------------

void GamePlaySceneShopping::setUpLevel() {
    busy = false;
    shopRoot = sceneRoot("Shopping.csb");
    if (!shopRoot) return;
    shopRoot->setAnchorPoint({0.5f, 0.5f});
    shopRoot->setPosition(480, 320);
    shopTimeline = pausedTimeline(shopRoot, "Shopping.csb");
    // The drags are built from the shelf nodes, their home positions and the drop zone, so the
    // lookup must run before setGoodDrags.
    lookUpStore();
    setGoodDrags();
}

Timeline* GamePlaySceneShopping::pausedTimeline(Node* node, const char* file) {
    Timeline* timeline = attachTimeline(node, file);
    nodes::pauseAt(timeline, 0);
    return timeline;
}

void GamePlaySceneShopping::lookUpStore() {
    backdrop = shopRoot->getChildByName("BackBg");
    backdropTimeline = pausedTimeline(backdrop, "ShoppingBack.csb");
    nodes::play(backdropTimeline, "BackAni", true);
    girl = shopRoot->getChildByName("Girl");
    girlIdleTimeline = pausedTimeline(girl, "ShoppingGirl.csb");
    // The girl has two timelines of the same file. Breathing loops on the first, while the second
    // switches between "MainAni" and "itemfallen"; switchTo pauses only the second, so a drop does
    // not stop her breathing.
    girlActionTimeline = pausedTimeline(girl, "ShoppingGirl.csb");
    nodes::play(girlIdleTimeline, "Breathing", true);
    popUp = shopRoot->getChildByName("PopUp");
    popUpItem = dynamic_cast<Sprite*>(child(popUp, "item"));
    trolleyDropZone = shopRoot->getChildByName("dummytrollee");
    Node* trolley = child(child(girl, "TroyleefrontBone"), "TroyleeBackBone");
    fallenItem = dynamic_cast<Sprite*>(child(trolley, "fallenitem"));
    // The goods are looked up only when the trolley's back bone exists. Without it the shelf
    // entries stay null too, and setGoodDrags then builds no drag.
    if (trolley) lookUpGoods(*trolley);
    handPointer = shopRoot->getChildByName("HandPointer");
    handTimeline = pausedTimeline(handPointer, "HandAni2.csb");
    nodes::show(handPointer, false);
    // The hand's animation already loops while the hand is hidden, so pickUp only has to show the
    // node.
    nodes::play(handTimeline, "HandAni", true);
}

// The shelf's goods are children of the store's root, the trolley's of its back bone: both are
// named "item" + index, so each is looked up only below its own parent.
void GamePlaySceneShopping::lookUpGoods(Node& trolley) {
    currentItem = 0;
    for (int k = 0; k < kGoods; ++k) {
        shelfItems[k] = shopRoot->getChildByName(numbered("item", k));
        // The home is recorded now, before a drag can move the good, and is handed to the drag.
        if (shelfItems[k]) shelfItemHomes[k] = shelfItems[k]->getPosition();
        trolleyItems[k] = trolley.getChildByName(numbered("item", k));
    }
}

void GamePlaySceneShopping::setGoodDrags() {
    for (int k = 0; k < kGoods; ++k) {
        if (!shelfItems[k]) continue;
        DragToTarget::Hooks hooks{
            .pickedUp = [this, k] { pickUp(k); },
            .dropped = [this, k] { dropInTrolley(k); },
            .missed = [this] { missTrolley(); },
            // Every touch is refused until then, so it always comes.
            .hintAgain = [this, k] { offerAgain(k); },
        };
        // The drag is built inside its slot of the member array, so the reference given to addDrag
        // stays valid as long as the slot is not filled again. Each hook captures k by value and
        // so keeps its own good's index.
        goodDrags_[k].emplace(*this, shelfItems[k], trolleyDropZone, shelfItemHomes[k], std::move(hooks), kDragTiming);
        goodDrags_[k]->setPressSound(nullptr);
        addDrag(*goodDrags_[k]);
    }
}

// --- intro --------------------------------------------------------------------------------

void GamePlaySceneShopping::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    playEffect("sounds/shoppingstart.mp3", false);
    nodes::play(girlActionTimeline, "MainAni", true);
    // The bubble opens at 3 seconds, starts to close at 5, and good 0 is offered at 6. No picture
    // is set here, so the bubble shows the one its node already has; askFor sets it for the later
    // goods.
    runChain(wait(3.0f), bubble(kBubbleOpen), wait(2.0f), bubble(0.0f), wait(1.0f), offer(0));
}

// --- a good from the shelf into the trolley -------------------------------------------------

void GamePlaySceneShopping::pickUp(int index) {
    // Replaces the good's highlight on the store timeline: for good 3, "itemAni3" gives way to
    // "itemEmpty3".
    switchTo(shopTimeline, numbered("itemEmpty", index));
    nodes::show(handPointer, true);
    currentItem = index;
}

void GamePlaySceneShopping::dropInTrolley(int index) {
    // The lock is held for the whole chain below and is freed by the unlock part inside askFor or
    // lastGoodBought.
    busy = true;
    hideHandNow();
    nodes::show(shelfItems[index], false);
    // Picture files count from 1 and goods from 0, so good 4 uses "Shopping/troliitems/5.png".
    if (fallenItem) fallenItem->setTexture(numbered("Shopping/troliitems/", index + 1, ".png"));
    switchTo(girlActionTimeline, "itemfallen");
    playEffect("sounds/put-fruits1.mp3", false);
    // The trolley's own copy of the good appears one second in, after the falling animation has
    // begun. The choice at the end keeps the index in range: good 10 leads to askFor(11), while
    // good 11 finishes. Up to the next offer the waits total 1 + 1 + 3 + 2 + 1 = 8 seconds.
    runChain(wait(1.0f), call([this, index] { nodes::show(trolleyItems[index], true); }), burst(explosion),
             wait(1.0f), randomSound("sounds/shoppingExp/", 6), loop(girlActionTimeline, "MainAni"),
             index == kLastGood ? lastGoodBought() : askFor(index + 1));
}

void GamePlaySceneShopping::missTrolley() {
    busy = true;
    hideHandNow();
}

void GamePlaySceneShopping::offerAgain(int index) {
    // Ends the lock set by missTrolley; the highlight then shows the same good again, as the order
    // does not move on after a miss.
    busy = false;
    nodes::play(shopTimeline, numbered("itemAni", index));
}

// --- chains -------------------------------------------------------------------------------

GamePlayLevel::Part GamePlaySceneShopping::askFor(int index) {
    // A random number modulo four: its two low bits.
    return sequence(wait(3.0f), randomSound("sounds/shoppingApply/", 4), call([this, index] {
                        // The picture changes before the bubble opens, so the child does not see
                        // the old good turn into the new one.
                        if (popUpItem) popUpItem->setTexture(numbered("Shopping/Popupitem/", index + 1, ".png"));
                    }),
                    bubble(kBubbleOpen), wait(2.0f), bubble(0.0f), wait(1.0f), unlock(), offer(index));
}

GamePlayLevel::Part GamePlaySceneShopping::lastGoodBought() { return sequence(wait(1.0f), complete(), unlock()); }

GamePlayLevel::Part GamePlaySceneShopping::bubble(float scale) {
    // The scaling runs as an action on the bubble and the chain goes straight on, so its 0.5
    // seconds fall within the wait that follows. With a wait of 2.0 seconds the bubble stands
    // fully open for about 1.5.
    return call([this, scale] {
        if (popUp) popUp->runAction(Ease::create(ScaleTo::create(kBubbleSeconds, scale), easing::backInOut));
    });
}

GamePlayLevel::Part GamePlaySceneShopping::offer(int index) {
    // The lambda refers to the slot in the member array and not to a local copy, so it can still
    // be used when the chain runs it after this method has returned. An empty slot is skipped.
    std::optional<DragToTarget>& drag = goodDrags_[index];
    return sequence(play(shopTimeline, numbered("itemAni", index)), call([&drag] {
                        if (drag) drag->arm();
                    }));
}

GamePlayLevel::Part GamePlaySceneShopping::unlock() {
    return call([this] { busy = false; });
}
