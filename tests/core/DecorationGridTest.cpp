// The decoration grid on plain nodes: the category buttons and the drawer, the item's flight onto
// its target, the overlay, the done button's check and its tap.
#include "core/DecorationGrid.hpp"

#include "core/Music.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using eng::Vec2;

// Indices start at 0 while picture files count from 1, so item 2 of category 0 is
// Appleditem1/3.png. The overlay entry ties the front picture to category 2: its item 4 brings
// cupcakeMaking/front5.png. The item places are relative to the drawer, x 99 being half of its 198
// width.
const DecorationTable kTable = {
    .categoryDirs = {"cupcakeMaking/Appleditem1/", "cupcakeMaking/Appleditem2/", "cupcakeMaking/Appleditem3/",
                     "cupcakeMaking/Appleditem4/"},
    .itemPlaces = {{{99, 429}, {99, 354}, {99, 280}, {99, 205}, {99, 130}, {99, 56}}},
    .itemScale = 1.95f,
    .tapSound = {"sounds/expressions/", 9},
    .landingSound = {"sounds/shoppingExp/", 6},
    .flightTrail = "particles/dressExp.plist",
    .flightTrailAt = {510, 50},
    .overlay = DecorationTable::Overlay{2, "cupcakeMaking/front"},
};
constexpr Vec2 kGridOpen{186.83f, 280.23f};
// The drawer is 198 wide and anchored in its middle, so closed it reaches only to x = -95.83 + 99
// = 3.17, just inside the left edge, and open it covers about 88 to 286.
constexpr Vec2 kGridClosed{-95.83f, 280.23f};

// Sets the position first and then hands ownership to the parent; the returned pointer stays good
// as long as the parent keeps the node.
template <class T>
T* placed(eng::Node& parent, std::unique_ptr<T> node, Vec2 position) {
    node->setPosition(position);
    return parent.add(std::move(node));
}

eng::Node* box(eng::Node& parent, Vec2 position, eng::Size size = {90, 90}) {
    auto node = eng::Node::create();
    node->setContentSize(size);
    node->setAnchorPoint({0.5f, 0.5f});
    return placed(parent, std::move(node), position);
}

std::string textureOf(const eng::Sprite* sprite) {
    return sprite && sprite->getTexture() ? sprite->getTexture()->path() : "";
}

class Decoration : public ::testing::Test {
protected:
    Decoration() {
        for (const char* path : {"misc", "scenes", "sounds"}) test.engine().files().addSearchPath(path);
        layer = test.scene().add(eng::Node::create());
        burst = placed(*layer, eng::ParticleSystem::create("particles/endScene.plist"), {480, 320});
        // Stopped here, so a burst found active later was started by the grid.
        burst->stopSystem();
        nodes.grid = box(*layer, kGridClosed, {198, 485});
        nodes.doneButton = box(*layer, {775, 120});
        nodes.doneButton->setVisible(false);
        for (int i = 0; i < 4; ++i) nodes.categoryButtons[i] = box(*layer, {48, 470.0f - 100 * i});
        cupcake = placed(*layer, eng::Sprite::create("cupcake/plain_case.png"), {540, 260});
        cupcake->setScale(0.5f);
        // Three categories have their own hidden sprite on the cupcake, which the landing item
        // shows. Category 2 has none: its target is the cupcake itself, whose picture is
        // exchanged.
        for (int c : {0, 1, 3}) {
            nodes.targets[c] = placed(*cupcake, eng::Sprite::create("cupcake/plain_front.png"), {260, 400.0f + 60 * c});
            nodes.targets[c]->setVisible(false);
        }
        nodes.targets[2] = cupcake;
        nodes.overlay = placed(*cupcake, eng::Sprite::create("cupcake/plain_front.png"), {260, 200});
        grid.emplace(DecorationGrid::Stage{*layer, music, burst}, kTable, nodes, [this] { ++doneTaps; });
    }

    // A touch at a world point, as the frame hands it on.
    bool touch(Vec2 world) { return grid->touch(world, layer->convertToNodeSpace(world)); }
    // The bounding box is in the parent's space, so the parent does the conversion; this keeps
    // taps on the mark when the layer is squeezed.
    static Vec2 middle(const eng::Node* node) {
        const eng::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    }
    // Needs an armed grid, as an unarmed one claims the touch and opens nothing. Sixteen frames at
    // 30 to a second are just over the half second the drawer takes.
    void open(int category) {
        EXPECT_FALSE(touch(middle(nodes.categoryButtons[category])));
        test.frames(16);
    }
    // Runs a whole decoration: drawer open, item picked from row 0, and 22 frames for the flight
    // to end, so the item is on its target when this returns.
    void apply(int category, int column) {
        open(category);
        EXPECT_TRUE(touch(middle(grid->gridItems[category][0][column])));
        test.frames(22);
    }

