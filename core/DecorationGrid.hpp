// The decoration grid of the kitchens that end in free decoration: four category buttons, a
// drawer ("grid") that slides in with the six items of the chosen category, and the chosen item's
// flight from the finger onto its target, with a trail behind it. Once an item of every category
// has been applied the done button shows. A level gives its table of pictures, places and sounds
// and the nodes of its scene file; the frame hands the piece its touches.
#pragma once

#include "engine/base/Geometry.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace eng {
class Node;
class ParticleSystem;
class Sprite;
}
class Music;

struct DecorationTable {
    // folder + r + ".mp3", r a random number modulo count.
    struct RandomSound {
        const char* folder = "";
        int count = 1;
    };
    // A category whose items also dress an overlay node: prefix + (item + 1) + ".png".
    struct Overlay {
        int category = 0;
        const char* picturePrefix = "";
    };

    std::array<const char*, 4> categoryDirs{};  // each holds "Small/" + n + ".png" and n + ".png"
    std::array<eng::Vec2, 6> itemPlaces{};      // the grid's column positions, in its own space
    float itemScale = 1.0f;
    RandomSound tapSound{};      // an item is chosen in the grid
    RandomSound landingSound{};  // the item lands on its target
    const char* flightTrail = "";  // particle file of the trail behind a flying item
    eng::Vec2 flightTrailAt{};
    std::optional<Overlay> overlay = std::nullopt;
};

class DecorationGrid {
public:
    static constexpr int kCategories = 4;
    static constexpr int kMaxRows = 10;
    static constexpr int kMaxColumns = 10;

    // Where the piece plays: the level layer (flying items and the chains run on it), its sounds
    // and its burst.
    struct Stage {
        eng::Node& layer;
        Music& sounds;
        eng::ParticleSystem* burst = nullptr;
    };
    // Found by the level in its scene file; all owned by the scene graph.
    struct Nodes {
        eng::Node* grid = nullptr;
        eng::Node* doneButton = nullptr;
        std::array<eng::Node*, kCategories> categoryButtons{};
        std::array<eng::Sprite*, kCategories> targets{};
        eng::Sprite* overlay = nullptr;
    };

    // Builds the item grid into the grid node and the flight trail on the layer. `done` runs
    // when the child taps the done button, after the drawer has left.
    DecorationGrid(Stage stage, const DecorationTable& table, Nodes nodes, std::function<void()> done);

    // The categories and the done button may be used from now on, for the rest of the level.
    void arm();
    // The touch-down tests in their order: the done button, the category buttons, the grid's
    // items. False when a category button took the touch: the level leaves it unclaimed.
    bool touch(eng::Vec2 worldPoint, eng::Vec2 levelPoint);

    // The selected category's items show (every other item hides) and the sounds stop.
    void gridFun();
    // Every item hides, the drawer slides away and the done button hides.
    void gridFunOut();
    // The picture flies from the point (in the level's space) onto the target, and dresses it.
    void updateTexture(const std::string& picture, eng::Sprite* target, eng::Vec2 point);

    std::array<bool, kCategories> categoryEnabled{};
    bool decoDoneReady = false;
    bool gridOpen = false;
    int selectedCategory = 0;
    int selectedRow = 0;
    int selectedItem = 0;  // row × gridColumns + column of the item applied last
    std::array<bool, kCategories> categoryUnused{true, true, true, true};
    int gridCategories = kCategories;
    int gridRows = 1;
    int gridColumns = 6;
    std::array<std::string, kCategories> categoryDirs{};
    // [category][row][column]; children of the grid node, only [c][0][0..5] are made.
    std::array<std::array<std::array<eng::Sprite*, kMaxColumns>, kMaxRows>, kCategories> gridItems{};
    eng::ParticleSystem* flightTrail = nullptr;  // a child of the layer

private:
    void buildItems(const DecorationTable& table);
    void hideItems();
    bool hitsShown(const eng::Node* node, eng::Vec2 worldPoint) const;
    void openCategory(int category);
    void applyItem(int row, int column, eng::Vec2 levelPoint);
    void land(eng::Sprite* target, const std::string& picture, eng::Node* flying);
    void playRandom(const DecorationTable::RandomSound& sound);

    Stage stage_;
    DecorationTable table_;
    Nodes nodes_;
    std::function<void()> done_;
};
