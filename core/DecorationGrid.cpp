/*
 * Runs free decoration as a loop of touches: a category button opens the drawer with its items,
 * and a tapped item closes it and flies to its target. The flight is a set of timed actions; the
 * landing that swaps the target's picture is a chain on the level layer, apart from the sprite's
 * own motion. selectedCategory and selectedItem link the steps: the touch handlers write them and
 * the landing reads them later. Nothing reacts to the category buttons until arm() is called, and
 * the grid must outlive the chains it starts on the layer.
 */
#include "core/DecorationGrid.hpp"

#include "core/HitTest.hpp"
#include "core/Music.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/action/ScaleActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/action/Spawn.hpp"
#include "engine/base/Random.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Sprite.hpp"

using namespace eng;

namespace {

constexpr Vec2 kGridOpen{186.83f, 280.23f};
constexpr Vec2 kGridClosed{-95.83f, 280.23f};
constexpr float kGridSlideSeconds = 0.5f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kFlyingScale = 0.5f;
constexpr float kBurstAfterLanding = 2.0f;
constexpr int kFlyingZOrder = 5;
constexpr int kFlightTrailZOrder = 6;
constexpr int kItemZOrder = 2;

void slide(Node* grid, Vec2 to) {
    if (grid) grid->runAction(Ease::create(MoveTo::create(kGridSlideSeconds, to), easing::backInOut));
}

}  // namespace

// The table is copied, but its strings are plain pointers, so their text must live as long as the
// grid.
DecorationGrid::DecorationGrid(Stage stage, const DecorationTable& table, Nodes nodes, std::function<void()> done)
    : stage_(stage), table_(table), nodes_(nodes), done_(std::move(done)) {
    for (int c = 0; c < kCategories; ++c) categoryDirs[c] = table.categoryDirs[c];
    buildItems(table);
    auto trail = ParticleSystem::create(table.flightTrail);
    trail->setPosition(table.flightTrailAt);
    flightTrail = stage_.layer.add(std::move(trail), kFlightTrailZOrder);
    // The trail stays quiet until the first flight resets it.
    flightTrail->stopSystem();
}

void DecorationGrid::buildItems(const DecorationTable& table) {
    // Without a grid node the item slots stay null, which the code that shows, hides and hits
    // items allows for.
    if (!nodes_.grid) return;
    for (int c = 0; c < gridCategories; ++c)
        for (int k = 0; k < gridColumns; ++k) {
            // Pictures count from 1 and columns from 0, so column 0 shows Small/1.png.
            auto item = Sprite::create(categoryDirs[c] + "Small/" + std::to_string(k + 1) + ".png");
            item->setPosition(table.itemPlaces[k]);
            item->setTag(k);
            // Named for tests and scripts, which find nodes by name.
            item->setName("item" + std::to_string(c) + std::to_string(k));
            item->setScale(table.itemScale);
            gridItems[c][0][k] = nodes_.grid->add(std::move(item), kItemZOrder);
        }
}

void DecorationGrid::arm() {
    categoryEnabled.fill(true);
    decoDoneReady = true;
}

bool DecorationGrid::hitsShown(const Node* node, Vec2 worldPoint) const {
    return node && node->isVisible() && hitsWorldPoint(node, worldPoint);
}

// A tap on the done button doesn't return early, so the category buttons are still tested with the
// same touch.
bool DecorationGrid::touch(Vec2 worldPoint, Vec2 levelPoint) {
    if (decoDoneReady && hitsShown(nodes_.doneButton, worldPoint)) {
        nodes_.doneButton->setVisible(false);
        gridFunOut();
        // Makes the done button work once for each arm().
        decoDoneReady = false;
        // Called as soon as the drawer starts to slide, not when the slide ends.
        if (done_) done_();
    }
    for (int i = 0; i < kCategories; ++i)
        if (categoryEnabled[i] && hitsShown(nodes_.categoryButtons[i], worldPoint)) {
            openCategory(i);
            return false;
        }
    if (!gridOpen) return true;
    for (int r = 0; r < gridRows; ++r)
        for (int k = 0; k < gridColumns; ++k)
            if (hitsShown(gridItems[selectedCategory][r][k], worldPoint)) {
                applyItem(r, k, levelPoint);
                return true;
            }
    return true;
}