    testing_support::TestEngine test{PANTRY_SOURCE_DIR "/assets"};
    testing_support::TraceRecorder trace;
    Music music;
    eng::Node* layer = nullptr;
    eng::ParticleSystem* burst = nullptr;
    eng::Sprite* cupcake = nullptr;
    DecorationGrid::Nodes nodes;
    int doneTaps = 0;
    // An optional because the grid cannot be made until the constructor has built its nodes. As
    // the last member it is destroyed first, before the music and the engine it works with.
    std::optional<DecorationGrid> grid;
};

TEST_F(Decoration, TheGridHoldsSixSmallItemsOfEachCategoryInItsColumns) {
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 6; ++k) {
            const eng::Sprite* item = grid->gridItems[c][0][k];
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getParent(), nodes.grid);
            EXPECT_EQ(item->getTag(), k);
            EXPECT_EQ(item->getLocalZOrder(), 2);
            EXPECT_FLOAT_EQ(item->getScaleX(), 1.95f);
            EXPECT_EQ(item->getPosition(), kTable.itemPlaces[k]);
            EXPECT_TRUE(textureOf(item).ends_with(std::string(kTable.categoryDirs[c]) + "Small/" +
                                                  std::to_string(k + 1) + ".png"));
        }
    EXPECT_EQ(grid->gridItems[0][1][0], nullptr) << "one row only";
    EXPECT_FALSE(grid->flightTrail->isActive());
    EXPECT_EQ(grid->flightTrail->getPosition(), Vec2(510, 50));
}

TEST_F(Decoration, ACategoryButtonOpensTheDrawerWithItsItemsAndLeavesTheTouchUnclaimed) {
    EXPECT_TRUE(touch(middle(nodes.categoryButtons[1]))) << "not armed: an ordinary claimed touch";
    EXPECT_FALSE(grid->gridOpen);
    grid->arm();
    trace.clear();
    EXPECT_FALSE(touch(middle(nodes.categoryButtons[1])));
    EXPECT_TRUE(trace.inOrder({R"("ev":"effects-stop")", R"("path":"sounds/selection.mp3")"}));
    EXPECT_TRUE(grid->gridOpen);
    EXPECT_EQ(grid->selectedCategory, 1);
    test.frames(16);
    EXPECT_EQ(nodes.grid->getPosition(), kGridOpen) << "in 0.5 s";
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 6; ++k) EXPECT_EQ(grid->gridItems[c][0][k]->isVisible(), c == 1) << c << " " << k;
    open(3);
    EXPECT_TRUE(grid->gridItems[3][0][5]->isVisible());
    EXPECT_FALSE(grid->gridItems[1][0][5]->isVisible()) << "another category swaps the items";
}

TEST_F(Decoration, AnItemFliesFromTheFingerOntoItsTargetAndDressesIt) {
    grid->arm();
    open(0);
    const Vec2 finger = middle(grid->gridItems[0][0][2]);
    // Opening the drawer left a sound in the trace; clearing it makes the counts below belong to
    // this item alone.
    trace.clear();
    EXPECT_TRUE(touch(finger));
    EXPECT_FALSE(grid->gridOpen);
    EXPECT_EQ(grid->selectedItem, 2);
    EXPECT_EQ(trace.matching({R"("path":"sounds/expressions/)"}).size(), 1u);
    EXPECT_TRUE(grid->flightTrail->isActive());
    EXPECT_FALSE(grid->gridItems[0][0][2]->isVisible()) << "the drawer empties as it leaves";
    // Counted after the tap, when the flying copy is already a child of the layer, so landing
    // leaves one fewer.
    const std::size_t children = layer->getChildren().size();
    test.frames(20);
    EXPECT_FALSE(nodes.targets[0]->isVisible()) << "still flying";
    test.frames(2);
    EXPECT_TRUE(nodes.targets[0]->isVisible());
    EXPECT_TRUE(textureOf(nodes.targets[0]).ends_with("cupcakeMaking/Appleditem1/3.png"));
    EXPECT_EQ(layer->getChildren().size(), children - 1) << "the flying copy is gone";
    EXPECT_EQ(trace.matching({R"("path":"sounds/shoppingExp/)"}).size(), 1u);
    EXPECT_FALSE(grid->flightTrail->isActive());
    EXPECT_EQ(nodes.grid->getPosition(), kGridClosed);
    EXPECT_FALSE(burst->isActive());
    test.frames(60);
    EXPECT_TRUE(burst->isActive()) << "2 s after the landing";
}

TEST_F(Decoration, UnderASqueezedLayerTheItemStillEndsOnItsTarget) {
    // With the layer squeezed, world heights and layer heights differ, so a flight mixing the two
    // would miss. Both ends are compared in world space, the trail's last position standing for
    // the flying item's.
    layer->setScaleY(0.91f);
    grid->arm();
    apply(3, 0);
    const Vec2 target = nodes.targets[3]->getParent()->convertToWorldSpace(nodes.targets[3]->getPosition());
    const Vec2 trail = layer->convertToWorldSpace(grid->flightTrail->getPosition());
    EXPECT_NEAR(trail.x, target.x, 0.01f);
    EXPECT_NEAR(trail.y, target.y, 0.01f);
}

TEST_F(Decoration, TheOverlayFollowsItsCategoryUnlessAnotherIsChosenDuringTheFlight) {
    grid->arm();
    apply(2, 4);
    EXPECT_TRUE(textureOf(cupcake).ends_with("cupcakeMaking/Appleditem3/5.png"));
    EXPECT_TRUE(textureOf(nodes.overlay).ends_with("cupcakeMaking/front5.png"));
    open(2);
    EXPECT_TRUE(touch(middle(grid->gridItems[2][0][1])));
    test.frames(5);
    // The item lands on the target of the category it was picked from, but the overlay goes by the
    // category selected at landing. That is now 0, so front5.png from the first item stays and
    // front2.png is not put on.
    EXPECT_FALSE(touch(middle(nodes.categoryButtons[0])));
    test.frames(20);
    EXPECT_TRUE(textureOf(cupcake).ends_with("cupcakeMaking/Appleditem3/2.png"));
    EXPECT_TRUE(textureOf(nodes.overlay).ends_with("cupcakeMaking/front5.png")) << "category 0 was chosen mid-flight";
}

struct DoneCase {
    const char* name;
    std::vector<int> categories;  // items applied, one of each category in this order
    bool shown;
};

class DecorationDone : public Decoration, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(DecorationDone, ShowsOnceEveryCategoryIsOnAndAfterThatOnlyAfterTheFirstCategory) {
    grid->arm();
    for (int category : GetParam().categories) apply(category, 0);
    EXPECT_EQ(nodes.doneButton->isVisible(), GetParam().shown);
}

// Traced for {0, 1, 2, 3, 0, 3}: the fourth item completes the set and shows the button, the later
// 0 keeps it, and the final 3 hides it. In {3, 1, 0, 2} category 2 completes the set, so the
// completing item need not be of the first category.
INSTANTIATE_TEST_SUITE_P(
    Orders, DecorationDone,
    ::testing::Values(DoneCase{"ThreeCategories", {0, 1, 2}, false}, DoneCase{"AllFour", {3, 1, 0, 2}, true},
                      DoneCase{"OneTwice", {0, 0, 1, 2}, false}, DoneCase{"ALaterItem", {0, 1, 2, 3, 2}, false},
                      DoneCase{"ALaterItemOfTheFirst", {0, 1, 2, 3, 2, 0}, true},
                      DoneCase{"ThenAnother", {0, 1, 2, 3, 0, 3}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Decoration, TheDoneButtonWorksOnlyWhileItShowsAndOnlyOnce) {
    grid->arm();
    nodes.doneButton->setVisible(false);
    touch(middle(nodes.doneButton));
    EXPECT_EQ(doneTaps, 0) << "hidden";
    for (int category : {0, 1, 2, 3}) apply(category, 1);
    ASSERT_TRUE(nodes.doneButton->isVisible());
    // The drawer is opened to show that the done tap also closes it.
    open(1);
    touch(middle(nodes.doneButton));
    EXPECT_EQ(doneTaps, 1);
    EXPECT_FALSE(grid->decoDoneReady);
    EXPECT_FALSE(nodes.doneButton->isVisible());
    test.frames(16);
    EXPECT_EQ(nodes.grid->getPosition(), kGridClosed);
    // Showing the button by hand leaves decoDoneReady false, so visibility alone does not bring
    // back a tap that was used.
    nodes.doneButton->setVisible(true);
    touch(middle(nodes.doneButton));
    EXPECT_EQ(doneTaps, 1);
}

}  // namespace