void DecorationGrid::openCategory(int category) {
    // Set before gridFun(), which shows the items of the selected category.
    selectedCategory = category;
    slide(nodes_.grid, kGridOpen);
    gridFun();
    // Played after gridFun(), whose stopAllEffect() would cut it off.
    stage_.sounds.playEffect("sounds/selection.mp3", false);
    gridOpen = true;
}

void DecorationGrid::applyItem(int row, int column, Vec2 levelPoint) {
    const int category = selectedCategory;
    playRandom(table_.tapSound);
    gridOpen = false;
    // Row 0, column 3 gives item 3, whose picture is 4.png.
    selectedItem = row * gridColumns + column;
    updateTexture(categoryDirs[category] + std::to_string(selectedItem + 1) + ".png", nodes_.targets[category],
                  levelPoint);
    categoryUnused[category] = false;
    for (bool unused : categoryUnused)
        if (unused) return;
    // Shown again after every item of the first category from now on.
    categoryUnused[0] = true;
    // Must follow updateTexture(), which hides the done button through gridFunOut().
    if (nodes_.doneButton) nodes_.doneButton->setVisible(true);
}

void DecorationGrid::hideItems() {
    for (auto& category : gridItems)
        for (auto& row : category)
            for (Sprite* item : row)
                if (item) item->setVisible(false);
}

void DecorationGrid::gridFun() {
    // Clears the items of the category shown before, since all categories share the same places in
    // the drawer.
    hideItems();
    stage_.sounds.stopAllEffect();
    for (int k = 0; k < gridColumns; ++k)
        if (Sprite* item = gridItems[selectedCategory][selectedRow][k]) item->setVisible(true);
}

void DecorationGrid::gridFunOut() {
    hideItems();
    slide(nodes_.grid, kGridClosed);
    if (nodes_.doneButton) nodes_.doneButton->setVisible(false);
}

void DecorationGrid::updateTexture(const std::string& picture, Sprite* target, Vec2 point) {
    // Without a target in the scene nothing flies and the drawer isn't closed.
    if (!target || !target->getParent()) return;
    // Under the banner squeeze the layer is scaled, so the target is reached in the layer's space.
    const Vec2 destination =
        stage_.layer.convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition()));
    gridFunOut();
    auto sprite = Sprite::create(picture);
    sprite->setPosition(point);
    sprite->setScale(kFlyingScale);
    Sprite* flying = stage_.layer.add(std::move(sprite), kFlyingZOrder);
    flightTrail->resetSystem();
    flightTrail->setPosition(point);
    flightTrail->runAction(sequence(MoveTo::create(kFlightSeconds, destination),
                                    CallFunc::create([trail = flightTrail] { trail->stopSystem(); })));
    // The picture eases along its path while the trail moves evenly, so they part on the way and
    // meet at the target after 0.7 s.
    flying->runAction(Ease::create(spawn(MoveTo::create(kFlightSeconds, destination),
                                         ScaleTo::create(kFlightSeconds, kFlyingScale)),
                                   easing::cubicInOut));
    // The landing runs on the layer, so leaving the level cancels it with the level's chains.
    stage_.layer.runAction(sequence(DelayTime::create(kFlightSeconds),
                                    CallFunc::create([this, target, picture, flying = NodeHandle(flying)] {
                                        // The flying sprite is reached through a handle, as it may
                                        // be gone by now; the target is a plain pointer and must
                                        // still exist.
                                        land(target, picture, flying.get());
                                    }),
                                    DelayTime::create(kBurstAfterLanding), CallFunc::create([burst = stage_.burst] {
                                        // Comes 2 s after the landing, so 2.7 s after the item was
                                        // chosen.
                                        if (burst) burst->resetSystem();
                                    })));
}

// The target takes the picture that flew, while the overlay takes its number from selectedItem as
// it stands at the landing.
void DecorationGrid::land(Sprite* target, const std::string& picture, Node* flying) {
    target->setTexture(picture);
    target->setVisible(true);
    if (flying) flying->removeFromParent();
    playRandom(table_.landingSound);
    // Another category chosen during the flight leaves the overlay as it was.
    if (table_.overlay && nodes_.overlay && selectedCategory == table_.overlay->category)
        nodes_.overlay->setTexture(table_.overlay->picturePrefix + std::to_string(selectedItem + 1) + ".png");
}

void DecorationGrid::playRandom(const DecorationTable::RandomSound& sound) {
    // The count must not be 0, as it divides the draw; a count of 3 picks files 0 to 2.
    stage_.sounds.playEffect(std::string(sound.folder) + std::to_string(random48() % sound.count) + ".mp3", false);
}
